#pragma once

#include "platform/display/Image.h"

#include <string_view>

namespace qv {

class Context;

/// An atlas picture that has the same size in layout units whichever resolution was loaded.
class ImageScaled : public Image {
public:
    ImageScaled(Context& c, std::string_view textureName);
    ImageScaled(Texture texture, double atlasScale);

    /// Native scales are relative to the picture at full resolution.
    void setNativeScale(double scale) { setScale(scale / scaleAtlas); }
    double scaleXNative() const { return scaleX() * scaleAtlas; }
    double scaleYNative() const { return scaleY() * scaleAtlas; }

    /// The scale of the atlas that the texture came from.
    const double scaleAtlas;
};

/// The same for a picture of the skeleton atlas.
class SkeletonImageScaled final : public ImageScaled {
public:
    SkeletonImageScaled(Context& c, std::string_view textureName);
};

} // namespace qv
