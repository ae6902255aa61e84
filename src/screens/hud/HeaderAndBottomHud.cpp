/*
 * Lays out the counters, gauges and buttons of a run and switches them with the run's state. The
 * constructor builds them in order, since later pieces are placed by the bounds of earlier ones,
 * then subscribes to the run's bus. play() and end() connect and disconnect the gauges and set
 * isBlocked_, which decides whether the pause button works. Separately, setUnderVeil() and
 * setCoveredBy() adapt the header to windows above it: the first rests the offer buttons and
 * leaves a flag that the second reads when it fades the counters.
 */
#include "screens/hud/HeaderAndBottomHud.h"

#include "app/Context.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentObjectsJson.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HudWindow.h"
#include "screens/hud/OfferButton.h"
#include "ui/DrawnPieces.h"
#include "ui/ItemPictures.h"
#include "ui/UiTexturesEnum.h"
#include "ui/gauges/NpcDistanceToHero.h"
#include "world/tutorial/Tutorial.h"

#include <algorithm>

namespace qv {

HeaderAndBottomHud::HeaderAndBottomHud(Context& c, EngineContext& ec, HudWindow& hudWnd)
    : c(c), ec_(ec), hudWnd_(hudWnd) {
    addCounters();
    addGauges();
    addShieldIcon();
    addButtons();
    listenToRun();
    // Has to come last, as it touches the pause button and the shield built above.
    reinit();
}

template <class Gauge>
std::shared_ptr<Gauge> HeaderAndBottomHud::addGauge() {
    auto gauge = add<Gauge>(c);
    // The list holds plain pointers for play() and end(); the gauge itself is owned as a child of
    // this container.
    gauges_.push_back(gauge.get());
    return gauge;
}

void HeaderAndBottomHud::addCounters() {
    const auto distanceRun = addGauge<DistanceRun>();
    distanceRun->setPosition(LEFT_MARGIN, MARGIN / 2);

    expCollected = addGauge<ExpCollected>();
    expCollected->setScale(COUNTER_SCALE);
    // Scaled before it is placed and measured, because the coin counter hangs from the bottom of
    // these bounds.
    expCollected->setPosition(LEFT_MARGIN, distanceRun->bounds().bottom());

    coinsCollected = addGauge<CoinsCollected>();
    coinsCollected->setScale(COUNTER_SCALE);
    coinsCollected->setPosition(LEFT_MARGIN, expCollected->bounds().bottom());

    // Placed only in addGauges(), because its position depends on the width of the energy bar.
    goldenEggCollected = addGauge<GoldenEggsCollected>();
    counters_ = {distanceRun.get(), expCollected.get(), coinsCollected.get(),
                 goldenEggCollected.get()};
}

void HeaderAndBottomHud::addGauges() {
    const double middle = c.layouts->stageWidth() / 2.0;
    energyProgressBar = addGauge<EnergyProgressBar>();
    energyProgressBar->setPosition(middle, MARGIN);
    goldenEggCollected->setPosition(middle + energyProgressBar->barBounds().right() + MARGIN,
                                    MARGIN / 2);

    npcToHeroDistance = addGauge<NpcDistanceToHero>();
    npcToHeroDistance->setScale(NPC_GAUGE_SCALE);
    // Its x is a left edge, so half the scaled width is taken off to centre it.
    npcToHeroDistance->setPosition(middle - npcToHeroDistance->width() / 2,
                                   c.layouts->stageHeight() - MARGIN - npcToHeroDistance->height());
}

void HeaderAndBottomHud::addShieldIcon() {
    const auto icon = makePowerUpIcon(c, extraLifeId(c));
    icon->setNativeScale(SHIELD_SCALE);
    // Sits at the bar's x and is centred on its height: a bar 40 high and an icon 30 high put it 5
    // below the bar's top.
    icon->setPosition(energyProgressBar->x(),
                      energyProgressBar->y() +
                          (energyProgressBar->barBounds().height - icon->height()) / 2);
    addChild(icon);
    heroRessurectShieldImg_ = icon;
    heroRessurectAnimation_.emplace(c, *icon);
}

void HeaderAndBottomHud::addButtons() {
    const double right = c.layouts->stageWidth();
    pauseButton_ = add<TapButtonOnDown>(
        c, [this] { onPauseTouched(); }, nullptr, UiTexturesEnum::PAUSE_BTN_IMG);
    pauseButton_->setScale(PAUSE_SCALE);
    pauseButton_->setPosition(right - MARGIN - pauseButton_->width() / 2,
                              MARGIN + pauseButton_->height() / 2);

    escapeRun_ = add<OfferButton>(
        c, [this] { ec_.hudMediator->wndToState.heroEscapeRun(); }, UiTexturesEnum::ESCAPE_BTN_IMG,
        ESCAPE_PULSE_TIME_SCALE);
    clockPowerupBtn_ = add<OfferButton>(
        c, [this] { ec_.hudMediator->wndToState.clockPowerUpTrig(); },
        UiTexturesEnum::CLOCK_BTN_IMG, CLOCK_PULSE_TIME_SCALE);
    const double middle = c.layouts->stageHeight() / 2.0;
    // The two offers lie one above the other around the screen's middle. For a button 100 wide the
    // spacing is 65, so their centres are 130 apart and 65 from the right edge.
    const double spacing = OFFER_SPACING * escapeRun_->width();
    escapeRun_->setPosition(right - spacing, middle - spacing);
    clockPowerupBtn_->setPosition(right - spacing, middle + spacing);
}

void HeaderAndBottomHud::reinit() {
    // During the tutorial the button stays hidden until MAKE_PAUSE_VISIBLE arrives.
    pauseButton_->setVisible(!ec_.gameState->gsc.tutorial->isLaunched());
    // A run given up under the shield never reports the shield's end.
    hideShield();
}

void HeaderAndBottomHud::listenToRun() {
    using Bus = GameStateToWndMediator;
    Bus& bus = ec_.hudMediator->stateToWnd;
    bus.on(Bus::MAKE_PAUSE_VISIBLE, this, &HeaderAndBottomHud::showPauseButton);
    bus.on(Bus::BLOCK_PLAYING_HUD, this, &HeaderAndBottomHud::block);
    bus.on(Bus::UNBLOCK_PLAYING_HUD, this, &HeaderAndBottomHud::unblock);
    bus.on(Bus::HERO_RESSURECT_SHIELD_START, this, &HeaderAndBottomHud::showShield);
    bus.on(Bus::HERO_RESSURECT_SHIELD_STOP, this, &HeaderAndBottomHud::hideShield);
    // Goes straight to the button, whereas the escape offer comes in through heroEscapeRun().
    bus.on(Bus::CLOCK_POWERUP_AVAILABLE, clockPowerupBtn_.get(), &OfferButton::offer);
}

void HeaderAndBottomHud::play() {
    // The bar shows only on levels with food to collect; showShield() relies on this visibility
    // too.
    energyProgressBar->setVisible(levelOffersFood());
    unblock();
    std::ranges::for_each(gauges_, &RunGauge::registerEvents);
}

void HeaderAndBottomHud::end() {
    block();
    std::ranges::for_each(gauges_, &RunGauge::unregisterEvents);
}

void HeaderAndBottomHud::heroEscapeRun(bool available) {
    escapeRun_->offer(available);
}

void HeaderAndBottomHud::setCoveredBy(const std::vector<Rect>& window) {
    // covering_ owns nothing but these fades, so cancelling it leaves the header's other callbacks
    // alone.
    covering_.cancelCallbacks();
    // An empty list means no window on top, so the counters come back even under the veil.
    const bool overBoard = underVeil_ && !window.empty();
    for (Node* counter : counters_) {
        // Measured relative to the windows manager, the space in which the window's pictures are
        // given; the two could not be compared otherwise.
        const std::vector<Rect> drawn = drawnPieces(*counter, &hudWnd_.wndMgr);
        // One overlap between any picture and any drawn piece is enough to fade the whole counter.
        const bool covered = overBoard || std::ranges::any_of(window, [&](const Rect& picture) {
                                 return std::ranges::any_of(drawn, [&](const Rect& piece) {
                                     return picture.intersects(piece);
                                 });
                             });
        c.tweens.to(covering_, *counter, COVER_SECONDS).alpha(covered ? 0 : 1);
    }
}

void HeaderAndBottomHud::setUnderVeil(bool under) {
    underVeil_ = under;
    // The buttons are built when the header is first shown.
    for (OfferButton* offer : {escapeRun_.get(), clockPowerupBtn_.get()}) {
        if (offer != nullptr) {
            offer->rest(under);
        }
    }
}

bool HeaderAndBottomHud::levelOffersFood() const {
    const LevelEntry& level = c.cnt->cntLevelUp->level(c.mainModel->player.levelId);
    return std::ranges::any_of(level.collectables, [this](const std::string& id) {
        const CollectableEntry* item = c.cnt->cntCollectables->getById(id);
        // An id without an entry counts as not being food.
        return item != nullptr && item->type == CollectableEntry::TYPE_FOOD;
    });
}

void HeaderAndBottomHud::onPauseTouched() {
    // The block set here makes further taps do nothing until play() or UNBLOCK_PLAYING_HUD lifts
    // it.
    if (!isBlocked_) {
        hudWnd_.enterPause();
        block();
    }
}

void HeaderAndBottomHud::showShield() {
    // The shield is drawn on the energy bar, so on a level without the bar it is not shown at all.
    if (energyProgressBar->visible()) {
        heroRessurectShieldImg_->setVisible(true);
        heroRessurectAnimation_->play();
    }
}

void HeaderAndBottomHud::hideShield() {
    heroRessurectShieldImg_->setVisible(false);
    // Stopped as well as hidden, so that the blinking does not go on working on a hidden icon.
    heroRessurectAnimation_->stop();
}

} // namespace qv
