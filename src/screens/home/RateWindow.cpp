/*
 * Offers coins for a rating on a board that slides in, and pays them at most once for each rating.
 * show() checks the player's level and two saved flags, then marks the prompt as used before the
 * board appears. From there the player either closes the board or goes to rate, and both ways
 * slide it out and end in leave(). The coins stay owed in rewardOwed_ until payReward() runs, from
 * a timer or from the save before exit.
 */
#include "screens/home/RateWindow.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "progress/social/RateBox.h"
#include "run/GameState.h"
#include "screens/WindowsManager.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/labels/LabelAloneComp.h"

#include <utility>

namespace qv {

RateWindow::RateWindow(Context& context, EngineContext& engineContext, WindowsManager& manager)
    : BoardWindow(context, engineContext, manager, LOOK) {
    addOnBoard<LabelAloneComp>({0.5, OFFER_SHARE}, {}, c, c.i18n->tr("5 STARS = 500 COINS"))
        ->setScale(OFFER_SCALE);
    buildStars();
    buildRateButton();
    addCloseButton([this] { onCloseTapped(); }, 1, UiTexturesEnum::EXIT_CORNER_BTN_IMG_RED);
    // Covers an exit during the REWARD_DELAY wait, before the timer set in rate() has paid.
    c.mainModel->on(MainModel::BEFORE_EXIT_SAVE, this, &RateWindow::payReward);
}

void RateWindow::buildStars() {
    for (int i = 0; i < STAR_COUNT; ++i) {
        const auto star = add<ImageScaled>(c, UiTexturesEnum::EXP_BIG_IMG);
        star->centrePivot();
        star->setNativeScale(STAR_SCALE);
        // Counts from the middle star: with 5 stars, i = 0 to 4 gives -2, -1, 0, 1, 2, so the row
        // is centred on the board.
        const double fromMiddle = i - (STAR_COUNT - 1) / 2.0;
        placeOnBoard(*star, {0.5, STARS_SHARE}, {fromMiddle * STAR_PITCH * star->width(), 0});
    }
}

void RateWindow::buildRateButton() {
    const auto button = addOnBoard<ButtonRateUs>(
        {0.5, 1}, {}, c, [this] { onRateTapped(); }, c.i18n->tr("RATE AND GRAB 500"));
    button->image->setWidth(button->image->width() * BUTTON_STRETCH.x);
    button->image->setHeight(button->image->height() * BUTTON_STRETCH.y);
    button->putExtraTexture(UiTexturesEnum::COIN_SMALL, BUTTON_COIN_SCALE);
    button->setScale(BUTTON_SCALE);
}

void RateWindow::show() {
    if (!c.rateBox->isSupported() || !isPromptDue()) {
        return;
    }
    usePromptUp(c.mainModel->player.levelId >= LEVEL_TO_REMIND);
    slideIn();
    wndMgr.enterRateUs();
    c.gstats->trackEvent("ui", "windowShow", "rateWindow");
}

void RateWindow::hide() {
    slideOut([this] { leave(); });
}

bool RateWindow::isPromptDue() const {
    // From level 14 on only isRatingDeclined counts, so a player who closed the first prompt at
    // level 4 still gets the reminder.
    const int level = c.mainModel->player.levelId;
    const Settings& settings = c.mainModel->settings;
    return level >= LEVEL_TO_REMIND ? !settings.isRatingDeclined
                                    : level >= LEVEL_TO_RATE && !settings.isApplicationRated;
}

void RateWindow::usePromptUp(bool reminderToo) {
    c.mainModel->settings.isApplicationRated = true;
    // Assigned, not just raised: false leaves the reminder due from level 14.
    c.mainModel->settings.isRatingDeclined = reminderToo;
    c.mainModel->saveManager.saveData();
}

void RateWindow::onRateTapped() {
    // When the check fails the board stays open and no coins are owed.
    if (!checkOnline()) {
        return;
    }
    slideOut([this] { rate(); });
    c.gstats->trackEvent("rating", "clicked", "success");
}

void RateWindow::onCloseTapped() {
    if (const int level = c.mainModel->player.levelId; level >= LEVEL_TO_RATE) {
        const bool isReminder = level >= LEVEL_TO_REMIND;
        usePromptUp(isReminder);
        c.gstats->trackEvent("rating", "later", isReminder ? "remind" : "rate");
    }
    hide();
}

void RateWindow::rate() {
    usePromptUp(true);
    // Set before the rating opens, so that an exit from here on still pays.
    rewardOwed_ = true;
    c.rateBox->rate();
    ec.gameState->gsc.achievements->update(AchievementTypes::RATE_QUORVEL);
    c.timers.after(*this, REWARD_DELAY, [this] { payReward(); });
    leave();
}

// The prompts are already saved as used, so coins that went unsaved could never be earned again.
void RateWindow::payReward() {
    // Reads and clears the debt in one step, so the later of the two callers adds nothing.
    if (std::exchange(rewardOwed_, false)) {
        c.mainModel->player.addCoins(REWARD);
        c.mainModel->saveManager.saveData();
    }
}

void RateWindow::leave() {
    // The debug console shows the window without sliding it in.
    setX(0);
    wndMgr.leaveRateUs();
}

} // namespace qv
