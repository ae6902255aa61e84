/*
 * Builds the board that closes the tutorial and freezes the run behind it. show() slides the board
 * in and pauses the engine; the play button calls hide(), and once the board has slid out,
 * releaseRun() leaves the window and lets the run go on.
 */
#include "screens/hud/TutorialFinishedWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/assets/Font.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"
#include "engine/Engine.h"
#include "platform/text/TextField.h"
#include "screens/WindowsManager.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

// pulse_ needs its button at construction, so addPlayButton() runs in the initialiser list, after
// the base has set up the board and before the labels are added.
TutorialFinishedWindow::TutorialFinishedWindow(Context& context, EngineContext& engineContext,
                                               WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, LOOK), pulse_(c, *addPlayButton()) {
    const auto greeting = addOnBoard<LabelAloneComp>({0.5, GREETING_SHARE}, {0, GREETING_DROP}, c,
                                                     c.i18n->tr("CONGRATULATIONS!"));
    greeting->setScale(GREETING_SCALE);
    greeting->textfield->setColor(Font::COLOR_GOLDEN_YELLOW);
    addOnBoard<LabelAloneComp>({0.5, MESSAGE_SHARE}, {}, c,
                               c.i18n->tr("YOU HAVE FINISHED TUTORIAL!\nNOW WE ARE READY TO GO!"))
        ->setScale(MESSAGE_SCALE);
}

std::shared_ptr<TapButton> TutorialFinishedWindow::addPlayButton() {
    auto button = addOnBoard<TapButton>(
        {1, 1}, BUTTON_OFFSET, c, [this] { hide(); }, UiTexturesEnum::PLAY_IMG);
    button->setScale(BUTTON_SCALE);
    return button;
}

void TutorialFinishedWindow::show() {
    slideIn();
    ec.engine->pause();
    c.s->p(SoundsEnum::UiEggReward);
    pulse_.play();
    c.gstats->trackEvent("ui", "window", "tutorialFinish");
}

void TutorialFinishedWindow::hide() {
    // The release waits for the slide to end, so the run stays still while the board covers it.
    slideOut([this] { releaseRun(); });
}

void TutorialFinishedWindow::releaseRun() {
    wndMgr.leaveTutorialFinished();
    // Pausing toggles, so this must never stop a run that is going.
    if (ec.engine->isPaused) {
        ec.engine->pause();
    }
    pulse_.stop();
}

} // namespace qv
