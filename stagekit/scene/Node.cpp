/*
 * Keeps the tree of nodes: painting, placing, adding, removing, and entering or leaving the stage.
 * Painting flattens the visible tree into a queue of nodes with their placements, then draws it by
 * global z. Adding or reordering a child only marks its parent's list as unsorted, and
 * `children()` sorts it when next asked. Removal unlinks a node, then stops it and all under it.
 */
#include "scene/Node.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "scene/Stage.h"

namespace stagekit {
namespace {

struct Placed {
    const Node* node;
    Transform placement;
};

void collect(std::vector<Placed>& queue, const Node& node, const Transform& parent) {
    // Ends the walk for the whole branch, which is how hiding a node hides its children.
    if (!node.isVisible()) return;
    const Transform placement = parent * node.toParent();
    // The children never enter the queue, so the sort by global z does not reach them.
    if (node.drawsItsChildren()) return queue.push_back({&node, placement});
    const auto& children = node.children();
    auto child = children.begin();
    // Stopping at the first z that is not negative relies on `children()` being sorted.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) collect(queue, **child, placement);
    queue.push_back({&node, placement});
    for (; child != children.end(); ++child) collect(queue, **child, placement);
}

}  // namespace

void Node::paint(Painter& painter) const {
    // Kept from one call to the next for the room it has made, so that a frame costs no memory of its
    // own. A call from inside another finds it taken, and makes its own.
    static std::vector<Placed> spare;
    std::vector<Placed> queue = std::exchange(spare, {});
    collect(queue, *this, {});
    const auto globalZ = [](const Placed& placed) { return placed.node->globalZOrder(); };
    // The sort must be stable, so that nodes of equal global z keep their tree order. The check
    // spares an ordered queue the sort and the buffer it may allocate.
    if (!std::ranges::is_sorted(queue, {}, globalZ)) std::ranges::stable_sort(queue, {}, globalZ);
    for (const Placed& placed : queue) placed.node->draw(painter, placed.placement);
    queue.clear();  // holds no node past the call
    spare = std::move(queue);
}

Node::Node() : id_(stage().nextNodeId()) {}

Node::~Node() {
    // Other references may keep a child alive, and its plain pointer must not dangle.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    return Transform::placing(position_, rotation_, scale_, size_.at(anchor_));
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

void Node::adopt(const Ref<Node>& child, int z, int tag) {
    // `disown` stops nothing, so a child that changes parents keeps its actions and timers.
    if (child->parent_) child->parent_->disown(*child);
    child->parent_ = this;
    children_.push_back(child);
    // Must follow the parent link, since it marks that parent's children as unsorted.
    child->setZOrder(z);
    if (tag != kNoTag) child->tag_ = tag;
    if (isOnStage_) child->enterStage();
}

Ref<Node> Node::disown(Node& child) {
    // Taken before the erase, which may drop the last other reference and destroy the child.
    Ref<Node> owner(&child);
    std::erase(children_, owner);
    child.parent_ = nullptr;
    return owner;
}

void Node::removeFromParent() {
    if (!parent_) return;
    // Without the stage's reference, the node could be destroyed before the next line runs.
    stage().keepUntilFrameEnds(parent_->disown(*this));
    leaveStage();
}

// Sorting waits until somebody looks: one stroke of a tool may reorder hundreds of children.
void Node::sortChildren() const {
    areChildrenSorted_ = true;
    const auto drawsEarlier = [](const Ref<Node>& a, const Ref<Node>& b) {
        // No two arrivals are equal, so the order is definite: z -1 with arrival 12 comes first,
        // then z 0 with arrival 7, then z 0 with arrival 9.
        return std::pair(a->zOrder_, a->arrival_) < std::pair(b->zOrder_, b->arrival_);
    };
    if (!std::is_sorted(children_.begin(), children_.end(), drawsEarlier)) {
        std::sort(children_.begin(), children_.end(), drawsEarlier);
    }
}

Node* Node::childWithTag(int tag) const {
    // Of several children with the tag, this finds the first in drawing order.
    const auto child = std::ranges::find(children(), tag, [](const Ref<Node>& node) { return node->tag_; });
    return child == children_.end() ? nullptr : child->get();
}

void Node::setZOrder(int z) {
    static std::uint64_t arrivals = 0;
    zOrder_ = z;
    // Even an unchanged z brings a new arrival, which moves the node in front of its siblings of
    // that z.
    arrival_ = ++arrivals;
    if (parent_) parent_->areChildrenSorted_ = false;
}

void Node::run(Ref<Action> action) {
    actions_.add(std::move(action), currentFrame());
}

void Node::stopListening() {
    touchListener_ = {};
    keyListeners_.clear();
}

std::uint64_t Node::currentFrame() {
    return stage().frameNumber();
}

void Node::enterStage() {
    isOnStage_ = true;
    for (const Ref<Node>& child : children_) child->enterStage();
}

void Node::leaveStage() {
    isOnStage_ = false;
    stopAllActions();
    cancelAllTimers();
    for (const Ref<Node>& child : children_) child->leaveStage();
    // Comes last: the node's actions and timers are gone by now, and its children have left.
    // Listeners are kept.
    onLeaveStage();
}

}  // namespace stagekit
