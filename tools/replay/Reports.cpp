/*
 * Turns the state of the game and the player's recorded events into JSON. One describe overload
 * handles a node and the other an event, and the two public functions gather the results into
 * lists. The nodes come from the global stage, not from the player passed in. Nothing is cleared
 * here, so emptying the event list is left to the caller.
 */
#include "Reports.h"

#include "scene/BarMeter.h"

namespace tovaline {
namespace {

/// 0.8 stays 0.8, and does not become the 0.800000011920929 that a float holds.
double tidy(float value) {
    constexpr double kPlaces = 1e5;
    // 0.8f times 1e5 is about 80000.001, which rounds to 80000 and divides back to 0.8. Adding 0.0
    // turns a negative zero, as left by -0.000001, into plain 0.
    return std::round(value * kPlaces) / kPlaces + 0.0;
}

Json describe(const Node& node) {
    const Rect box = node.boxInWindow();
    // A node with no parent or picture keeps the key with null, while "percent" below is left out
    // unless the node is a BarMeter.
    Json report{
        {"id", node.id()},
        {"parent", node.parent() ? Json(node.parent()->id()) : Json()},
        {"image", node.picture().empty() ? Json() : Json(node.picture())},
        {"tag", node.tag()},
        {"z", node.zOrder()},
        {"x", tidy(node.position().x)},
        {"y", tidy(node.position().y)},
        {"scaleX", tidy(node.scaleX())},
        {"scaleY", tidy(node.scaleY())},
        {"rotation", tidy(node.rotation())},
        {"opacity", node.opacity()},
        {"color", {node.color().red, node.color().green, node.color().blue}},
        {"visible", node.isShowing()},
        {"actions", node.actionCount()},
        {"box", {tidy(box.x), tidy(box.y), tidy(box.width), tidy(box.height)}},
    };
    if (const auto* meter = dynamic_cast<const BarMeter*>(&node))
        report["percent"] = tidy(meter->percentage());
    return report;
}

Json describe(const Event& event) {
    // Indexed by event.kind, so the names must stay in the order of the enumerators.
    constexpr std::array kKindNames{"effect", "stop", "music", "volume", "host", "message", "log", "missing"};
    Json report{{"t", event.time}, {"kind", kKindNames[event.kind]}, {"name", event.name}};
    if (event.kind == Event::Effect || event.kind == Event::Stop) report["id"] = event.id;
    if (event.kind == Event::Effect) report["loop"] = event.loop;
    if (event.kind == Event::Volume) report["value"] = event.value;
    if (event.kind == Event::HostCall) {
        // The array is set before the loop, so a call without arguments reports []. Add no key to
        // report while this reference is in use: ordered_json keeps its members in a vector, which
        // may move.
        Json& arguments = report["args"] = Json::array();
        for (const HostArgument& argument : event.arguments) {
            std::visit([&](const auto& value) { arguments.push_back(value); }, argument);
        }
    }
    return report;
}

}  // namespace

Json reportTree(const Player& player) {
    Json nodes = Json::array();
    stage().runningScene()->visitInDrawingOrder([&](const Node& node) { nodes.push_back(describe(node)); });
    return {
        {"screen", player.screen()}, {"dispatch", stage().input().isEnabled()}, {"nodes", std::move(nodes)}};
}

Json reportEvents(const Player& player) {
    Json events = Json::array();
    for (const Event& event : player.events()) events.push_back(describe(event));
    return {{"events", std::move(events)}};
}

}  // namespace tovaline
