#pragma once

#include "app/assets/ImageScaled.h"
#include "platform/display/Container.h"

namespace qv {

/// One picture in a container of its own, since only a container can have a clip rectangle.
class ClippableImage final : public Container {
public:
    ClippableImage(Context& c, std::string_view textureName) { add<ImageScaled>(c, textureName); }
};

} // namespace qv
