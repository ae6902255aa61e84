/*
 * Serves textures and skeletons out of a single atlas, which the first enque creates together with
 * its scale. Both loadAssets and getSkeletonData use the atlas without checking for it, so enque
 * has to come first; getTexture alone copes without one.
 */
#include "app/assets/SkeletonAssets.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Resources.h"
#include "platform/core/FileError.h"
#include "platform/skeleton/SkeletonData.h"

namespace qv {

void SkeletonAssets::enque(Callback done, const std::string& atlasPath, double atlasScale) {
    if (!atlas_) {
        atlas_ = std::make_unique<Atlas>(c, atlasPath, std::move(done));
        scale_ = atlasScale;
    }
}

Texture SkeletonAssets::getTexture(std::string_view name) const {
    Texture texture = atlas_ ? atlas_->getTexture(name) : Texture{};
    if (!texture) {
        Console::logError("Trying to get unrecognized asset", name);
    }
    return texture;
}

std::shared_ptr<const SkeletonData> SkeletonAssets::getSkeletonData(const std::string& name) {
    // The lookup inserts an empty slot for a new name. If the description is absent, the throw
    // leaves that slot null, so a later call tries again.
    auto& skeleton = skeletons_[name];
    if (!skeleton) {
        const std::string file = name + ".json";
        const std::string* description = c.animationsData->getResourceString(name);
        if (description == nullptr) {
            throw FileError(file, "is not loaded");
        }
        skeleton =
            std::make_shared<const SkeletonData>(*description, atlas_->getAtlas(), scale_, file);
    }
    return skeleton;
}

} // namespace qv
