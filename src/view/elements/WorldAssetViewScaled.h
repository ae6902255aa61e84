#pragma once

#include "app/content/WorldElementEntry.h"
#include "platform/display/Image.h"
#include "view/Clippable.h"

namespace qv {

class AnimationDancingSkews;
class Context;

/// One picture of a world element: the unit of scenery, obstacles and platforms.
class WorldAssetViewScaled final : public Image, public Clippable {
public:
    WorldAssetViewScaled(std::string id, Context& c, const WorldPicture& description);
    ~WorldAssetViewScaled() override;

    /// Places the image with the random scale and height that its description allows.
    void init(double x, double y, double rotationDeg);
    /// Places the image exactly, its own scale multiplied by `sX` and `sY`.
    void init(double x, double y, double rotationDeg, double sX, double sY);

    /// Sways and stretches, to show that someone hides in it, until it is stopped or placed anew.
    void skewBouncingDanceAnimationStart(bool resetScale);
    void skewBouncingDanceAnimationStop();

    void updateClipping(const Rect& area) override;

    const WorldPicture& jsonObject;
    // As the last `init` left them; the rotation is in radians.
    double orignalRotation = 0;
    double w = 0;
    double h = 0;

private:
    static constexpr double DANCE_SWING_SECONDS = 0.33;
    static constexpr double DANCE_STRETCH = 1.05;
    static constexpr double DANCE_SKEW_DEGREES = 5;

    Context& c_;
    std::unique_ptr<AnimationDancingSkews> dance_;
};

} // namespace qv
