/*
 * Pairs a texture with the scale of the atlas it came from, taking both from the general assets or
 * from the skeleton assets.
 */
#include "app/assets/ImageScaled.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/assets/SkeletonAssets.h"

namespace qv {

ImageScaled::ImageScaled(Context& c, std::string_view textureName)
    : ImageScaled(c.assets->getScaledTexture(textureName),
                  c.assets->getAtlasScaleForTexture(textureName)) {}

ImageScaled::ImageScaled(Texture texture, double atlasScale)
    : Image(std::move(texture)), scaleAtlas(atlasScale) {
    // Cancels out the atlas resolution: at an atlas scale of 0.5 the image is scaled by 2.
    setNativeScale(1);
}

SkeletonImageScaled::SkeletonImageScaled(Context& c, std::string_view textureName)
    : ImageScaled(c.skeletonAssets->getTexture(textureName), c.skeletonAssets->scale()) {}

} // namespace qv
