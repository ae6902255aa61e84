#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class ImageScaled;
class TextField;

/// A small coin followed by an amount, centred together on the tag's position.
class PriceTag final : public Container {
public:
    /// `textSize` is a share of the label font's own.
    PriceTag(Context& c, double coinScale, double textSize, int amount = 0);

    void setAmount(int amount);

private:
    static constexpr double GAP = 6;

    std::shared_ptr<ImageScaled> coin_;
    std::shared_ptr<TextField> amount_;
};

} // namespace qv
