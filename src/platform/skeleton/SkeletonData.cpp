/*
 * Turns a skeleton's JSON into bones, slots and animations, and resolves each name to an index or
 * a pointer on the way, so that playing them needs no lookup by name. The constructor reads bones,
 * then slots, then animations, because each stage refers to what the earlier ones declared. The
 * helpers report bad input through `Json::fail` on the entry at fault and count on it not to
 * return. Attachment pointers lead into the maps of `slots`, so those maps must stay as they are
 * once read.
 */
#include "platform/skeleton/SkeletonData.h"

#include "platform/core/Json.h"
#include "platform/core/Units.h"
#include "platform/display/TextureAtlas.h"

#include <algorithm>

namespace qv {
namespace {

template <class Named>
std::optional<std::size_t> indexOf(const std::vector<Named>& list, std::string_view name) {
    // A linear search, so of several entries with the same name the first one wins.
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - list.begin());
}

template <class Named>
std::size_t requireIndex(const std::vector<Named>& list, const std::string& name,
                         const Json& place) {
    const auto index = indexOf(list, name);
    // Tests whether there is an index, not its value: 0 is a valid one.
    if (!index) {
        place.fail("refers to \"" + name + "\", which is not declared before it");
    }
    return *index;
}

// Treats a missing section as an empty one, so callers can loop without a check.
std::vector<std::pair<std::string, Json>> optionalMembers(const Json& json, std::string_view key) {
    return json.has(key) ? json[key].members() : std::vector<std::pair<std::string, Json>>{};
}

BonePose readPose(const Json& json) {
    return {{json.get("x", 0.0), json.get("y", 0.0)},
            json.get("rotation", 0.0),
            {json.get("scaleX", 1.0), json.get("scaleY", 1.0)}};
}

SkeletonData::Attachment readAttachment(const std::string& name, const Json& json,
                                        const TextureAtlas& atlas, double atlasScale) {
    // Without a "texture" of its own, an attachment shows the texture that bears its name.
    const std::string textureName = json.get("texture", name);
    const Texture texture = atlas.getTexture(textureName);
    if (!texture) {
        json.fail("needs the texture \"" + textureName + "\", which the atlas lacks");
    }
    // The pivot is in the file's units, not the atlas's pixels. A texture 50 pixels wide at an
    // `atlasScale` of 0.5 stands for 100 units, so its default pivot is at 50.
    const Point pivot{json.get("pivotX", texture.width() / atlasScale / 2),
                      json.get("pivotY", texture.height() / atlasScale / 2)};
    const BonePose pose = readPose(json);
    // The right-hand matrix works first: it undoes the atlas's scale and moves the pivot to the
    // origin, about which the pose then turns and scales. With the numbers above, pixel 25 goes to
    // 25 / 0.5 - 50 = 0, the pose's position.
    return {texture, Matrix::placing(pose.position, pose.rotation * RADIANS_PER_DEGREE,
                                     pose.scale.x, pose.scale.y) *
                         Matrix::placing({-pivot.x, -pivot.y}, 0, 1 / atlasScale, 1 / atlasScale)};
}

// A JSON null is a valid choice and means that the slot shows nothing; an unknown name is an
// error. The result points into the slot's map.
const SkeletonData::Attachment* attachmentNamed(const SkeletonData::Slot& slot, const Json& name) {
    if (name.isNull()) {
        return nullptr;
    }
    const auto found = slot.attachments.find(name.as<std::string>());
    if (found == slot.attachments.end()) {
        name.fail("is no attachment of the slot \"" + slot.name + "\"");
    }
    return &found->second;
}

std::optional<Ease> readEase(const Json& json) {
    // "step" is a known name whose value is empty, so only a failed lookup, not an empty ease, is
    // an error.
    static const std::map<std::string, std::optional<Ease>> EASES{
        {"inOut", Ease::SineInOut}, {"in", Ease::QuadIn},    {"out", Ease::QuadOut},
        {"linear", Ease::Linear},   {"back", Ease::BackOut}, {"step", std::nullopt}};
    const auto found = EASES.find(json.as<std::string>());
    if (found == EASES.end()) {
        json.fail("is no ease");
    }
    return found->second;
}

/// Reads keys written as [time, one or two values, optional ease].
std::vector<SkeletonData::Key> readKeys(const Json& timeline, std::string_view kind,
                                        std::size_t values) {
    std::vector<SkeletonData::Key> keys;
    if (!timeline.has(kind)) {
        return keys;
    }
    for (const Json& json : timeline[kind].items()) {
        // `values` is also the index of the last value. With 1, the key [0.5, 30] reads `json[1]`
        // twice and gives {30, 30}; with 2, the values come from `json[1]` and `json[2]`. An ease
        // may follow at `values + 1`.
        const SkeletonData::Key key{json[0].as<double>(),
                                    {json[1].as<double>(), json[values].as<double>()},
                                    json.size() > values + 1 ? readEase(json[values + 1])
                                                             : Ease::SineInOut};
        // Keys may share a time, but may not go back.
        if (!keys.empty() && key.time < keys.back().time) {
            json.fail("comes earlier than the key before it");
        }
        keys.push_back(key);
    }
    return keys;
}

SkeletonData::Animation readAnimation(const SkeletonData& data, const std::string& name,
                                      const Json& json) {
    SkeletonData::Animation animation{name, json.get<double>("duration"), {}, {}};
    // Written as a negation so that NaN is refused too.
    if (!(animation.duration > 0)) {
        json.fail("must last longer than 0");
    }
    for (const auto& [bone, keys] : optionalMembers(json, "bones")) {
        animation.bones.push_back({requireIndex(data.bones, bone, keys),
                                   readKeys(keys, "rotate", 1), readKeys(keys, "translate", 2),
                                   readKeys(keys, "scale", 2)});
    }
    for (const auto& [slot, keys] : optionalMembers(json, "slots")) {
        SkeletonData::SlotTimeline timeline{requireIndex(data.slots, slot, keys), {}};
        for (const Json& key : keys.items()) {
            // Takes the address of an attachment in `data`, so the slots must be complete before
            // any animation is read.
            timeline.keys.emplace_back(key[0].as<double>(),
                                       attachmentNamed(data.slots[timeline.slot], key[1]));
        }
        animation.slots.push_back(std::move(timeline));
    }
    return animation;
}

} // namespace

