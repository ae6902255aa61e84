/*
 * Sizes a quad from its texture, read before the texture is moved, and draws it tinted by the
 * quad's colour.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace qv {

Image::Image(Texture texture)
    : Quad(texture.width(), texture.height()), texture_(std::move(texture)) {}

void Image::draw(Painter& painter) const {
    painter.drawImage(rect(), texture_, color());
}

} // namespace qv
