#pragma once

#include "app/assets/Atlas.h"

namespace qv {

struct SkeletonData;

/// The one texture atlas that the hero, the pursuers and the logo share.
class SkeletonAssets final {
public:
    explicit SkeletonAssets(Context& c) : c(c) {}

    /// Only the first call counts.
    void enque(Callback done, const std::string& atlasPath, double atlasScale);
    void loadAssets() { atlas_->load(); }

    const TextureAtlas& getHeroAtlas() const { return atlas_->getAtlas(); }
    const TextureAtlas& getNpcAtlas() const { return atlas_->getAtlas(); }
    const TextureAtlas& getLogoAtlas() const { return atlas_->getAtlas(); }
    /// An unknown name is logged and gives no texture.
    Texture getTexture(std::string_view name) const;
    double scale() const { return scale_; }

    /// The skeleton whose description `animationsData` holds under this name, such as
    /// "chickenJson", read once and then shared. Throws `FileError`.
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& name);

private:
    Context& c;
    std::unique_ptr<Atlas> atlas_;
    double scale_ = 1;
    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons_;
};

} // namespace qv
