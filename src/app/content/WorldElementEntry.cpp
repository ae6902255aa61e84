/*
 * Reads the look of scenery, obstacles and platforms: up to three pictures, one for each depth,
 * and an optional animation that names its own depth. Pictures get their random ranges here, while
 * their atlas fields are left for a later step.
 */
#include "app/content/WorldElementEntry.h"

#include "app/content/ContentKeys.h"

namespace qv {
namespace {

// Widths of whole ranges, not distances to each side: 0.5 around 1 means scales from 0.75 to 1.25,
// 0.3 means 0.85 to 1.15, and 50 means 25 pixels either way.
constexpr double PICTURE_SCALE_RANGE = 0.5;
constexpr double BIG_PICTURE_SCALE_RANGE = 0.3;
constexpr double PICTURE_OFFSET_RANGE = 50;

SceneryLayer sceneryLayerNamed(const Json& json) {
    const auto name = json.as<std::string>();
    if (name == "rear") {
        return SceneryLayer::Rear;
    }
    if (name == "mid") {
        return SceneryLayer::Middle;
    }
    if (name != "front") {
        json.fail("must be rear, mid or front");
    }
    return SceneryLayer::Front;
}

} // namespace

WorldPicture WorldPicture::fromJson(const Json& json) {
    WorldPicture picture;
    json.read("tex", picture.tex);
    json.readIfPresent("pX", picture.pX);
    json.readIfPresent("pY", picture.pY);
    json.readIfPresent("sc", picture.sc);
    picture.big = isSet(json, "big");
    json.readIfPresent("yOff", picture.yOff);
    // `big` must be read before this, as it picks the default.
    picture.rScaleRange =
        json.get("rScaleRange", picture.big ? BIG_PICTURE_SCALE_RANGE : PICTURE_SCALE_RANGE);
    picture.yOffRange = json.get("yOffRange", PICTURE_OFFSET_RANGE);
    return picture;
}

WorldAnimation WorldAnimation::fromJson(const Json& json) {
    return {.id = json.get<std::string>("id"),
            .onTrigger = json.get<std::string>("type", "") == "onTrigger",
            .layer = sceneryLayerNamed(json["layer"]),
            .additive = json.get<std::string>("blendMode", "") == "ADD"};
}

WorldElementEntry WorldElementEntry::fromJson(const Json& json) {
    WorldElementEntry element;
    json.read("id", element.id);
    json.read("rear", element.rear);
    json.read("mid", element.mid);
    json.read("front", element.front);
    json.read("anim", element.anim);
    // A size grade here, unlike the yes-or-no `big` of a picture.
    json.readIfPresent("big", element.big);
    element.preventNarrow = isSet(json, "preventNarrow");
    // Only the presence of the key counts, not its value.
    element.hasNpc = json.has("hasNpc");
    return element;
}

} // namespace qv
