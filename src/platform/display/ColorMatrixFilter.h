#pragma once

#include "platform/host/Renderer.h"

namespace qv {

/// Recolours a node and everything in it. Each adjustment acts on the result of those before it;
/// an amount of 0 changes nothing.
class ColorMatrixFilter final {
public:
    void reset() { rows_ = IDENTITY; }
    /// -1 gives black and 1 white.
    ColorMatrixFilter& adjustBrightness(double amount);
    /// -1 gives an even grey.
    ColorMatrixFilter& adjustContrast(double amount);
    /// -1 takes all colour out.
    ColorMatrixFilter& adjustSaturation(double amount);
    /// Appends another filter's adjustments.
    ColorMatrixFilter& then(const ColorRows& later);

    const ColorRows& rows() const { return rows_; }
    bool changesNothing() const { return rows_ == IDENTITY; }

private:
    static constexpr ColorRows IDENTITY{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};

    ColorRows rows_ = IDENTITY;
};

} // namespace qv
