#pragma once

#include "platform/tween/Tween.h"
#include "ui/buttons/CommonButton.h"

namespace qv {

/// The hen house that opens the hub menu. It breathes, and when something waits inside it glows,
/// shows an exclamation mark and now and then shakes.
class ChickenHouseButton final : public CommonButton {
public:
    ChickenHouseButton(Context& context, Callback onTap);

    /// For as long as the main window shows.
    void start();
    void stop();
    void breathe() { tweenScale_.restart(); }
    void holdBreath() { tweenScale_.pause(); }

    void showIndicator();
    void clearIndicator();

private:
    static constexpr double INHALED = 1.05;
    static constexpr double EXHALED = 0.95;
    static constexpr double BREATH_SECONDS = 0.5;
    static constexpr double INDICATOR_INSET = 0.15;
    static constexpr double INDICATOR_SINK = 0.25;
    static constexpr double GLOW_SCALE = 1.5;
    static constexpr double FLICKER_STEP = 0.005;
    static constexpr double FLICKER_FLOOR = 0.8;
    static constexpr Millis FIRST_CHECK_DELAY = 5000;
    static constexpr Millis WOBBLE_REST = 8000;

    void flicker();
    void stopFlicker();
    void checkAfter(Millis delay);
    void wobble();

    std::shared_ptr<Node> fireplace_;
    std::shared_ptr<Node> indicator_;
    Tween tweenScale_;
    Owner pendingCheck_;
    Millis wobbleStart_ = 0;
    bool decreasingAlphaFireplace_ = true;
};

} // namespace qv
