#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class ImageScaled;
class NumberGenerator;
class Quad;
struct GroundEntry;

/// The picture of one ground block. The earth below it and the curiosity buried there belong to
/// it too, but are drawn in other layers.
class BlockView final : public Container {
public:
    static constexpr Rgb EARTH_COLOR = 0x3C2B1A;

    /// The view keeps the add-on that it draws here, or the lack of one, for life.
    BlockView(Context& c, const GroundEntry& entry, NumberGenerator& rnd);

    /// Moves the block, and puts its earth and its add-on on top of these layers.
    void place(Point position, Container& earthLayer, Container& addOnLayer);
    void leaveScene();
    /// Hides the block outside `area`, and makes the earth reach below it.
    void updateClipping(const Rect& area);

    const GroundEntry& entity;
    /// The width of the picture.
    double bWidth = 0;

private:
    /// The earth reaches this far up behind the picture, so that no seam shows.
    static constexpr double MARGIN = 4;
    /// The earth ends this many visible heights below the top of the view.
    static constexpr double EARTH_REACH = 1.25;

    void makeAddOn(Context& c, NumberGenerator& rnd, double fillX);

    std::shared_ptr<Quad> fill_;
    std::shared_ptr<ImageScaled> quadAddOn_;
    // From the block's position: the top of the picture, the top of the earth, and the add-on.
    double bTopD_ = 0;
    double fillTop_ = 0;
    Point addOnOffset_;
};

} // namespace qv
