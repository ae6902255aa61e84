#pragma once

#include "platform/display/Image.h"
#include "platform/tween/Tween.h"
#include "view/Clippable.h"
#include "view/effects/FloatingIconAnimation.h"
#include "world/items/CollectableElement.h"

namespace qv {

class GroundLayer;

/// The picture of one collectable. It twinkles while it waits, wobbles while a power-up makes it
/// worth more, and plays its own pick-up.
class CollectableView final : public Image, public Clippable, public CollectableViewPort {
public:
    /// What all collectable views of a world have in common.
    struct Shared {
        GameStateContext& gsc;
        GroundLayer& ground;
        /// Takes a view back once its pick-up is over.
        std::function<void(CollectableView&)> backToPool;
        /// Radians.
        double wobbleAngle = 0;
        /// On the frame clock.
        Millis lastCoinFlight = 0;
    };

    CollectableView(Context& c, const CollectableEntry& entry, Shared& shared);

    void init(CollectableElement& newModel);
    /// Stops whatever it is doing, a pick-up included, and comes off the display tree.
    void leaveScene();
    double rightEdge() const { return x() + w_; }
    /// Switches between the wobble and the twinkle. What harms the hero never wobbles.
    void animateForPowerup(bool wobbling);
    /// Follows the shared angle, if it wobbles.
    void showWobble();

    bool isShown() const override { return visible(); }
    /// From `grab` until the next `init`.
    bool isGrabbed() const override { return grabbed_; }
    void grab() override;
    void finishGrab() override { fly_.land(); }
    void updatePosition(double dx, double dy) override { setPosition(x() + dx, y() + dy); }
    void updateClipping(const Rect& area) override;

    const CollectableEntry& entity;
    CollectableElement* model = nullptr;

private:
    static constexpr double BASE_SCALE = 0.7;
    static constexpr double POWER_UP_SCALE = 1.17;
    static constexpr double ITEM_SCALE = 0.9;
    // At the far end of a twinkle.
    static constexpr double TWINKLE_ANGLE = 0.2 * PI;
    static constexpr double TWINKLE_SCALE = 0.88;
    /// Coins grabbed closer together than this are counted without flying.
    static constexpr Millis COIN_FLIGHT_GAP = 50;

    void makeTwinkle();
    void showTwinkle(double share);
    void clean();
    void playGrabSound();
    /// Whether the picture has set off for its counter; `completeGrab` follows on arrival.
    bool flyToHud();
    void completeGrab();

    Context& c_;
    Shared& shared_;
    const double atlasScale_;
    double baseRotation_ = 0;
    double baseScale_ = 1;
    double w_ = 0;
    double h_ = 0;
    double twinkleAngle_ = 0;
    Tween twinkleOut_;
    Tween twinkleBack_;
    FloatingIconAnimation fly_{c_};
    bool wobbling_ = false;
    bool grabbed_ = false;
};

} // namespace qv
