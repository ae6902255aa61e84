#pragma once

#include <optional>
#include <string>

namespace qv {

class Json;

/// The three depths at which scenery is drawn, from the back.
enum class SceneryLayer { Rear, Middle, Front };

/// One picture of a world element, and how it is placed.
struct WorldPicture {
    static WorldPicture fromJson(const Json& json);

    /// From now on every image of this picture is placed without random scale or height.
    void removeRandomness() { rScaleRange = yOffRange = 0; }

    std::string tex;
    /// The pivot, in full-resolution texture pixels.
    double pX = 0;
    double pY = 0;
    double sc = 1;
    /// Drawn behind the rest of its layer.
    bool big = false;
    /// The width of the range of random scale factors around 1.
    double rScaleRange = 0;
    /// The middle and the width of the range of random vertical offsets.
    double yOff = 0;
    double yOffRange = 0;

    // Filled in when the world's atlases are read; the path stays empty for an unknown texture.
    std::string atlas;
    double atlasScale = 1;
};

/// The frame animation of an obstacle's element.
struct WorldAnimation {
    static WorldAnimation fromJson(const Json& json);

    std::string id;
    /// Hidden and still until a behaviour plays it; otherwise it loops from its placement.
    bool onTrigger = false;
    SceneryLayer layer = SceneryLayer::Front;
    bool additive = false;
};

/// An entry of worldElements.json: the look of a piece of scenery, an obstacle or a platform.
struct WorldElementEntry {
    static WorldElementEntry fromJson(const Json& json);

    std::string id;
    std::optional<WorldPicture> rear;
    std::optional<WorldPicture> mid;
    std::optional<WorldPicture> front;
    std::optional<WorldAnimation> anim;
    /// 1 for a large element, 2 for the largest.
    int big = 0;
    /// Needs room: kept off narrow slots and away from cliffs.
    bool preventNarrow = false;
    /// The fox may hide in it.
    bool hasNpc = false;
};

} // namespace qv
