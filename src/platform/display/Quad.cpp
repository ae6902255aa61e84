/*
 * Hands a rectangle with its corner at the node's origin to the painter, in one colour.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace qv {

Quad::Quad(double width, double height, Rgb color) : rect_{0, 0, width, height}, color_(color) {}

void Quad::draw(Painter& painter) const {
    painter.drawQuad(rect_, color_);
}

} // namespace qv
