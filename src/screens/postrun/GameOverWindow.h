#pragma once

#include "screens/BoardWindow.h"
#include "screens/CoinTransfer.h"
#include "ui/effects/AnimationScaling.h"

namespace qv {

class Achievements;
class ResultsCard;
class ShareButton;
struct RunSummary;

/// The last window after a run. It shows the results and offers to share them; Next shows the
/// coins and the experience, which the player has had since the run ended, going to the player,
/// and leads on to a level-up or to the next run.
class GameOverWindow final : public BoardWindow {
public:
    GameOverWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    /// Leads on to the level-up window if a level is due.
    void hide() override;

private:
    static constexpr double CARD_Y_SHARE = 0.45;
    static constexpr double BUTTON_SCALE = 1.4;
    static constexpr double BUTTON_PITCH = 210;
    static constexpr Point BUTTON_INSET{190, 85};
    /// The left corner belongs to a plant.
    static constexpr double LEFT_BUTTON_INSET = 310;
    static constexpr double POP_IN_SECONDS = 0.3;
    static constexpr double POP_IN_STAGGER = 0.2;
    static constexpr Millis EXP_POINT_PERIOD = 30;
    static constexpr Millis EXP_LINGER = 300;

    void addButtons();
    void addPopIn(Node& button, double turn);
    void showButtons();
    void gameOver();

    void next();
    void giveExp();
    void moveExpPoint();
    void onFinalAnimationEnd();

    void openServiceScreen(void (Achievements::*open)(), const char* analyticsLabel);
    void postOnFb();
    void postOnTwitter();
    void onShareAnswer(ShareButton& button, bool shared, const std::string& message = {});
    RunSummary summary() const;
    Achievements& achievements() const;

    std::shared_ptr<ResultsCard> card_;
    std::shared_ptr<Container> buttons_;
    std::shared_ptr<ShareButton> fbBtn_;
    std::shared_ptr<ShareButton> twitterBtn_;
    std::vector<std::pair<Node*, Tween>> popIns_;
    std::optional<AnimationScaling> nextPulse_;
    CoinTransfer coinTransfer_;
};

} // namespace qv
