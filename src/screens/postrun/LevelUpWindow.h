#pragma once

#include "platform/tween/Tween.h"
#include "screens/CoinTransfer.h"
#include "screens/Window.h"
#include "ui/effects/StarLevelUp.h"

#include <deque>

namespace qv {

class ButtonGreen;
class LabelAloneComp;
class LevelRewardBlock;
class StarGlow;

/// The ceremony for each level that is due. The player's level rises only at its end, once the
/// reward has been counted into the coin total.
class LevelUpWindow final : public Window {
public:
    LevelUpWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    /// Calls back after the last ceremony.
    void show(Callback leaveCallback);
    void show() override { show(nullptr); }
    void hide() override;

private:
    static constexpr int SPARK_COUNT = 25;
    static constexpr double GLOW_SCALE = 3;
    static constexpr double GLOW_ALPHA = 0.8;
    static constexpr double STRETCH = 0.55;
    static constexpr double STRETCH_SECONDS = 1.3;
    static constexpr double OK_SCALE = 1.3;
    static constexpr double OK_MARGIN = 220;
    static constexpr double LABEL_MARGIN = 40;
    /// The number and the reward block appear at this share of the stage's height, and move apart.
    static constexpr double BIRTH_SHARE = 0.45;
    static constexpr double NUMBER_SHIFT = -650;
    static constexpr double REWARD_SHIFT = 550;

    // Seconds from the start of a ceremony.
    static constexpr double ITEMS_REPORT_AT = 0.3;
    static constexpr double LABEL_MOVES_AT = 0.75;
    static constexpr double NUMBER_APPEARS_AT = 0.9;
    static constexpr double NUMBER_MOVES_AT = 2.65;
    static constexpr double REWARD_APPEARS_AT = 3.05;
    static constexpr double REWARD_MOVES_AT = 3.45;
    static constexpr double OK_RISES_AT = 3.85;
    static constexpr double OK_SAFEGUARD_AT = 4.55;

    static constexpr double LABEL_GROWTH_SECONDS = 0.6;
    static constexpr double MOVE_SECONDS = 0.25;
    static constexpr double OK_RISE_SECONDS = 0.6;
    static constexpr double OK_DROP_SECONDS = 0.3;
    static constexpr double OK_RISE_VOLUME = 0.8;
    static constexpr double FADE_SECONDS = 0.35;
    static constexpr double FADE_STAGGER = 0.08;
    static constexpr double CEREMONY_GAP = 0.3;

    void buildNumber();
    Point birthPoint() const;
    int nextLevel() const;

    void celebrateNextLevel();
    void prepareLevel(int level);
    void introduceLabel();
    void introduce(Node& part, double appearsAt, double movesAt, double shift);
    Tween settle(Node& part, double at);
    void introduceOk();
    double parkedOkY() const;

    void onOk();
    void countReward();
    void playOutro();
    Tween fade(Node& part, double delay);
    void raiseLevel();

    std::shared_ptr<LabelAloneComp> label_;
    /// The digits in front of their glow.
    std::shared_ptr<Container> number_;
    std::shared_ptr<StarGlow> glow_;
    std::shared_ptr<LabelAloneComp> digits_;
    std::shared_ptr<LevelRewardBlock> reward_;
    std::shared_ptr<ButtonGreen> okButton_;
    std::deque<StarLevelUp> sparks_;
    Tween stretchX_;
    Tween stretchY_;
    CoinTransfer coinTransfer_;
    Callback leaveCallback_;
    Owner ceremony_;
    /// The button's way in, which a tap on it cuts short.
    Owner okIntro_;
};

} // namespace qv