SkeletonData::SkeletonData(std::string_view json, const TextureAtlas& atlas, double atlasScale,
                           const std::string& path) {
    const Json root = Json::parse(json, path);
    for (const Json& entry : root["bones"].items()) {
        Bone bone{entry.get<std::string>("name"), std::nullopt, readPose(entry)};
        if (const auto parent = entry.find<std::string>("parent")) {
            // Searches only the bones read so far. A parent's index is therefore always below its
            // child's, which rules out cycles and lets one pass in order meet parents first.
            bone.parent = requireIndex(bones, *parent, entry);
        }
        bones.push_back(std::move(bone));
    }
    // Growing the vector could copy a slot's map and leave its `setup` pointing into the old one,
    // so the room is taken up front.
    slots.reserve(root["slots"].size());
    for (const Json& entry : root["slots"].items()) {
        Slot& slot = slots.emplace_back();
        slot.name = entry.get<std::string>("name");
        slot.bone = requireIndex(bones, entry.get<std::string>("bone"), entry);
        for (const auto& [name, attachment] : optionalMembers(entry, "attachments")) {
            slot.attachments[name] = readAttachment(name, attachment, atlas, atlasScale);
        }
        // Must follow the loop above, which fills the map that this points into.
        slot.setup = entry.has("attachment") ? attachmentNamed(slot, entry["attachment"]) : nullptr;
    }
    for (const auto& [name, animation] : optionalMembers(root, "animations")) {
        // Passes an object still under construction; `readAnimation` uses just its bones and
        // slots, which are finished by now.
        animations.push_back(readAnimation(*this, name, animation));
    }
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto index = indexOf(animations, name);
    // The pointer leads into `animations` and lasts no longer than this object, or than the vector
    // stays unchanged.
    return index ? &animations[*index] : nullptr;
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const {
    return indexOf(slots, name);
}

} // namespace qv
