#pragma once

#include "ui/gauges/EnergyProgressBar.h"
#include "ui/gauges/RunCounterDisplays.h"

#include <vector>

namespace qv {

class EngineContext;
class HudWindow;
class NpcDistanceToHero;
class OfferButton;

/// What is on the screen for the whole run: the counters, the two gauges and the run's buttons.
class HeaderAndBottomHud final : public Container {
public:
    HeaderAndBottomHud(Context& c, EngineContext& ec, HudWindow& hudWnd);

    /// A run has been prepared.
    void reinit();
    /// The run starts, or goes on after a pause.
    void play();
    void end();
    void heroEscapeRun(bool available);
    /// Fades out the counters that a window on top draws over, and brings back the others;
    /// `window` holds where its pictures lie among the windows, empty for none. Shown in pieces
    /// around a window's own planks, the counters would read as part of it. A window opened over
    /// the second-chance board fades them all, at every shape: the run stands still under the
    /// board's veil, and the window, the store, shows a purse of its own by the run's coin count,
    /// which a player would read as the store's.
    void setCoveredBy(const std::vector<Rect>& window);
    /// While the second-chance board's veil takes every touch, the offers of an escape run and of
    /// the clock rest under it.
    void setUnderVeil(bool under);

    std::shared_ptr<ExpCollected> expCollected;
    std::shared_ptr<CoinsCollected> coinsCollected;
    std::shared_ptr<GoldenEggsCollected> goldenEggCollected;
    std::shared_ptr<EnergyProgressBar> energyProgressBar;
    std::shared_ptr<NpcDistanceToHero> npcToHeroDistance;

private:
    static constexpr double MARGIN = 25;
    static constexpr double LEFT_MARGIN = 40;
    static constexpr double COUNTER_SCALE = 0.8;
    static constexpr double NPC_GAUGE_SCALE = 1.3;
    static constexpr double PAUSE_SCALE = 1.15;
    static constexpr double SHIELD_SCALE = 0.5;
    /// The offer buttons' centres lie this many of their sizes from the screen's right edge and
    /// middle, which leaves room for the pulse.
    static constexpr double OFFER_SPACING = 0.65;
    static constexpr double ESCAPE_PULSE_TIME_SCALE = 0.98;
    static constexpr double CLOCK_PULSE_TIME_SCALE = 1.05;
    static constexpr double COVER_SECONDS = 0.2;

    template <class Gauge>
    std::shared_ptr<Gauge> addGauge();
    void addCounters();
    void addGauges();
    void addShieldIcon();
    void addButtons();
    void listenToRun();

    bool levelOffersFood() const;
    void onPauseTouched();
    void showPauseButton() { pauseButton_->setVisible(true); }
    void block() { isBlocked_ = true; }
    void unblock() { isBlocked_ = false; }
    void showShield();
    void hideShield();

    Context& c;
    EngineContext& ec_;
    HudWindow& hudWnd_;
    std::vector<RunGauge*> gauges_;
    /// The distance, experience, coin and egg counters.
    std::vector<Node*> counters_;
    Owner covering_;
    bool underVeil_ = false;
    std::shared_ptr<Node> pauseButton_;
    std::shared_ptr<OfferButton> escapeRun_;
    std::shared_ptr<OfferButton> clockPowerupBtn_;
    std::shared_ptr<ImageScaled> heroRessurectShieldImg_;
    std::optional<AnimationBlinking> heroRessurectAnimation_;
    /// The pause button does nothing.
    bool isBlocked_ = false;
};

} // namespace qv
