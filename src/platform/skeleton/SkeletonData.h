#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Texture.h"
#include "platform/tween/Ease.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class TextureAtlas;

/// A bone's place in its parent; the rotation is in degrees.
struct BonePose {
    Point position;
    double rotation = 0;
    Point scale{1, 1};
};

/// A skeleton's bones, slots and animations as its file gives them (see docs/skeletons.md). Any
/// number of `Skeleton` nodes share one.
struct SkeletonData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        BonePose setup;
    };

    struct Attachment {
        Texture texture;
        /// From the texture's pixels to the bone's space.
        Matrix placing;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::map<std::string, Attachment, std::less<>> attachments;
        const Attachment* setup = nullptr;
    };

    struct Key {
        double time = 0;
        Point value;
        /// How the value goes on to the next key; none holds it until then.
        std::optional<Ease> ease;
    };

    struct BoneTimeline {
        std::size_t bone = 0;
        std::vector<Key> rotate;
        std::vector<Key> translate;
        std::vector<Key> scale;
    };

    struct SlotTimeline {
        std::size_t slot = 0;
        std::vector<std::pair<double, const Attachment*>> keys;
    };

    struct Animation {
        std::string name;
        double duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    /// `atlasScale` is the size of the atlas's pictures against those the file was written for.
    /// Throws a `FileError` naming `path`, also for a texture that the atlas lacks.
    SkeletonData(std::string_view json, const TextureAtlas& atlas, double atlasScale,
                 const std::string& path);
    // Slots and timelines point at attachments.
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    const Animation* findAnimation(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

} // namespace qv
