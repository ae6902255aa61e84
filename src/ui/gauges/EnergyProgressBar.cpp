/*
 * Draws the hero's energy as a clipped fill over a back picture, and takes what it shows from the
 * run at each update. `onUpdate` hands the energy ratio to `updateEnergy`, which moves the fill's
 * edge and the battery icon, and hands the power-up parameters to `updateRow`, which shows and
 * lays out the timed icons. The constructor's order matters, since the row and the marker take
 * their places from pictures made before them. The ratio and the time of the last rise are kept
 * between updates and decide when the fill blinks.
 */
#include "ui/gauges/EnergyProgressBar.h"

#include "app/Context.h"
#include "app/content/WorldContent.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUp.h"
#include "ui/ClippableImage.h"
#include "ui/ItemPictures.h"
#include "ui/UiTexturesEnum.h"

#include <array>

namespace qv {
namespace {

struct TimedPowerUp {
    int id;
    /// The power-up is at work while this modifier is above `neutral`.
    double HeroPowerUpParams::*modifier;
    double neutral;
    double blinkTimeScale;
};

// `addRow` makes one icon per entry in this order, and `updateRow` pairs entries and icons by
// index. The comparison with `neutral` is strict: a coins multiplier of 2 shows its icon, and one
// of exactly 1 hides it.
constexpr std::array<TimedPowerUp, 4> ROW_POWER_UPS{{
    {PowerUp::WORM_ID, &HeroPowerUpParams::wormMultiplier, 1, 1.4},
    {PowerUp::DOUBLECOINS_ID, &HeroPowerUpParams::coinsMultiplier, 1, 1.5},
    {PowerUp::MAGNET_ID, &HeroPowerUpParams::magnetDistance, 0, 1.7},
    {PowerUp::SPEEDUP_ID, &HeroPowerUpParams::speedUpMultiplier, 1, 1.8},
}};

constexpr double EMPTY_BLINK_STRENGTH = 0.3;
constexpr int EMPTY_BLINK_REPEATS = 3;
constexpr double RISE_BLINK_TIME_SCALE = 0.5;
constexpr double RISE_BLINK_STRENGTH = 0.5;

constexpr double FLY_READY_SCALE = 0.75;
constexpr double BATTERY_SCALE = 0.4;
constexpr Point BATTERY_OFFSET{-2, 3};
constexpr double ROW_GAP = 10;
// In heights of the fly-ready icon, and in widths of a row icon.
constexpr double ROW_ICON_HEIGHT = 1.15;
constexpr double ROW_PITCH = 0.9;
constexpr double MARKER_SCALE = 0.3;
constexpr double MARKER_DEPTH = 0.374;

} // namespace

EnergyProgressBar::Icon::Icon(Context& c, Container& parent, std::shared_ptr<ImageScaled> picture,
                              double timeScale)
    : image(std::move(picture)), blink(c, *image, timeScale) {
    image->setVisible(false);
    parent.addChild(image);
}

void EnergyProgressBar::Icon::show(bool shown) {
    // `onUpdate` calls this at every update, so an unchanged state has to return here; otherwise
    // the blink would start over and the children would be reordered each time.
    if (shown == image->visible()) {
        return;
    }
    image->setVisible(shown);
    // Moving the picture to the head of the child list records the order in which icons appeared,
    // which `updateRow` reads back.
    image->parent()->addChildAt(image, 0);
    if (shown) {
        blink.play();
    } else {
        blink.stop();
    }
}

EnergyProgressBar::EnergyProgressBar(Context& c)
    : RunGauge(c), minImage_(add<ImageScaled>(c, UiTexturesEnum::HUD_ENERGY_BAR_BACK)),
      maxEnergySprite_(add<ClippableImage>(c, UiTexturesEnum::HUD_ENERGY_BAR)),
      emptyBlink_(c, *minImage_, 1, EMPTY_BLINK_STRENGTH, EMPTY_BLINK_REPEATS),
      animationIncrease_(c, *maxEnergySprite_, RISE_BLINK_TIME_SCALE, RISE_BLINK_STRENGTH),
      flyReady_(c, *this,
                std::make_shared<ImageScaled>(c, UiTexturesEnum::ENBAR_QUORVEL_STATE_INDICATOR), 1),
      battery_(c, *this, makePowerUpIcon(c, PowerUp::BATTERY_ID), 1), row_(add<Container>()) {
    flyReady_.image->setNativeScale(FLY_READY_SCALE);
    flyReady_.image->setX(-flyReady_.image->width());

    battery_.image->setNativeScale(BATTERY_SCALE);
    // With the pivot at its middle, the battery stays centred on the x that `updateEnergy` gives
    // it near the end of the fill.
    battery_.image->setPivotX(battery_.image->texture().width() / 2);
    battery_.image->setY(maxEnergySprite_->height() + BATTERY_OFFSET.y);

    addRow();
    addThresholdMarker();
    // Sets the first clip, so the bar is empty until the first update. The fill's size has been
    // read above while it was still unclipped.
    updateEnergy(0);
}

void EnergyProgressBar::addRow() {
    row_->setX(flyReady_.image->x() - ROW_GAP);
    for (const TimedPowerUp& kind : ROW_POWER_UPS) {
        const auto image = makePowerUpIcon(c, kind.id);
        image->setNativeScale(ROW_ICON_HEIGHT * flyReady_.image->height() / image->height());
        // The pivot on the right edge makes a row icon extend leftwards from its x, away from the
        // bar.
        image->setPivotX(image->texture().width());
        // A deque leaves its elements in place as it grows at the end, so no icon is moved after
        // its blink has been tied to its picture.
        rowIcons_.emplace_back(c, *row_, image, kind.blinkTimeScale);
    }
}

void EnergyProgressBar::addThresholdMarker() {
    const WorldContent& world = *c.mainModel->currentWorld.content;
    const auto marker = add<ImageScaled>(c, UiTexturesEnum::ENBAR_QUORVEL_STATE_INDICATOR);
    marker->setNativeScale(MARKER_SCALE);
    // The marker's bottom middle lands on the point set below, whose x puts the take-off energy on
    // the same scale as the fill.
    marker->setPivot(marker->texture().width() / 2, marker->texture().height());
    marker->setPosition(world.heroFlyingAvailableAtEnergy / world.heroMaxEnergy *
                            maxEnergySprite_->width(),
                        MARKER_DEPTH * minImage_->height());
    marker->setVisible(false);
    thresholdMarker_ = marker;
}

void EnergyProgressBar::registerEvents() {
    RunGauge::registerEvents();
    // This subscribes to the hero that is present at the time of the call, so the run and its hero
    // have to exist first.
    hero().on(HeroState::EVENT_BLINK, &emptyBlink_, &AnimationBlinking::play);
}

void EnergyProgressBar::onUpdate() {
    const WorldContent& world = *c.mainModel->currentWorld.content;
    updateEnergy(hero().energy / world.heroMaxEnergy);
    battery_.show(hero().powerUpParams.batteryMultiplier > 0);
    updateRow(hero().powerUpParams);
    flyReady_.show(hero().ableToStartFlying());
    thresholdMarker_->setVisible(c.mainModel->player.levelId >= world.flyingAvailableAtLevel);
}

void EnergyProgressBar::updateEnergy(double ratio) {
    // A rise renews the time stamp but leaves a running blink alone instead of restarting it. A
    // fall stops the blink at once, and a steady ratio stops it after more than 500 ms: after a
    // rise at 1000 it still blinks at 1500 and stops at 1501.
    if (ratio > lastRatio_) {
        lastRiseAt_ = c.now;
        if (!animationIncrease_.playing) {
            animationIncrease_.play();
        }
    } else if (ratio < lastRatio_ || c.now - lastRiseAt_ > MAX_ANIMATION_DURATION) {
        animationIncrease_.stop();
    }
    lastRatio_ = ratio;

    const Rect bar = barBounds();
    // At a ratio of 0.25, a bar 400 wide shows its left 100 and the battery goes to x = 98.
    maxEnergySprite_->setClipRect(Rect{0, 0, ratio * bar.width, bar.height});
    battery_.image->setX(ratio * bar.width + BATTERY_OFFSET.x);
}

void EnergyProgressBar::updateRow(const HeroPowerUpParams& params) {
    // `show` can reorder the row's children, so every icon is settled before the list is walked
    // below.
    for (std::size_t i = 0; i < ROW_POWER_UPS.size(); ++i) {
        rowIcons_[i].show(params.*ROW_POWER_UPS[i].modifier > ROW_POWER_UPS[i].neutral);
    }
    // The icon shown last is the first child, and so ends up farthest from the bar.
    double x = 0;
    // Hidden icons take no room. With three visible icons 100 wide, the places are 0, -90 and
    // -180, so each overlaps its neighbour by a tenth.
    for (auto icon = row_->children().rbegin(); icon != row_->children().rend(); ++icon) {
        if ((*icon)->visible()) {
            (*icon)->setX(x);
            x -= ROW_PITCH * (*icon)->width();
        }
    }
}

// Looks the hero up on each call instead of keeping a reference, so the gauge follows the engine's
// present game state.
HeroState& EnergyProgressBar::hero() const {
    return *c.engine->ec.gameState->gsc.hero;
}

} // namespace qv
