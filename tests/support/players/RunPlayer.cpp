/*
 * Plays a run by touches, one call of `act` before each frame. While a gesture is under way `act`
 * replays its presses and releases by `gestureFrame_`; once it is over, `think` chooses between
 * struggling, a button on the screen and a planned jump. `plan` hands what the eyes see to a fresh
 * `Planner`, and `begin` turns its answer into a start delayed by the player's own slips. `playTo`
 * repeats this until the goal, an end of the run or a long standstill.
 */
#include "support/players/RunPlayer.h"

#include "app/assets/Assets.h"
#include "app/content/RunTuning.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HudWindow.h"
#include "support/GameRig.h"
#include "support/players/Planner.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

constexpr int FRAMES_BETWEEN_THOUGHTS = 12;
/// A hero on the ground this long after a press has landed, and there is nothing left to hold.
constexpr int LANDING_FRAMES = 15;
/// What has only just come into view has not sunk in yet.
constexpr double UNREAD_EDGE = 200;
constexpr Millis STUCK_AFTER = 30'000;
/// Seven taps a second.
constexpr Gesture STRUGGLE{{{{0, 4}, {8, 12}, {16, 23}}}};

// The woman's distance, as her gauge shows it.
constexpr double WOMAN_IS_NEAR = 2500;
constexpr double WOMAN_IS_AT_HEELS = 1000;

// Shares of the energy bar.
constexpr double ENERGY_TO_SPARE = 0.75;
constexpr double ENERGY_RESERVE = 0.1;

int framesIn(Millis time) {
    // Sixty frames a second, rounded down: 50 ms are 3 frames, 150 ms are 9.
    return static_cast<int>(time * 60 / 1000);
}

} // namespace

RunPlayer::RunPlayer(GameRig& rig, const Skill& skill, std::uint64_t seed)
    : rig_(rig), skill_(skill), random_(seed), eyes_(rig, skill.missChance, ~seed) {}

HeroState& RunPlayer::hero() const {
    return *rig_.gsc().hero;
}

RunPlayer::Ending RunPlayer::playTo(int metres, const std::function<void()>& eachFrame) {
    const GameStats& stats = rig_.gsc().gameState->stats;
    const FSM& fsm = *hero().fsm;
    int furthest = stats.distance;
    int framesThere = 0;
    double nearestWoman = rig_.player().npcToHeroDistance;
    while (!fsm.isStopped() && furthest < metres && framesThere < framesIn(STUCK_AFTER)) {
        act();
        rig_.driver().advanceFrames();
        if (eachFrame) {
            eachFrame();
        }
        const double woman = rig_.player().npcToHeroDistance;
        const bool movedOn = stats.distance > furthest;
        // Either a new furthest metre or a woman nearer than before restarts the count, so waiting
        // for her to come up is not taken for being stuck.
        framesThere = movedOn || woman < nearestWoman ? 0 : framesThere + 1;
        // After progress she is measured afresh; otherwise an old close approach would hide that
        // she is closing in again.
        nearestWoman = movedOn ? woman : std::min(nearestWoman, woman);
        furthest = std::max(furthest, stats.distance);
    }
    // At the goal with the hero still running the gesture is kept, so that later calls can carry
    // on with it.
    if (fsm.isStopped() || furthest < metres) {
        liftFinger();
    }
    // How the hero was stopped comes before the distance: one caught on the very frame of reaching
    // the goal counts as caught.
    return fsm.is(FSM::CATCHING_BY_PRIM_NPC) ? Ending::Caught
           : fsm.is(FSM::TRAPPED)            ? Ending::Trapped
           : fsm.is(FSM::IN_FIRE)            ? Ending::Burnt
           : furthest < metres               ? Ending::Stuck
                                             : Ending::Goal;
}

void RunPlayer::act() {
    if (!skill_.taps || hero().fsm->isStopped()) {
        liftFinger();
        return;
    }
    if (gestureFrame_ > gesture_.lastPress() + LANDING_FRAMES && hero().isInGroundState()) {
        liftFinger();
    }
    // The order matters: the countdown runs only once the gesture is over.
    if (gestureFrame_ >= gesture_.length() && --framesUntilThought_ <= 0) {
        think();
    }
    if (gestureFrame_ >= 0 && gesture_.pressesAt(gestureFrame_)) {
        rig_.press();
        fingerDown_ = true;
    } else if (gestureFrame_ >= 0 && gesture_.releasesAt(gestureFrame_)) {
        rig_.release();
        fingerDown_ = false;
    }
    // Counted after the touches, so a gesture begun above with no delay makes its first press in
    // this same call.
    ++gestureFrame_;
}

void RunPlayer::liftFinger() {
    if (std::exchange(fingerDown_, false)) {
        rig_.release();
    }
    gesture_ = {};
}

