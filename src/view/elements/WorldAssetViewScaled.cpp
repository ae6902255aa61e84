/*
 * Shows one world picture at a given place, size and rotation. The shorter `init` draws a random
 * size and vertical offset and passes them to the longer one, which also resets what an earlier
 * use may have left behind.
 */
#include "view/elements/WorldAssetViewScaled.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "ui/effects/AnimationDancingSkews.h"

namespace qv {

WorldAssetViewScaled::WorldAssetViewScaled(std::string id, Context& c,
                                           const WorldPicture& description)
    : Image(c.assets->getScaledTexture(description.tex)), jsonObject(description), c_(c) {
    setName(std::move(id));
    setPivot(description.pX * description.atlasScale, description.pY * description.atlasScale);
}

WorldAssetViewScaled::~WorldAssetViewScaled() = default;

void WorldAssetViewScaled::init(double x, double y, double rotationDeg) {
    // A range of 0.4 gives sizes from 0.8 to 1.2; a range of 0 gives exactly 1.
    const double size = 1 + (c_.random.next() - 0.5) * jsonObject.rScaleRange;
    const double offset = jsonObject.yOff + (c_.random.next() - 0.5) * jsonObject.yOffRange;
    init(x, y + offset, rotationDeg, size, size);
}

void WorldAssetViewScaled::init(double x, double y, double rotationDeg, double sX, double sY) {
    // Stopped before the transform is set, so that the dance cannot disturb the values below.
    skewBouncingDanceAnimationStop();
    setAlpha(1);
    setVisible(true);
    const double scale = jsonObject.sc / jsonObject.atlasScale;
    setScaleX(scale * sX);
    setScaleY(scale * sY);
    setPosition(x, y);
    orignalRotation = rotationDeg * RADIANS_PER_DEGREE;
    setRotation(orignalRotation);

    // Measured after scaling and turning, so the size is that of the turned picture. Clipping and
    // the `rightEdge` of the owning views rely on it.
    const Rect box = bounds();
    w = box.width;
    h = box.height;
}

void WorldAssetViewScaled::skewBouncingDanceAnimationStart(bool resetScale) {
    if (resetScale) {
        setScale(1 / jsonObject.atlasScale);
    }
    // Built on the first start and reused afterwards.
    if (!dance_) {
        dance_ = std::make_unique<AnimationDancingSkews>(c_, *this, DANCE_SWING_SECONDS,
                                                         DANCE_STRETCH, DANCE_SKEW_DEGREES);
    }
    dance_->play();
}

void WorldAssetViewScaled::skewBouncingDanceAnimationStop() {
    if (dance_) {
        dance_->stop();
    }
}

void WorldAssetViewScaled::updateClipping(const Rect& area) {
    setVisible(inSight(boxAround(position(), w, h), area));
}

} // namespace qv
