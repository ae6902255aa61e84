#pragma once

#include "platform/display/Image.h"
#include "ui/buttons/BaseButton.h"

namespace qv {

/// A button made of pictures.
class BaseButtonTexture : public BaseButton {
public:
    using BaseButton::BaseButton;

    /// Puts a plain image on top, at one unit to a texture pixel.
    std::shared_ptr<Image> addTexture(Texture texture) { return add<Image>(std::move(texture)); }
};

} // namespace qv
