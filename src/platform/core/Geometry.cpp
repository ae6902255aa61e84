/*
 * Finds overlaps and bounds of upright rectangles and builds, applies and inverts affine maps,
 * each function working from its own values alone.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace qv {

Rect Rect::intersection(const Rect& other) const {
    const double l = std::max(x, other.x);
    const double t = std::max(y, other.y);
    // Spans that miss each other would give a negative size, so it stops at 0: for 0 to 10 and 20
    // to 30, min(10, 30) - 20 is -10.
    return {l, t, std::max(0.0, std::min(right(), other.right()) - l),
            std::max(0.0, std::min(bottom(), other.bottom()) - t)};
}

Rect Rect::united(const Rect& other) const {
    const double l = std::min(x, other.x);
    const double t = std::min(y, other.y);
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
}

Matrix Matrix::placing(Point position, double rotation, double scaleX, double scaleY) {
    if (rotation == 0) {
        return {scaleX, 0, 0, scaleY, position.x, position.y};
    }
    const double cos = std::cos(rotation);
    const double sin = std::sin(rotation);
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, position.x, position.y};
}

Rect Matrix::apply(const Rect& rect) const {
    // The image is a parallelogram spanned from this corner by `across` and `down`. An edge that
    // runs left or up pulls the origin of the bounds with it, and both edges add their absolute
    // extent to the size.
    const Point corner = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(0.0, across.x) + std::min(0.0, down.x),
            corner.y + std::min(0.0, across.y) + std::min(0.0, down.y),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        return std::nullopt;
    }
    return Matrix{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace qv
