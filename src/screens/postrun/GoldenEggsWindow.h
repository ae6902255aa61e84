#pragma once

#include "screens/BoardWindow.h"

namespace qv {

class ButtonGreen;
class ButtonNormal;
class EggStand;
class GameStats;
class LabelAloneComp;
struct CollectableEntry;

/// The first window after a run: each golden egg is sold, or broken for a random reward. An extra
/// life leads back into the run; otherwise the last egg calls up the next window.
class GoldenEggsWindow final : public BoardWindow {
public:
    GoldenEggsWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    void hide() override;

private:
    static constexpr BoardLook LOOK{
        .title = "WHAT'S IN THE EGG?", .titleScale = 1.15, .scale = {1.36, 1.45}};
    static constexpr Point CARD_SIZE{900, 730};
    static constexpr Point CARD_SHARE{0.5, 0.465};
    static constexpr double COUNTER_ICON_SCALE = 0.55;
    static constexpr Point COUNTER_ICON_AT{130, 320};
    static constexpr Point COUNTER_TEXT_AT{280, 330};
    static constexpr double COUNTER_TEXT_SCALE = 0.85;
    static constexpr double BUTTON_SCALE = 1.12;
    static constexpr double SELL_PLANK_STRETCH = 1.04;
    static constexpr double BUTTON_COIN_SCALE = 0.85;
    // SELL stands clear of the plants on the board's lower-left corner, and the pair a little
    // right of the middle to leave them room.
    static constexpr Point SELL_SHARE{0.395, 0.915};
    static constexpr Point BREAK_SHARE{0.775, 0.915};

    static constexpr Millis FIRST_EGG_DELAY = 300;
    static constexpr Millis SALE_TIME = 300;
    // From the tap that breaks an egg to whatever follows.
    static constexpr Millis EXTRA_LIFE_DELAY = 1500;
    static constexpr Millis NEXT_EGG_DELAY = 1600;
    static constexpr Millis CLOSING_DELAY = 2100;

    void buildCard();
    void buildCounter();
    void buildButtons();

    GameStats& stats() const;
    void onGameOver();
    void nextEggAfter(Millis delay);
    void newEggAnimation();
    void refreshCounter();
    void setEggReady(bool ready);
    void sellEgg();
    void breakEgg();
    void goOnAfter(const CollectableEntry& reward);
    std::string rewardText(const CollectableEntry& reward, int amount) const;
    void callGameOver();
    void ressurect();

    const int price_;
    std::shared_ptr<EggStand> stand_;
    std::shared_ptr<ImageScaled> counterIcon_;
    std::shared_ptr<LabelAloneComp> counterText_;
    std::shared_ptr<ButtonNormal> sellButton_;
    std::shared_ptr<ButtonGreen> breakButton_;
    Owner steps_;
};

} // namespace qv
