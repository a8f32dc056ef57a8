/*
 * Turns the skeleton and atlas plists into bones, slots and animations that refer to each other by
 * index. Reader takes the three lists in that order, because slots look up bones, and timelines
 * look up both. The first entry that makes no sense ends the reading, and load then hands out an
 * empty skeleton instead of a partial one. At play time, Timeline::valueAt blends between the keys
 * stored here.
 */
#include "scene/SkeletonData.h"

#include <algorithm>
#include <array>

#include "scene/Stage.h"
#include "services/Plist.h"

namespace stagekit {
namespace {

struct Property {
    std::string_view name;
    float BonePose::*value;
};

// Serves both the setup pose and the timelines, so a value listed here can be set in a bone's
// entry and animated as well.
constexpr std::array kProperties{
    Property{"x", &BonePose::x},
    Property{"y", &BonePose::y},
    Property{"rotation", &BonePose::rotation},
    Property{"scaleX", &BonePose::scaleX},
    Property{"scaleY", &BonePose::scaleY},
};

// Takes any list whose elements have a name. The search is linear, and the first of several equal
// names wins.
std::optional<std::size_t> indexOf(const auto& named, std::string_view name) {
    const auto found = std::ranges::find_if(named, [name](const auto& each) { return each.name == name; });
    if (found == named.end()) return std::nullopt;
    return found - named.begin();
}

/// Each step adds one entry of the file to the data, or answers false when the entry makes no sense.
struct Reader {
    bool read(const Plist& file) {
        const auto each = [&](const char* key, bool (Reader::*step)(const Plist&)) {
            return std::ranges::all_of(file[key].items(), std::bind_front(step, this));
        };
        return each("bones", &Reader::addBone) && each("slots", &Reader::addSlot) &&
               each("animations", &Reader::addAnimation);
    }

    // A parent is looked for among the bones read so far, which rules out a cycle.
    bool addBone(const Plist& entry) {
        const auto parent = data.findBone(entry["parent"].text());
        // A bone without a parent is a root, but one that names an unknown parent is refused.
        if (entry["name"].text().empty() || (entry["parent"].exists() && !parent)) return false;
        BonePose pose;
        // The pose's own value is the fallback, so a scale left out stays 1 and the others stay 0.
        for (const auto& [name, value] : kProperties) pose.*value = entry[name].number(pose.*value);
        data.bones.push_back({entry["name"].text(), parent, pose});
        return true;
    }

    bool addSlot(const Plist& entry) {
        const auto bone = data.findBone(entry["bone"].text());
        const Plist& picture = atlas[entry["attachment"].text()];
        // A slot may do without an attachment and then has a null texture, but an attachment that
        // the atlas does not list is refused.
        if (!bone || (entry["attachment"].exists() && !picture.isText())) return false;
        const Ref<Texture> texture = picture.isText() ? loadTexture(picture.text()) : nullptr;
        data.slots.push_back({entry["name"].text(), *bone, texture, entry["alpha"].number(1)});
        return true;
    }

    bool addAnimation(const Plist& entry) {
        // Added before its timelines are read, because addTimeline works on the last animation in
        // the list.
        data.animations.push_back({entry.key(), {}, 0});
        return std::ranges::all_of(entry.items(), std::bind_front(&Reader::addTimeline, this));
    }

    bool addTimeline(const Plist& entry) {
        const bool fadesSlot = entry["slot"].exists();
        const auto target =
            fadesSlot ? data.findSlot(entry["slot"].text()) : data.findBone(entry["bone"].text());
        const auto property = indexOf(kProperties, entry["property"].text());
        if (!target || (!fadesSlot && !property)) return false;

        std::vector<SkeletonData::Key> keys;
        for (const Plist& key : entry["keys"].items())
            keys.push_back({key["time"].number(), key["value"].number()});
        // valueAt reads the first and last key without asking whether there are any, and its
        // binary search needs them in order. Equal times pass, and make the value jump.
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &SkeletonData::Key::time)) return false;

        SkeletonData::Animation& animation = data.animations.back();
        // The longest timeline sets the duration, and shorter ones hold their last value until
        // then.
        animation.duration = std::max(animation.duration, keys.back().time);
        animation.timelines.push_back(
            {fadesSlot ? nullptr : kProperties[*property].value, *target, std::move(keys)});
        return true;
    }

    SkeletonData& data;
    const Plist& atlas;
};

}  // namespace

Ref<SkeletonData> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
    Files& files = stage().files();
    const Plist file = Plist::load(files, skeletonFile);
    const Plist atlas = Plist::load(files, atlasFile);
    auto data = make<SkeletonData>();
    // Without an atlas the skeleton file is not read into the data, which is returned still empty.
    if (!atlas.exists() || Reader{*data, atlas}.read(file)) return data;
    files.reportMissing(skeletonFile);
    // A new object, because the failed read may have left some bones or slots in the first one.
    return make<SkeletonData>();
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const {
    return indexOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto index = indexOf(animations, name);
    // Points into the vector, so it holds only while animations is not changed. Skeleton keeps
    // such pointers in its tracks.
    return index ? &animations[*index] : nullptr;
}

float SkeletonData::Timeline::valueAt(double time) const {
    // Finds the first key later than the time. Keys (0, 10) and (2, 20) at time 0.5 give 12.5.
    // Where keys share a time, the last of them counts from that time on. The divisor below is not
    // zero, because next lies after the time and last does not.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& last = *std::prev(next);
    return std::lerp(last.value, next->value,
                     static_cast<float>((time - last.time) / (next->time - last.time)));
}

}  // namespace stagekit
