/*
 * Expresses each adjustment as three rows, one for each colour, of three factors and an offset,
 * and multiplies it into the rows held so far, so that a chain of adjustments stays a single
 * matrix.
 */
#include "platform/display/ColorMatrixFilter.h"

namespace qv {
namespace {

constexpr std::size_t OFFSET = 3;
constexpr std::array<float, 3> LUMA{0.299F, 0.587F, 0.114F};

ColorRows scaleAndOffset(double scale, double offset) {
    const auto s = static_cast<float>(scale);
    const auto o = static_cast<float>(offset);
    return {{{s, 0, 0, o}, {0, s, 0, o}, {0, 0, s, o}}};
}

} // namespace

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double amount) {
    return then(scaleAndOffset(1, amount));
}

// The offset keeps 0.5 where it is: an amount of 0.5 takes 0.5 to 0.5 * 1.5 - 0.25 = 0.5, and 1 to
// 1.25.
ColorMatrixFilter& ColorMatrixFilter::adjustContrast(double amount) {
    return then(scaleAndOffset(1 + amount, -amount / 2));
}

// The LUMA weights add up to 1, so each row's factors do too and greys stay as they are. At -1
// every row is LUMA itself.
ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(double amount) {
    ColorRows rows = scaleAndOffset(1 + amount, 0);
    for (auto& row : rows) {
        for (std::size_t channel = 0; channel < LUMA.size(); ++channel) {
            row[channel] -= static_cast<float>(amount) * LUMA[channel];
        }
    }
    return then(rows);
}

ColorMatrixFilter& ColorMatrixFilter::then(const ColorRows& later) {
    ColorRows product{};
    for (std::size_t row = 0; row < product.size(); ++row) {
        // The rows act as a 4 by 4 matrix ending in 0 0 0 1, so the later offset is added once.
        // Brightness 0.1, then contrast 1, gives 2 * 0.1 - 0.5 = -0.3.
        product[row][OFFSET] = later[row][OFFSET];
        for (std::size_t column = 0; column <= OFFSET; ++column) {
            for (std::size_t k = 0; k < rows_.size(); ++k) {
                product[row][column] += later[row][k] * rows_[k][column];
            }
        }
    }
    // Stored only now, because the loops read the old rows throughout, and `later` may refer to
    // them.
    rows_ = product;
    return *this;
}

} // namespace qv
