/*
 * Turns the tutorial steps reported on the state-to-window bus into hints on the screen. The intro
 * steps show a cloud of text with an arrow, which points first at the pursuer and then at the
 * gauge. The jump and fly steps show a banner and a tapping finger after a delay. A step clears or
 * reuses what the one before it put up, and the end of the run or a newly initialised engine
 * clears everything.
 */
#include "screens/hud/TutorialHud.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "app/layouts/LayoutsManager.h"
#include "engine/Engine.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/pursuers/NpcCollection.h"
#include "screens/hud/PlankBanner.h"
#include "screens/hud/TappingFinger.h"
#include "ui/UiTexturesEnum.h"
#include "ui/effects/AnimatedArrow.h"
#include "ui/labels/LabelAloneComp.h"
#include "view/WorldView.h"
#include "view/characters/NpcSubLayer.h"
#include "view/layers/GroundLayer.h"

#include <algorithm>

namespace qv {
namespace {

constexpr PlankBanner::Style INSTRUCTION_STYLE{.color = Font::COLOR_LABEL_EVEN,
                                               .textScale = 1.25,
                                               .padding = {150, 50},
                                               .shownAt = 0.15,
                                               .hideSeconds = 0.6};

constexpr double ARROW_DOWN_LEFT = -90 * RADIANS_PER_DEGREE;
constexpr double ARROW_DOWN = -135 * RADIANS_PER_DEGREE;

} // namespace

TutorialHud::TutorialHud(Context& c, EngineContext& ec) : c(c), ec_(ec) {
    setTouchable(false);
    createElements();
    listenToTutorial(ec);
}

void TutorialHud::createElements() {
    const double width = c.layouts->stageWidth();
    const double height = c.layouts->stageHeight();
    finger_ = add<TappingFinger>(c);
    // The finger's origin is its bottom, so adding its height puts the top of the hand, not its
    // foot, at the 0.64 share of the screen.
    finger_->setPosition(FINGER_AT.x * width, FINGER_AT.y * height + finger_->fingerHeight());

    intro_ = add<Container>();
    intro_->setVisible(false);
    cloud_ = intro_->add<ImageScaled>(c, UiTexturesEnum::CLOUD_TUTORIAL_IMG);
    cloud_->setColor(Font::COLOR_LIGHT_BRONZE);
    cloud_->centrePivot();
    stepText_ = intro_->add<LabelAloneComp>(c);
    stepText_->setPosition(CLOUD_AT.x * width, CLOUD_AT.y * height);
    // Follows the label's place, so the label must be positioned first.
    cloud_->setPosition(stepText_->x(), stepText_->y() + CLOUD_DROP);
    arrow_ = intro_->add<AnimatedArrow>(c);

    banner_ = add<PlankBanner>(c, INSTRUCTION_STYLE);
}

void TutorialHud::listenToTutorial(EngineContext& ec) {
    using Bus = GameStateToWndMediator;
    Bus& bus = ec.hudMediator->stateToWnd;
    bus.on(Bus::SHOW_TUTORIAL_INTRO_1, this, &TutorialHud::introducePursuer);
    bus.on(Bus::SHOW_TUTORIAL_INTRO_2, this, &TutorialHud::introduceGauge);
    bus.on(Bus::SHOW_TUTORIAL_INTRO_3, this, &TutorialHud::endIntro);
    bus.on(Bus::SHOW_TUTORIAL_JUMP_1, this, &TutorialHud::teachJump);
    bus.on(Bus::SHOW_TUTORIAL_JUMP_2, this, &TutorialHud::teachLongJump);
    bus.on(Bus::SHOW_TUTORIAL_JUMP_3, this, &TutorialHud::teachBoxJump);
    bus.on(Bus::SHOW_TUTORIAL_JUMP_4, this, &TutorialHud::endInstruction);
    bus.on(Bus::SHOW_TUTORIAL_FLY_1, this, &TutorialHud::teachFlying);
    bus.on(Bus::SHOW_TUTORIAL_FLY_2, this, &TutorialHud::endInstruction);
    bus.on(Bus::GAME_OVER, this, &TutorialHud::endHints);
    // A step that was already due may still report behind the windows that follow the run.
    ec.engine->on(Engine::EVENT_INITIALIZED, this, &TutorialHud::endHints);
}

void TutorialHud::introducePursuer() {
    showCloud(c.i18n->tr("THIS IS EVIL LADY. \nSHE WILL CHASE YOU\nTRY TO ESCAPE!"));
    arrow_->setRotation(ARROW_DOWN_LEFT);
    // Placed once at once, so that the arrow does not wait at an old place until the first frame
    // event.
    pointAtPursuer();
    arrow_->startCrossAnimation();
    // The camera is still settling on her.
    on(ENTER_FRAME, this, &TutorialHud::pointAtPursuer);
}

void TutorialHud::pointAtPursuer() {
    // Her box, not her drawing, so that the arrow does not jig with her arms.
    const CharacterState& woman = *ec_.gameState->gsc.npcs->primaryNpc;
    // The woman's box is in the coordinates of her layer; the matrix carries its top right corner
    // into those of intro_, where the arrow lives.
    const Point head = ec_.worldView->ground->npcSubLayer->matrixTo(intro_.get())
                           .apply(Point{woman.x + woman.sizeX, woman.y});
    // The arrow takes the place above her head unless that would run into the cloud. With the
    // cloud's left edge at 500 and an arrow 100 wide, the limit is 500 - 100 - 30 = 370; a head at
    // 450 asks for 410, so 370 wins, while a head at 300 gets its 260.
    const double besideCloud = cloud_->bounds().left() - arrow_->width() - ARROW_GAP;
    arrow_->setPosition(std::min(besideCloud, head.x + PURSUER_GAP.x), head.y - PURSUER_GAP.y);
}

void TutorialHud::introduceGauge() {
    // Must stop before the arrow is placed, or the next frame would pull it back to the pursuer.
    off(ENTER_FRAME, this, &TutorialHud::pointAtPursuer);
    showCloud(c.i18n->tr("THIS BAR SHOWS YOU\nHOW FAR AWAY SHE IS."));
    arrow_->setRotation(ARROW_DOWN);
    // Reads the cloud's edge, which showCloud() has just changed to fit the new text.
    arrow_->setPosition(cloud_->bounds().left(), GAUGE_ARROW_AT * c.layouts->stageHeight());
    arrow_->startVerticalAnimation();
}

void TutorialHud::teachJump() {
    endIntro();
    startInstruction(HINT_DELAY, c.i18n->tr("JUMP AND GRAB COINS"), TappingFinger::QUICK_PRESS);
}

void TutorialHud::teachLongJump() {
    endInstruction();
    startInstruction(HINT_DELAY, c.i18n->tr("TAP AND HOLD TO GRAB COINS"),
                     TappingFinger::LONG_PRESS);
}

void TutorialHud::teachBoxJump() {
    // Clears the intro as well as the last instruction, then waits 5500 rather than the usual 1000
    // before the new hint.
    endHints();
    startInstruction(BOX_HINT_DELAY, c.i18n->tr("JUMP OVER WOODEN BOX"),
                     TappingFinger::QUICK_PRESS);
}

void TutorialHud::teachFlying() {
    endInstruction();
    startInstruction(HINT_DELAY, c.i18n->tr("TAP TO FLY UP"), TappingFinger::QUICK_PRESS);
    // Counted from this step, not from the banner: the hint appears at 1000 and goes at 4000, so
    // it stands for about 3000 unless the next step ends it sooner. It shares instruction_ with
    // the start timer, so ending the instruction cancels both.
    c.timers.after(instruction_, FLY_HINT_END, [this] { endInstruction(); });
}

void TutorialHud::showCloud(const std::string& text) {
    intro_->setVisible(true);
    stepText_->setText(text);
    // Measured after the text is set, since the cloud is sized to it. Text 300 wide gives a cloud
    // of 440, which is 70 to spare on either side.
    const Rect ink = stepText_->textfield->textBounds();
    cloud_->setWidth(ink.width + CLOUD_PADDING);
    cloud_->setHeight(ink.height + CLOUD_PADDING);
}

void TutorialHud::endIntro() {
    off(ENTER_FRAME, this, &TutorialHud::pointAtPursuer);
    intro_->setVisible(false);
    arrow_->resetAnimations();
}

void TutorialHud::startInstruction(Millis delay, std::string text, Millis pressTime) {
    // The text is moved into the callback, which outlives this call. Nothing here clears an
    // earlier instruction, so callers do that first.
    c.timers.after(instruction_, delay, [this, text = std::move(text), pressTime] {
        banner_->show(text);
        finger_->start(pressTime);
    });
}

void TutorialHud::endInstruction() {
    // Drops a start that is still waiting; otherwise the banner and finger would come up after
    // their step is over.
    instruction_.cancelCallbacks();
    finger_->stop();
    banner_->hide();
}

void TutorialHud::endHints() {
    endIntro();
    endInstruction();
}

} // namespace qv
