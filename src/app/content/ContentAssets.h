#pragma once

#include "app/content/ContentLoader.h"
#include "app/content/GroundEntry.h"

#include <span>

namespace qv {

/// A curiosity buried in the earth under a block.
struct GroundAddon {
    std::string asset;
    double scale = 1;
};

struct GroundAddons {
    static GroundAddons fromJson(const Json& json);

    /// The share of blocks that get one.
    double probability = 0;
    std::vector<GroundAddon> kinds;
};

/// The reader of assets.json: the ground blocks, their slots and their surface lines.
class ContentAssets final : public ContentLoader {
public:
    using ContentLoader::ContentLoader;

    /// Null for an unknown id.
    const GroundEntry* groundById(int groundId) const;
    /// As they lie on the picture (see `GroundEntry::orient`); empty for a block without any.
    std::span<const GroundSlot> slotsOf(int groundId) const;

    // `x` counts from the left of the block's picture, and must be one that `hasShadowFor` accepts.
    bool hasShadowFor(int groundId, int x) const;
    /// The surface, from the top of the picture.
    int getShadowYFor(int groundId, int x) const { return shadowAt(groundId, x).y; }
    double getShadowAlphaFor(int groundId, int x) const { return shadowAt(groundId, x).alpha; }

    std::map<int, GroundEntry> ground;
    std::map<int, std::vector<GroundSlot>> slots;
    GroundAddons addons;

private:
    static constexpr int UNITS_PER_SHADOW_POINT = 2;

    struct ShadowPoint {
        int y = 0;
        int alpha = 0;
    };

    void onLoaded(const Json& root) override;
    void readSlots(const Json& json);
    void readShadow(const Json& json);
    void checkReferences() const;
    const ShadowPoint& shadowAt(int groundId, int x) const;

    std::map<int, std::vector<ShadowPoint>> shadows_;
};

} // namespace qv
