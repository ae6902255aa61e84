/*
 * Builds the picture of a ground block together with an optional strip of earth and a random
 * add-on, and moves, hides and removes them. The constructor fixes the look and stores offsets
 * from the block's position; place turns these into positions in the other layers, and
 * updateClipping then stretches the earth to suit the view.
 */
#include "view/layers/BlockView.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "world/NumberGenerator.h"

#include <algorithm>

namespace qv {

BlockView::BlockView(Context& c, const GroundEntry& entry, NumberGenerator& rnd) : entity(entry) {
    const auto picture = add<ImageScaled>(c, entry.texName);
    if (entry.mirror) {
        // The flip makes the picture extend leftwards from its x, so x moves to the right edge to
        // cover the same ground.
        picture->setScaleX(-picture->scaleX());
        picture->setPosition(entry.sizeX, -entry.endY);
    }
    bWidth = picture->width();
    bTopD_ = picture->y();
    if (entry.quad) {
        // One unit high, so that its vertical scale is its height.
        fill_ = std::make_shared<Quad>(bWidth, 1, EARTH_COLOR);
        fillTop_ = picture->y() + picture->height() - MARGIN;
        makeAddOn(c, rnd, picture->x());
    }
}

void BlockView::makeAddOn(Context& c, NumberGenerator& rnd, double fillX) {
    const GroundAddons& addons = c.cnt->cntAssets->addons;
    // Testing for an empty list here keeps pick from having to choose among no kinds.
    if (rnd.random() > addons.probability || addons.kinds.empty()) {
        return;
    }
    const auto between = [&rnd](double low, double high) {
        return low + rnd.random() * (high - low);
    };
    const GroundAddon& kind = rnd.pick(addons.kinds);
    quadAddOn_ = c.assets->getScaledImage(kind.asset);
    // A mirrored block's x is its right edge, so its add-on lies under the next block.
    addOnOffset_ = {fillX + (bWidth - quadAddOn_->width()) / 2, fillTop_ + between(-60, 190)};
    quadAddOn_->setRotation(between(-0.5 * PI, 0.3 * PI));
    quadAddOn_->setAlpha(between(0.35, 0.9));
    quadAddOn_->setNativeScale(between(0.7, 1.4) * kind.scale);
    if (rnd.random() > 0.5) {
        quadAddOn_->setScaleX(-quadAddOn_->scaleX());
    }
}

void BlockView::place(Point position, Container& earthLayer, Container& addOnLayer) {
    setPosition(position.x, position.y);
    if (fill_) {
        // The earth and the add-on are not children of this container, so they do not follow it
        // and need the block's position added.
        fill_->setPosition(x(), y() + fillTop_);
        earthLayer.addChild(fill_);
    }
    if (quadAddOn_) {
        quadAddOn_->setPosition(x() + addOnOffset_.x, y() + addOnOffset_.y);
        addOnLayer.addChild(quadAddOn_);
    }
}

// The members still own the detached nodes, so a pooled view comes back with the same earth and
// add-on.
void BlockView::leaveScene() {
    if (fill_) {
        fill_->removeFromParent();
    }
    if (quadAddOn_) {
        quadAddOn_->removeFromParent();
    }
    removeFromParent();
}

void BlockView::updateClipping(const Rect& area) {
    // A block above the view still counts, since its earth reaches down into it.
    setVisible(x() <= area.right() && x() + bWidth >= area.left() && y() + bTopD_ <= area.bottom());
    if (fill_) {
        fill_->setVisible(visible());
        // With the view's top at 100, a height of 800 and the earth's top at 700, the scale is 100
        // + 1000 - 700 = 400. Earth that starts below the limit gets 0 instead of a negative
        // scale, which would flip it upwards.
        fill_->setScaleY(std::max(0.0, area.top() + EARTH_REACH * area.height - fill_->y()));
    }
}

} // namespace qv
