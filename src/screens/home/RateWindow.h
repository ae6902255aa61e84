#pragma once

#include "screens/BoardWindow.h"

namespace qv {

/// Offers coins for rating the game: once at an early level, and once more later unless the player
/// went to rate.
class RateWindow final : public BoardWindow {
public:
    static constexpr int LEVEL_TO_RATE = 4;
    static constexpr int LEVEL_TO_REMIND = 14;

    RateWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    /// Opens only if a prompt is due, which is then used up.
    void show() override;
    void hide() override;

private:
    static constexpr BoardLook LOOK{.title = "RATE US", .scale = {0.91, 0.85}, .flowers = false};
    static constexpr int REWARD = 500;
    static constexpr Millis REWARD_DELAY = 2000;
    static constexpr double OFFER_SHARE = 0.33;
    static constexpr double OFFER_SCALE = 0.95;
    static constexpr int STAR_COUNT = 5;
    static constexpr double STARS_SHARE = 0.6;
    static constexpr double STAR_SCALE = 0.8;
    static constexpr double STAR_PITCH = 1.15;
    static constexpr double BUTTON_SCALE = 0.82;
    static constexpr Point BUTTON_STRETCH{1.05, 1.15};
    static constexpr double BUTTON_COIN_SCALE = 0.82;

    void buildStars();
    void buildRateButton();
    bool isPromptDue() const;
    void usePromptUp(bool reminderToo);
    void onRateTapped();
    void onCloseTapped();
    void rate();
    void payReward();
    void leave();

    bool rewardOwed_ = false;
};

} // namespace qv
