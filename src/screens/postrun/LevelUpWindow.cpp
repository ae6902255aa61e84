/*
 * Plays one ceremony per level that is due. celebrateNextLevel books the whole entrance at once as
 * delayed tweens; a tap on OK then leads through the coin count and the fade-out to raiseLevel,
 * which starts the next ceremony or hides the window. The player's levelId stays at the old level
 * until raiseLevel, and nextLevel() relies on this to name the same level throughout. Tweens on
 * ceremony_ and okIntro_ belong to one ceremony, while the stretching of the digits runs across
 * all of them.
 */
#include "screens/postrun/LevelUpWindow.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/i18n/I18n.h"
#include "engine/EngineContext.h"
#include "platform/tween/Tweens.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "screens/WindowsManager.h"
#include "screens/postrun/LevelRewardBlock.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/effects/StarGlow.h"
#include "ui/labels/LabelAloneComp.h"

#include <utility>

namespace qv {

LevelUpWindow::LevelUpWindow(Context& context, EngineContext& engineContext,
                             WindowsManager& manager)
    : Window(context, engineContext, manager), coinTransfer_(c, *wndMgr.commonComponents) {
    const auto firework = add<Container>();
    // The sparks spread over other parts of the window and must not catch taps meant for the
    // button.
    firework->setTouchable(false);
    firework->setPosition(birthPoint().x, birthPoint().y);
    for (int i = 0; i < SPARK_COUNT; ++i) {
        // A deque doesn't move its elements as it grows at the end, so each spark keeps its
        // address.
        firework->addChild(sparks_.emplace_back(c).asset);
    }
    buildNumber();
    label_ = add<LabelAloneComp>(c, c.i18n->tr("LEVEL UP"));
    reward_ = add<LevelRewardBlock>(c);
    okButton_ = add<ButtonGreen>(
        c, [this] { onOk(); }, c.i18n->tr("OK"));
    okButton_->setScale(OK_SCALE);
}

void LevelUpWindow::buildNumber() {
    number_ = add<Container>();
    glow_ = number_->add<StarGlow>(c, StarGlow::Motion{.scale = GLOW_SCALE,
                                                       .turnSeconds = -4,
                                                       .turnPhase = 0.6,
                                                       .pulseFactor = 1.5,
                                                       .pulseSeconds = 1});
    glow_->setAlpha(GLOW_ALPHA);
    digits_ = number_->add<LabelBigNumbersComp>(c);

    const auto stretch = [this] {
        // Owned by the window and not by ceremony_, so the cancelling at the start of each
        // ceremony leaves these endless tweens alive. They wait paused until then.
        return c.tweens.to(*this, *digits_, STRETCH_SECONDS)
            .ease(Ease::SineInOut)
            .yoyo()
            .repeat(Tween::FOREVER)
            .paused();
    };
    stretchX_ = stretch().scaleX(by(STRETCH));
    stretchY_ = stretch().scaleY(by(STRETCH));
    // The two start at different points of the same cycle, so width and height don't swell in
    // step.
    stretchX_.seek(0.3);
    stretchY_.seek(0.8);
}

Point LevelUpWindow::birthPoint() const {
    return {stageWidth() / 2, stageHeight() * BIRTH_SHARE};
}

int LevelUpWindow::nextLevel() const {
    return c.mainModel->player.levelId + 1;
}

void LevelUpWindow::show(Callback leaveCallback) {
    leaveCallback_ = std::move(leaveCallback);
    celebrateNextLevel();
}

void LevelUpWindow::celebrateNextLevel() {
    // Clears leftovers of the previous ceremony before new tweens are booked on the same nodes.
    ceremony_.cancelCallbacks();
    prepareLevel(nextLevel());
    glow_->resume();
    stretchX_.resume();
    stretchY_.resume();

    introduceLabel();
    introduce(*number_, NUMBER_APPEARS_AT, NUMBER_MOVES_AT, NUMBER_SHIFT);
    introduce(*reward_, REWARD_APPEARS_AT, REWARD_MOVES_AT, REWARD_SHIFT);
    introduceOk();

    c.s->p(SoundsEnum::UiLevelUp);
    ec.gameState->gsc.achievements->update(AchievementTypes::ACHIEVE_X_LEVEL);
    for (StarLevelUp& spark : sparks_) {
        spark.animate(c.mainModel->player.levelId, NUMBER_APPEARS_AT);
    }
}

void LevelUpWindow::prepareLevel(int level) {
    digits_->setText(std::to_string(level));
    reward_->fillWithLevel(level);
    // Asked only after fillWithLevel, which sets the answer for this level.
    if (reward_->hasItems()) {
        c.tweens.delayedCall(ceremony_, ITEMS_REPORT_AT, [this, level] {
            ec.gameState->gsc.achievements->update(AchievementTypes::UNLOCK_POWER_UPS, level);
        });
    }
}

void LevelUpWindow::introduceLabel() {
    label_->setPosition(stageWidth() / 2, stageHeight() / 2);
    label_->setScale(0);
    label_->setAlpha(0.4);
    c.tweens.to(ceremony_, *label_, LABEL_GROWTH_SECONDS).scale(1.6).alpha(1).ease(Ease::StrongOut);
    // The move starts at 0.75, after the growth has ended at 0.6, so the two never pull at the
    // label's scale together.
    settle(*label_, LABEL_MOVES_AT).y(LABEL_MARGIN + label_->localBounds().height).scale(1.3);
}

void LevelUpWindow::introduce(Node& part, double appearsAt, double movesAt, double shift) {
    part.setPosition(birthPoint().x, birthPoint().y);
    part.setScale(0);
    part.setAlpha(0);
    c.tweens.to(ceremony_, part, MOVE_SECONDS)
        .scale(1.2)
        .alpha(1)
        .delay(appearsAt)
        .ease(Ease::StrongOut);
    settle(part, movesAt).x(by(shift)).scale(1);
}

// Returns the tween so that the caller can add where the part goes; the delay, easing and sound
// are common to all.
Tween LevelUpWindow::settle(Node& part, double at) {
    return c.tweens.to(ceremony_, part, MOVE_SECONDS)
        .delay(at)
        .ease(Ease::StrongOut)
        .onStart([this] { c.s->p(SoundsEnum::UiWindowIntro); });
}

void LevelUpWindow::introduceOk() {
    // Drops the slide and the safeguard of an earlier ceremony, which would otherwise move the
    // button at the wrong time.
    okIntro_.cancelCallbacks();
    const double shownY = stageHeight() - OK_MARGIN - okButton_->height() / 2;
    okButton_->setPosition(stageWidth() / 2, parkedOkY());
    c.tweens.to(okIntro_, *okButton_, OK_RISE_SECONDS)
        .y(shownY)
        .delay(OK_RISES_AT)
        .ease(Ease::StrongOut)
        .onStart([this] { c.s->p(SoundsEnum::UiWindowIntro, OK_RISE_VOLUME); });
    // The button is the only way on, so it must get there whatever became of its slide.
    c.tweens.delayedCall(okIntro_, OK_SAFEGUARD_AT, [this, shownY] {
        okButton_->setY(shownY);
        okButton_->setVisible(true);
        okButton_->setEnabled(true);
    });
}

// A full button height below the stage's lower edge, so that nothing of a centred button shows.
double LevelUpWindow::parkedOkY() const {
    return stageHeight() + okButton_->height();
}

void LevelUpWindow::onOk() {
    // Stays off until raiseLevel, so a second tap can't start the coin count twice.
    setTouchable(false);
    // Without this a tap during the slide would leave the safeguard pending, and it would lift the
    // button back up after its drop.
    okIntro_.cancelCallbacks();
    c.tweens.to(ceremony_, *okButton_, OK_DROP_SECONDS)
        .y(parkedOkY())
        .ease(Ease::StrongOut)
        .onComplete([this] { countReward(); });
    c.s->p(SoundsEnum::UiWindowOutro);
}

void LevelUpWindow::countReward() {
    // The level hasn't been raised yet, so nextLevel() still names the one being celebrated.
    coinTransfer_.start(
        wndMgr.receipt.coins(), c.cnt->cntLevelUp->level(nextLevel()).coinReward,
        [this](int left) { reward_->showCoins(left); }, [this] { playOutro(); });
}

void LevelUpWindow::playOutro() {
    fade(*label_, 0);
    fade(*number_, FADE_STAGGER);
    // The last fade to start is also the last to end, at 0.16 + 0.35 = 0.51 seconds, so its
    // completion stands for all three.
    fade(*reward_, 2 * FADE_STAGGER).onComplete([this] { raiseLevel(); });
}

Tween LevelUpWindow::fade(Node& part, double delay) {
    return c.tweens.to(ceremony_, part, FADE_SECONDS)
        .scale(0.2)
        .alpha(0)
        .delay(delay)
        .ease(Ease::CubicOut);
}

void LevelUpWindow::raiseLevel() {
    setTouchable(true);
    if (wndMgr.receipt.levelUpAvailable()) {
        c.mainModel->player.levelUp();
    }
    // Asked again because the level has just changed. With two levels due at level 4, the first
    // pass raises the player to 5 and starts over, the second raises to 6 and hides the window.
    if (wndMgr.receipt.levelUpAvailable()) {
        c.tweens.delayedCall(ceremony_, CEREMONY_GAP, [this] { celebrateNextLevel(); });
    } else {
        c.tweens.delayedCall(ceremony_, CEREMONY_GAP, [this] { hide(); });
    }
}

void LevelUpWindow::hide() {
    setVisible(false);
    setTouchable(false);
    glow_->pause();
    stretchX_.pause();
    stretchY_.pause();
    // The callback is cleared before it runs, so it is called once at most, and one that shows
    // this window again can set a new callback without losing it.
    if (const Callback leave = std::exchange(leaveCallback_, nullptr)) {
        leave();
    } else {
        wndMgr.checkBlurBlendOnBack();
    }
}

} // namespace qv
