#pragma once

#include "platform/display/Container.h"
#include "view/Clippable.h"

namespace qv {

/// A container of still pictures that remembers its bounds, so that clipping need not measure it.
class ClippingableSprite final : public Container, public Clippable {
public:
    /// To be called once the children are in place.
    void updateWH() { extent_ = localBounds(); }
    /// The bounds in its own space, as `updateWH` found them.
    const Rect& extent() const { return extent_; }

    void updateClipping(const Rect& area) override {
        const Rect box{x() + extent_.x, y() + extent_.y, extent_.width, extent_.height};
        setVisible(inSight(box, area));
    }

private:
    Rect extent_;
};

} // namespace qv
