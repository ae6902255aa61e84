#pragma once

#include "platform/core/Timers.h"
#include "platform/display/Container.h"
#include "platform/tween/Tween.h"
#include "ui/effects/AddCounterAnimation.h"

namespace qv {

class Context;
class ExperienceBarComponent;

/// The coin total and the experience bar that reward windows count into. Both wait invisible below
/// the screen; a window restarts one of the slides to bring a counter up or to park it again.
class CommonHudComponents final : public Container {
public:
    static constexpr Millis LOWER_SLIDE_TIME = 300;

    explicit CommonHudComponents(Context& context);

    /// Sets the coin label, and centres it and its icon.
    void showCoinsTotal(int total);
    /// Brings the total up, counts it on and parks it. The caller gives the player the coins.
    void quickCoinsChange(int current, int added);

    const std::shared_ptr<LabelAloneComp> coinsTotal;
    const std::shared_ptr<Node> coinsTotalImg;
    Tween coinsIntroLower;
    Tween coinsOutroLower;

    const std::shared_ptr<ExperienceBarComponent> experienceBar;
    Tween expBarIntroTw;
    Tween expBarOutroTw;
    Tween expBarIntroLower;
    Tween expBarOutroLower;

private:
    static constexpr double LOWER_SLIDE_SECONDS = LOWER_SLIDE_TIME / MILLIS_PER_SECOND;
    static constexpr double UPPER_SLIDE_SECONDS = 0.25;
    static constexpr double LABEL_SCALE = 1.2;
    static constexpr double ICON_HEIGHT_SHARE = 0.87;
    static constexpr double ICON_DROP = 15;
    static constexpr double LABEL_SHIFT = 5;
    static constexpr double QUICK_GAP = 5;
    static constexpr double REWARD_GAP = 10;
    static constexpr double COINS_MARGIN = 30;
    static constexpr double BAR_MARGIN = 70;
    static constexpr double BAR_UPPER_SHARE = 0.8;
    static constexpr double QUICK_COUNT_SECONDS = 0.4;

    void buildCoins();
    void buildBar();
    void park(Node& counter);
    /// Both are paused, and always run between the counter's present y and `shownY`.
    Tween makeSlideUp(Node& counter, double shownY, double seconds, Ease ease);
    Tween makeSlideDown(Node& counter, double shownY, double seconds);
    void layOutCoins(double gap);
    void onQuickValue();

    Context& c;
    std::shared_ptr<Container> coins_;
    AddCounterAnimation countAnimation_;
    TimerId coinsTimeout_;
};

} // namespace qv
