#pragma once

#include "platform/display/Container.h"
#include "ui/effects/AnimationBlinking.h"

namespace qv {

class ImageScaled;
struct PowerUpEntry;

/// The tile of one upgradable power-up, centred on its position, with its level as an arc of stars.
class UpgradeWidget final : public Container {
public:
    /// `select` is called by a tap, and at the end of the unlock animation.
    UpgradeWidget(Context& c, const PowerUpEntry& entry, Callback select);

    /// Shows the padlock or the stars; true if the power-up is available.
    bool update();
    void activate();
    void deactivate();
    /// The padlock shakes off; the icon then blinks until the tile is deselected.
    void animateUnlock();

    /// Whether the power-up lies in the world at the player's level.
    bool isAvailable() const;

    const PowerUpEntry& powerUp;

private:
    static constexpr double FRAME_SCALE = 1.28;
    static constexpr double ICON_SCALE = 1.05;
    static constexpr double ACTIVE_ICON_SCALE = 1.22;
    static constexpr double ACTIVE_FRAME_SCALE = 0.95 * FRAME_SCALE;
    static constexpr double ACTIVE_FRAME_ALPHA = 0.5;
    static constexpr double LOCK_SCALE = 0.55;
    static constexpr Point LOCK_AT{96, 86};

    // The stars' arc is a parabola; `STAR_RISE` is its rise at one spacing from the middle. Five
    // stars reach no further out than the frame of a chosen tile, which is drawn smaller.
    static constexpr double STAR_SCALE = 1.1;
    static constexpr double STAR_Y = 114;
    static constexpr double STAR_SPACING = 44;
    static constexpr double STAR_RISE = 5;

    static constexpr Millis WOBBLE_DELAY = 350;
    static constexpr double GROWTH_PER_FRAME = 0.002;

    void showStars(int count);
    void startWobble();
    void wobble();
    void finishUnlock();

    Context& c;
    Callback select_;
    std::shared_ptr<ImageScaled> frame_;
    std::shared_ptr<Node> icon_;
    std::shared_ptr<ImageScaled> lock_;
    std::shared_ptr<Container> stars_;
    AnimationBlinking blink_;
    /// The wobble lasts one unlock duration before this moment and one after it.
    Millis wobbleMiddle_ = 0;
};

} // namespace qv
