/*
 * Runs three lessons in order: coins end the first, coins together with a long jump end the
 * second, and clearing a block ends the third. After init, the intro calls start, and each update
 * then checks the progress and holds the woman at a fixed distance. When the lessons end, or at
 * once if there are none, she is set free to chase.
 */
#include "world/tutorial/TutorialPlay.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "engine/EngineContext.h"
#include "run/GameState.h"
#include "run/buses/GameStateToWndMediator.h"
#include "run/hero/HeroState.h"
#include "run/ports/HudPort.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcPrimaryState.h"

namespace qv {

void TutorialPlay::init() {
    cancelCallbacks();
    isLaunched_ = isDueForBeginner(NAME);
    lesson_ = Lesson::Jump;
    secondModuleLaid_ = false;
    savedDistance_ = 0;
}

void TutorialPlay::start() {
    if (!isLaunched_) {
        // With no lessons to end, the woman and the pause button would be withheld for good.
        startChase();
        return;
    }
    hud().showTutorialJump_1();
    // A hero at 500 and a woman at 420 give 80, and each update then puts her 80 behind him. Zero
    // stands for not held, so she would stay free if both were at the same x.
    savedDistance_ = gsc_.hero->x - gsc_.npcs->primaryNpc->x;
}

void TutorialPlay::update() {
    if (!isLaunched_) {
        return;
    }
    // Steps run only once the player has started the run.
    claim(NAME);
    checkLesson();
    if (savedDistance_ != 0) {
        gsc_.npcs->primaryNpc->x = gsc_.hero->x - savedDistance_;
    }
}

void TutorialPlay::checkLesson() {
    const int coins = gsc_.gameState->stats.coins;
    // This lesson compares the run's whole total; coinsSave_ is first read in the next one, after
    // enterLesson has set it.
    if (lesson_ == Lesson::Jump && coins >= COINS_FOR_JUMP) {
        enterLesson(Lesson::HeldJump);
        hud().showTutorialJump_2();
    } else if (lesson_ == Lesson::HeldJump && coins - coinsSave_ >= COINS_FOR_HELD_JUMP &&
               gsc_.hero->longJump) {
        enterLesson(Lesson::Box);
        hud().showTutorialJump_3();
    }
}

void TutorialPlay::enterLesson(Lesson lesson) {
    c_.s->p(SoundsEnum::UiLevelUp);
    lesson_ = lesson;
    secondModuleLaid_ = false;
    // The held jump counts from here: if it begins with 5 coins, it ends at the first step that
    // finds at least 14 and longJump set.
    coinsSave_ = gsc_.gameState->stats.coins;
}

void TutorialPlay::jumpOverObstacle() {
    // Blocks report every hero's clearing, in any run and any lesson, so calls outside the box
    // lesson are dropped here.
    if (!isLaunched_ || lesson_ != Lesson::Box) {
        return;
    }
    c_.s->p(SoundsEnum::UiLevelUp);
    hud().showTutorialJump_4();
    // Ends the updates, so the woman is no longer placed by the hero's position.
    isLaunched_ = false;
    startChase();
    c_.timers.after(*this, FINISHED_WINDOW_DELAY, [this] { ec_.hudPort->enterTutorialFinished(); });
}

void TutorialPlay::startChase() {
    NpcPrimaryState& woman = *gsc_.npcs->primaryNpc;
    woman.fsm->run();
    // Lifts the endless wait that the intro may have set.
    woman.waitTimeDuration = 0;
    savedDistance_ = 0;
    hud().makePauseVisible();
}

std::string TutorialPlay::getModuleName() {
    static constexpr const char* MODULE_NAMES[][2] = {
        {"tutorial1", "tutorial11"},
        {"tutorial2", "tutorial22"},
        {"tutorial3", "tutorial33"},
    };
    // The flag flips before it is read: after init or a new lesson has cleared it, the first call
    // gives the right-hand name, such as tutorial11, and the second the left-hand one.
    secondModuleLaid_ = !secondModuleLaid_;
    // The lesson's value picks the row, so the rows must keep the order of the enum.
    return MODULE_NAMES[static_cast<int>(lesson_)][secondModuleLaid_ ? 1 : 0];
}

} // namespace qv