void RunPlayer::think() {
    const FSM& fsm = *hero().fsm;
    if (fsm.currentState_isDizzy()) {
        // Read before `begin` overwrites both fields. A struggle that follows straight on another
        // starts at 0, without slip or lateness, which keeps the taps in rhythm; only the first
        // one is delayed.
        const bool keepsOn = gesture_ == STRUGGLE && gestureFrame_ == STRUGGLE.length();
        begin(STRUGGLE, 0);
        gestureFrame_ = keepsOn ? 0 : gestureFrame_;
    } else if (fsm.is(FSM::IDLE) && isLuring()) {
        // The countdown stays run out, so the next frame thinks again.
        return;
    } else if (!fsm.is(FSM::CATCHING, FSM::TORNADO, FSM::BULLET) && !fsm.isThrowingBanana() &&
               !useButtons()) {
        plan();
    }
}

/// Whether one was pressed.
bool RunPlayer::useButtons() {
    const auto tap = [this](std::string_view picture) {
        const std::vector<Node*> buttons = shownWithTexture(
            *rig_.c().windowsManager->hudWnd, rig_.c().assets->getScaledTexture(picture));
        if (!buttons.empty()) {
            const Point middle = buttons.front()->boundsIn(nullptr).centre();
            // Goes straight to the driver, leaving `gesture_` and `fingerDown_` as they are.
            rig_.driver().press(middle);
            rig_.driver().release(middle);
        }
        return !buttons.empty();
    };
    const bool needsEscape = rig_.player().npcToHeroDistance < WOMAN_IS_NEAR || wishes.ground;
    // Both change the pace, which would spoil a jump under way.
    return hero().isInGroundState() && ((needsEscape && tap(UiTexturesEnum::ESCAPE_BTN_IMG)) ||
                                        tap(UiTexturesEnum::CLOCK_BTN_IMG));
}

void RunPlayer::plan() {
    Sight& sight = eyes_.look(wishes);
    if (isLuring()) {
        // With the blocks out of sight the planner finds no reason to jump them, and the hero runs
        // up and stands.
        std::erase_if(sight.things, [](auto& thing) { return thing.kind == Sight::Kind::Block; });
    }
    const Motives present = motives();
    Planner planner(ImaginedHero(hero(), sight, present), sight.view.right() - UNREAD_EDGE,
                    wantsToFly());
    // Only the unsteadiness is passed on as slack. The lateness is added in `begin` without the
    // planner knowing.
    if (const auto plan = planner.choose(FRAMES_BETWEEN_THOUGHTS, framesIn(skill_.unsteadiness))) {
        begin(plan->gesture, plan->wait);
    } else {
        framesUntilThought_ = FRAMES_BETWEEN_THOUGHTS;
    }
}

bool RunPlayer::isLuring() const {
    return wishes.luresWoman && rig_.player().npcToHeroDistance > WOMAN_IS_AT_HEELS;
}

bool RunPlayer::wantsToFly() const {
    const double share = hero().energy / hero().tuning.heroMaxEnergy;
    const double woman = rig_.player().npcToHeroDistance;
    // A flight begun for pleasure needs more than 0.75 of the bar but goes on down to 0.1, so at a
    // share of 0.5 a flying hero stays up and a running one stays down.
    if (hero().fsm->isFlying()) {
        return share > ENERGY_RESERVE && !wishes.ground;
    }
    // With the woman near, the bar is saved up for an escape run as long as there is time.
    return wishes.flight || woman < WOMAN_IS_AT_HEELS ||
           (!wishes.ground && woman > WOMAN_IS_NEAR && share > ENERGY_TO_SPARE);
}

Motives RunPlayer::motives() const {
    const bool isSpent = hero().energy < ENERGY_RESERVE * hero().tuning.heroMaxEnergy;
    // She copies every jump, and loses a little by it.
    const bool likesJumps = wishes.jumps || rig_.player().npcToHeroDistance < WOMAN_IS_AT_HEELS;
    return {
        .jump = likesJumps ? 2 : -0.5,
        .doubleJump = wishes.doubleJumps ? 5.0 : (isSpent ? -12.0 : -4.0),
        .wingBeat = isSpent ? -12.0 : -2.0,
        .cruising = wantsToFly() ? 0.3 : 0,
    };
}

void RunPlayer::begin(const Gesture& gesture, int wait) {
    // For a draw from 0 up to, but not including, 1, an unsteadiness of 50 ms gives 0 to 3 frames.
    const int slip = static_cast<int>(random_.next() * (framesIn(skill_.unsteadiness) + 1));
    gesture_ = gesture;
    // A wait of 5, a slip of 2 and a lateness of 150 ms make -16, so the first touch falls 16
    // frames from now.
    gestureFrame_ = -(wait + slip + framesIn(skill_.lateness));
    framesUntilThought_ = 0;
}

} // namespace qv
