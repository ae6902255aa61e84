#include "soak/Monkey.h"

#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/RunTuning.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HudWindow.h"
#include "soak/Report.h"
#include "soak/Screens.h"
#include "support/GameRig.h"
#include "support/Scene.h"
#include "world/tutorial/Tutorial.h"

#include <fmt/core.h>

namespace qv {
namespace {

constexpr int FRAMES_A_SECOND = 60;
constexpr int LONGEST_MOOD = 30 * FRAMES_A_SECOND;
constexpr std::size_t DIARY_LENGTH = 14;

bool isHitAt(Node& control, Point at) {
    for (const Node* hit = control.stage()->hitTest(at); hit != nullptr; hit = hit->parent()) {
        if (hit == &control) {
            return true;
        }
    }
    return false;
}

/// The classes of the node and of its nearest ancestors.
std::string lineageOf(const Node& node) {
    std::string lineage = kindOf(node);
    const Node* above = node.parent();
    for (int named = 0; above != nullptr && named < 2; above = above->parent()) {
        if (const std::string kind = kindOf(*above); kind != "Container") {
            lineage += " in " + kind;
            ++named;
        }
    }
    return lineage;
}

} // namespace

const Monkey::Mood Monkey::MOODS[] = {
    {0.05, 0.002, 0.001, 0.6, 0.001, 0.04, Help::None},   // a player
    {0.05, 0.002, 0.001, 0.6, 0.0001, 0.04, Help::Skill}, // an expert
    {0.1, 0.005, 0.002, 0.5, 0.0002, 0.07, Help::Luck},   // a lucky one in a hurry
    {0.1, 0.001, 0.001, 0, 0.002, 0.04, Help::None},      // a shopper
    {0.3, 0.001, 0.005, 0, 0.01, 0.04, Help::None},       // a feverish one
    {0.35, 0.1, 0.01, 0.1, 0.03, 0.2, Help::None},        // a toddler
    {0.15, 0.02, 0.05, 0.4, 0.005, 0.05, Help::None},     // a device at its worst
    {0.02, 0, 0, 0.8, 0, 0, Help::None},                  // someone who hardly looks
};

void Monkey::onLaunch() {
    fingers_.forget();
    expert_.reset();
    backgroundFrames_ = 0;
    note("launches");
}

Monkey::Ending Monkey::act() {
    if (moodFrames_-- <= 0) {
        mood_ = &MOODS[random_.index(std::size(MOODS))];
        moodFrames_ = upTo(LONGEST_MOOD);
    }
    fingers_.update(afterInput_);
    recover();

    const bool inRun = isAssembled(game_) && !game_.c().engine->isPaused;
    helpHero(inRun);
    if (backgroundFrames_ == 0) {
        touch(inRun);
    }
    // The tutorial comes only once, and at the full rate would hardly ever be seen to its end.
    const double restraint = inRun && game_.gsc().tutorial->isLaunched() ? 0.05 : 1;
    return !earnest && chance(restraint * mood_->mischief) ? makeMischief() : Ending::None;
}

void Monkey::touch(bool inRun) {
    if (earnest) {
        if (!fingers_.anyDown() && chance(0.1)) {
            inRun ? fingers_.press(game_.playSpot(), upTo(30)) : tapControls();
        }
    } else if (chance(inRun ? mood_->controlInRun : mood_->tapOnControl)) {
        tapControls();
    } else if (!expert_ && chance(inRun ? mood_->tapInRun : mood_->tapAnywhere)) {
        const Point at = inRun && chance(0.9) ? game_.playSpot() : anywhere();
        const Point slide = chance(0.3) ? Point{random_.between(-40, 40), 1} : Point{};
        ++report_.counts["taps_anywhere"];
        fingers_.press(at, upTo(chance(0.5) ? 5 : 35), slide);
    } else {
        return;
    }
    afterInput_();
}

/// Two fingers that lift together, or nearly, reach buttons that exclude each other.
void Monkey::tapControls() {
    const int frames = upTo(chance(0.9) ? 4 : 60);
    const int hands = !earnest && chance(0.25) ? 2 : 1;
    for (int hand = 0; hand < hands; ++hand) {
        const auto wayOn = earnest                  ? towardsARun()
                           : chance(mood_->purpose) ? onTheWayOn()
                                                    : std::nullopt;
        if (const auto at = wayOn ? wayOn : onAControl(); at && !fingers_.bothDown()) {
            const Point slide = chance(0.08) ? Point{random_.between(-60, 30), 0} : Point{};
            note(fingers_.anyDown() ? "taps_by_a_second_finger" : "taps_on_controls", lastControl_);
            fingers_.press(*at, frames + hand * upTo(2) + (slide.x != 0 ? 8 : 0), slide);
        }
    }
}

Point Monkey::anywhere() {
    const Stage& stage = game_.driver().stage();
    return {random_.next() * stage.stageWidth(), random_.next() * stage.stageHeight()};
}

/// It may be covered, or on its way out.
std::optional<Point> Monkey::onTheWayOn() {
    const std::vector<Node*> ways = waysOn(game_);
    if (ways.empty()) {
        return std::nullopt;
    }
    const Point at = ways.back()->boundsIn(nullptr).centre();
    lastControl_ = "over " + lineageOf(*ways.back());
    return at;
}

std::optional<Point> Monkey::towardsARun() {
    const std::vector<Node*> ways = waysOn(game_);
    for (auto way = ways.rbegin(); way != ways.rend(); ++way) {
        if (const Point at = (*way)->boundsIn(nullptr).centre(); isReachable(**way, at)) {
            lastControl_ = "on the way on, " + lineageOf(**way);
            return at;
        }
    }
    for (Node* way : waysOut(game_)) {
        if (const Point at = way->boundsIn(nullptr).centre(); isReachable(*way, at)) {
            lastControl_ = "out of the window, " + lineageOf(*way);
            return at;
        }
    }
    return std::nullopt;
}

std::optional<Point> Monkey::onAControl() {
    Stage& stage = game_.driver().stage();
    const Rect screen{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
    std::vector<Node*> controls;
    visitShown(stage, [&](Node& node) {
        if (&node != &stage && node.hasListener(Node::TOUCH) && node.isTouchableOnStage()) {
            controls.push_back(&node);
        }
    });
    while (!controls.empty()) {
        std::swap(controls[random_.index(controls.size())], controls.back());
        Node& control = *controls.back();
        controls.pop_back();
        const Rect box = control.boundsIn(nullptr);
        const Point at{box.x + random_.between(0.2, 0.8) * box.width,
                       box.y + random_.between(0.2, 0.8) * box.height};
        // A control that covers the screen leads away from all the others.
        const bool passedOver = box.width > 0.9 * screen.width && !earnest && chance(0.8);
        if (!passedOver && screen.contains(at) && isHitAt(control, at)) {
            lastControl_ = fmt::format("{} at {:.0f},{:.0f}", lineageOf(control), at.x, at.y);
            return at;
        }
    }
    return std::nullopt;
}

void Monkey::helpHero(bool inRun) {
    const Help help = inRun ? mood_->help : Help::None;
    if (help != Help::None && chance(0.97)) {
        // It lasts, or no run would reach the far parts of the world.
        ++moodFrames_;
    }
    if (inRun && chance(0.0002) && !game_.gsc().hero->fsm->isStopped()) {
        // The world has too few for what follows them to be tried often.
        game_.ec().gameState->stats.grab(*game_.c().cnt->cntCollectables->getById("Jajko"));
    }
    if (help == Help::Luck) {
        guardHero();
    }
    if (help == Help::Skill && !earnest && !game_.gsc().tutorial->isLaunched()) {
        (expert_ ? *expert_ : expert_.emplace(game_)).act();
        afterInput_();
    } else if (expert_) {
        expert_->liftFinger();
        expert_.reset();
    }
}

/// Only by things that the game itself hands out: energy, the shield and power-ups.
void Monkey::guardHero() {
    GameStateContext& run = game_.gsc();
    const Content& content = *game_.c().cnt;
    if (run.hero->fsm->isStopped()) {
        return;
    }
    if (chance(0.02)) {
        run.hero->addEnergy(run.hero->tuning.heroMaxEnergy);
        run.hero->startTimedShield(static_cast<double>(game_.c().now));
    }
    if (chance(0.002)) {
        const int id = random_.pick(content.cntPowerUp->collectablePowerUps);
        if (game_.player().powerUpLevel(id) > 0) {
            run.powerUp->useCollectablePowerUp(id);
        }
    }
}

Monkey::Ending Monkey::makeMischief() {
    // The stage keeps the size that the device gave it at the start. A phone's does not change,
    // and the desktop letterboxes a window that is resized later: the windows are fitted to the
    // stage once, so no host reshapes it under them.
    const double draw = random_.next();
    if (draw < 0.27) {
        pressBack();
    } else if (draw < 0.49) {
        goToBackground();
    } else if (draw < 0.87) {
        const Millis stall = 20 + upTo(chance(0.7) ? 300 : 8000);
        note("long_frames", std::to_string(stall));
        game_.host.clock.advance(stall);
    } else if (draw < 0.96) {
        game_.host.device.online = !game_.host.device.online;
        note("network_changes");
    } else if (restarts) {
        const bool crash = chance(0.4);
        note(crash ? "crashes" : "exits");
        return crash ? Ending::Crash : Ending::Exit;
    }
    afterInput_();
    return Ending::None;
}

void Monkey::pressBack() {
    // Outside a run the key ends the application.
    const bool inGame = isAssembled(game_) && game_.c().windowsManager->hudWnd->visible();
    if (inGame || (restarts && chance(0.1))) {
        note("back_keys");
        game_.driver().back();
    }
}

void Monkey::goToBackground() {
    note("backgroundings");
    if (chance(0.5)) {
        fingers_.letGo();
    }
    backgroundFrames_ = 1 + upTo(chance(0.8) ? 20 : 6 * FRAMES_A_SECOND);
    game_.driver().setActive(false);
    if (chance(0.1)) {
        // The device sleeps.
        game_.host.clock.advance(upTo(30 * 3'600'000));
    }
}

void Monkey::recover() {
    if (backgroundFrames_ > 0 && --backgroundFrames_ == 0) {
        game_.driver().setActive(true);
        afterInput_();
    }
}

void Monkey::note(const char* deed, const std::string& details) {
    ++report_.counts[deed];
    diary_.push_back(fmt::format("  {} ms: {} {}\n", game_.host.clock.millis(), deed, details));
    if (diary_.size() > DIARY_LENGTH) {
        diary_.pop_front();
    }
}

std::string Monkey::diary() const {
    std::string lines;
    for (const std::string& line : diary_) {
        lines += line;
    }
    return lines;
}

} // namespace qv
