#include "view/Camera.h"

#include "app/Context.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/EngineContext.h"
#include "platform/core/Numbers.h"
#include "run/GameState.h"
#include "run/Physics.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"
#include "view/WorldView.h"
#include "world/ground/Blocks.h"

#include <algorithm>

namespace qv {
namespace {

// The start view opens wide and high, and slowly closes in on the hero.
constexpr double START_ZOOM = 0.45;
constexpr double START_ZOOM_TARGET = 1.5;
constexpr double START_LIFT = 1000;
constexpr double START_EASING_MOD = 0.03;

// The start view stands with its left edge this far left of the hero's place, where the woman
// holds it, so that she stands whole near the left edge at every shape, left of the label in the
// middle. It closes in no further than to show this much of the world across, which on a screen
// narrower than 16:9 leaves her room beside the label.
constexpr double START_FRAME_LEFT = 130;
constexpr double START_LEAST_ACROSS = 1820;
constexpr double START_TARGET_TOP = 900;

// Where the target stands in the run view: in stage widths from the left, and units from the top.
constexpr double RUN_TARGET_LEFT = 0.16875;
constexpr double RUN_TARGET_TOP = 1300;

constexpr double LOOK_AHEAD = 925;
constexpr double FOCUS_EASING = 0.05;
constexpr double MAX_FOCUS_FRAME_UNITS = 10;
constexpr double MAX_FOCUS_BELOW_FOOT = 650;
constexpr double MAX_FOCUS_ABOVE_FOOT = 100;
// Ground that lies deeper than the view may follow zooms out instead, fully at this much more.
constexpr double DROP_ZOOM_SPAN = 800;
constexpr double DROP_ZOOM_DEPTH = 0.45;

constexpr double SPEED_UP_ZOOM_DEPTH = 0.2;
constexpr double SPEED_UP_LIFT = 100;
constexpr double CATCHER_MARGIN = 300;
/// The share of the way to a new pace covered in one frame unit.
constexpr double PACE_EASING = 0.015;

} // namespace

Camera::Camera(Context& c, EngineContext& ec)
    : c_(c), ec_(ec), gsc_(ec.gameState->gsc), hero_(*gsc_.hero) {}

void Camera::init() {
    camTarget_ = {};
    rect_.x = rect_.y = 0;
    switchMode(MODE_GAME_START);
}

void Camera::switchMode(Mode next) {
    if (next == mode) {
        return;
    }
    if (next == MODE_GAME_START) {
        enterStartView();
    } else {
        enterRunView();
    }
    mode = next;
}

void Camera::enterStartView() {
    camTargetMod_ = {-START_FRAME_LEFT, -START_TARGET_TOP};
    rect_.y -= START_LIFT;
    ec_.worldView->scrollTo(0, START_LIFT);
    pace_ = {.scaleMod = std::min(START_ZOOM_TARGET, c_.layouts->stageWidth() / START_LEAST_ACROSS),
             .easingModX = START_EASING_MOD,
             .easingModY = START_EASING_MOD,
             .easingModScale = START_EASING_MOD * EASING / EASING_SCALE};
    scaleSkew_ = START_ZOOM;
    ec_.worldView->adjustScale(scaleSkew_);
}

void Camera::enterRunView() {
    // The pace stays that of the start view and eases from there, for a smooth hand-over.
    camPrevGroundTargetY_ = heroFootY();
    setTarget();
    camTargetMod_ = {-RUN_TARGET_LEFT * c_.layouts->stageWidth(), -RUN_TARGET_TOP};
}

void Camera::update(int steps) {
    const Point before{rect_.x, rect_.y};
    for (int step = 0; step < steps; ++step) {
        rect_.x += (camTarget_.x + camTargetMod_.x - rect_.x) * EASING * pace_.easingModX;
        rect_.y += (camTarget_.y + camTargetMod_.y - rect_.y) * EASING * pace_.easingModY;
        scaleSkew_ += (pace_.scaleMod - scaleSkew_) * EASING_SCALE * pace_.easingModScale;
    }
    if (mode == MODE_GAME_START) {
        keepToStartGround();
    }
    WorldView& view = *ec_.worldView;
    view.scrollTo(before.x - rect_.x, before.y - rect_.y);
    view.adjustScale(scaleSkew_);
    view.updateClipBounds();
}

void Camera::keepToStartGround() {
    // Beyond the start ground lies the run: its items, obstacles and signs, which have no place on
    // the title scene. The view stands by the woman and zooms in on her from there; however wide
    // the screen, it opens no wider than to end within the start ground.
    const Blocks::Span& ground = gsc_.blocks->startGround();
    rect_.x = std::max(ground.left, hero_.x - START_FRAME_LEFT);
    const double room = ground.right - rect_.x;
    if (room > 0) {
        scaleSkew_ = std::max(scaleSkew_, c_.layouts->stageWidth() / room);
    }
    // Held that close, the view would still be high above her: her feet stand no lower on the
    // screen than where the view settles.
    rect_.y = std::max(rect_.y, heroFootY() - START_TARGET_TOP * START_ZOOM_TARGET / scaleSkew_);
}

void Camera::setTarget(double animSeconds) {
    if (mode == MODE_GAME_START) {
        camTarget_ = {hero_.x, heroFootY()};
        return;
    }
    if (hero_.fsm->isFlying()) {
        camTarget_ = {hero_.x, hero_.getSimpleCollisionPointY()};
        targetPace_ = {.scaleMod = 0.65, .easingModX = 1, .easingModY = 0.7, .easingModScale = 0.8};
    } else if (hero_.fsm->is(FSM::CATCHING_BY_PRIM_NPC)) {
        const CharacterState& catcher = *gsc_.npcs->primaryNpc;
        camTarget_ = {catcher.x - CATCHER_MARGIN, catcher.downPoints.front().y};
    } else {
        aimAlongGround(animSeconds);
    }
    easePace(animSeconds);
}

void Camera::aimAlongGround(double animSeconds) {
    moveGroundFocus(animSeconds);
    const double foot = heroFootY();
    const double y =
        std::clamp(camPrevGroundTargetY_, foot - MAX_FOCUS_ABOVE_FOOT, foot + MAX_FOCUS_BELOW_FOOT);
    const double drop = std::clamp((camPrevGroundTargetY_ - y) / DROP_ZOOM_SPAN, 0.0, 1.0);
    const double speedUp = gsc_.physics->time_divide;
    const double zoom =
        (1 - DROP_ZOOM_DEPTH * drop) * (1 - SPEED_UP_ZOOM_DEPTH * (1 - 1 / speedUp));

    camTarget_ = {hero_.x, y - (speedUp - 1) * SPEED_UP_LIFT};
    targetPace_ = {.scaleMod = zoom, .easingModX = 1, .easingModY = 0.8, .easingModScale = 1.3};
}

void Camera::moveGroundFocus(double animSeconds) {
    const double ground = gsc_.blocks->getGroundLevelForX(hero_.x + LOOK_AHEAD, false);
    if (std::isnan(ground)) {
        return;
    }
    const double step = std::clamp((ground - camPrevGroundTargetY_) * FOCUS_EASING,
                                   -CAM_GROUND_FOCUS_DIFF_STEP, CAM_GROUND_FOCUS_DIFF_STEP);
    camPrevGroundTargetY_ +=
        step * truncate(std::min(MAX_FOCUS_FRAME_UNITS, animSeconds / FRAME_UNIT));
}

void Camera::easePace(double animSeconds) {
    // Uncapped, a long frame would overshoot, and could even turn the zoom negative.
    const double share = std::min(1.0, PACE_EASING * animSeconds / FRAME_UNIT);
    for (const auto value :
         {&Pace::scaleMod, &Pace::easingModX, &Pace::easingModY, &Pace::easingModScale}) {
        pace_.*value += (targetPace_.*value - pace_.*value) * share;
    }
}

const Rect& Camera::getVisibleArea() {
    rect_.width = c_.layouts->stageWidth() / scaleSkew_;
    rect_.height = c_.layouts->stageHeight() / scaleSkew_;
    return rect_;
}

void Camera::directMove(double dx, double dy) {
    camTargetMod_.x += dx;
    camTargetMod_.y += dy;
}

double Camera::heroFootY() const {
    return hero_.downPoints.front().y;
}

} // namespace qv
