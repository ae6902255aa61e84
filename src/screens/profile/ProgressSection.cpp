/*
 * Builds the column once and refills it on demand. The constructor appends headings, empty value
 * labels, the experience bar, a row of jabs and a row of buttons, and refresh() then writes the
 * player's current values into the parts it kept. The bar must exist before the inventory is
 * appended, because its width sets the size of that row.
 */
#include "screens/profile/ProgressSection.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "app/i18n/I18n.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "screens/profile/PowerUpSmallWidget.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/TapButton.h"
#include "ui/gauges/ExperienceBarComponent.h"
#include "ui/labels/LabelStats.h"

namespace qv {

ProgressSection::ProgressSection(Context& c) : ProfileSection(c) {
    appendHeading(c.i18n->tr("YOUR PROGRESS"), 1);
    level_ = appendLabel({}, LEVEL_SCALE, LEVEL_GAP);
    bar_ = std::make_shared<ExperienceBarComponent>(c);
    bar_->setPivot(0, 0);
    append(bar_);
    exp_ = appendLabel({}, VALUE_SCALE, BAR_GAP);
    nextLevel_ = appendLabel({}, VALUE_SCALE);
    coins_ = appendLabel({}, VALUE_SCALE);
    appendHeading(c.i18n->tr("INVENTORY"), HEADING_SCALE, INVENTORY_GAP);
    appendInventory();
    appendHeading(c.i18n->tr("ACHIEVEMENTS"), HEADING_SCALE, ACHIEVEMENTS_GAP);
    appendServiceButtons();
}

void ProgressSection::appendInventory() {
    const auto row = std::make_shared<Container>();
    for (const int id : c.cnt->cntPowerUp->inventoryPowerups) {
        // Read before the new widget joins the row, which would widen it. The first jab lands at
        // 1, and each later one starts 1 past the row's current width.
        const double left = row->width() + JAB_GAP;
        jabs_.push_back(row->add<PowerUpSmallWidget>(c, c.cnt->cntPowerUp->entries.at(id), id));
        jabs_.back()->setX(left);
    }
    // An empty row has no width to divide by, so it is appended unscaled.
    if (!jabs_.empty()) {
        row->setScale(bar_->width() * INVENTORY_WIDTH_IN_BARS / row->width());
        // Uses the width after scaling. With a bar 200 wide the row becomes 217 wide and starts at
        // -8.5.
        row->setX((bar_->width() - row->width()) / 2);
    }
    append(row);
}

void ProgressSection::appendServiceButtons() {
    const auto row = std::make_shared<Container>();
    row->add<TapButton>(
        c, [this] { openServiceScreen(&Achievements::showAchievements, "myProfile_achievements"); },
        UiTexturesEnum::ACHIEVEMENT_BUTTON);
    row->add<TapButton>(
        c, [this] { openServiceScreen(&Achievements::showLeaderBoard, "myProfile_leaderBoard"); },
        UiTexturesEnum::LEADERBOARD_BUTTON);
    double left = 0;
    for (const auto& button : row->children()) {
        button->setScale(BUTTON_SCALE);
        // Buttons are placed by their centres, and scaled first so that the width read here is the
        // final one. Two buttons 100 wide after scaling get centres at 50 and 170.
        button->setPosition(left + button->width() / 2, button->height() / 2);
        left += button->width() + BUTTON_GAP;
    }
    append(row);
}

void ProgressSection::openServiceScreen(void (Achievements::*screen)(),
                                        const char* analyticsLabel) {
    // Looked up at each tap, not when the buttons are built.
    Achievements& achievements = *c.engine->ec.gameState->gsc.achievements;
    std::invoke(screen, achievements);
    c.gstats->trackEvent("ui", "buttonTapped", analyticsLabel);
}

void ProgressSection::refresh() {
    const Player& player = c.mainModel->player;
    bar_->init(player.exp);
    level_->setText(c.i18n->tr("LEVEL %0", player.levelId));
    exp_->setText(c.i18n->tr("CURRENT EXP: %0", player.exp));
    const std::string coins = c.i18n->tr("YOUR COINS: %0", player.getCoins());
    // After the last level there is no next one to name: the coins move up into its line.
    const bool last = player.isAtLastLevel();
    nextLevel_->setText(last ? coins : c.i18n->tr("NEXT LEVEL AT: %0", player.nextLevelExp()));
    // Hidden rather than removed, since its text already stands in the line above.
    coins_->setVisible(!last);
    coins_->setText(coins);
    for (const auto& jab : jabs_) {
        jab->updateNum(player.powerUps.getPowerUpCount(jab->cntId));
    }
}

} // namespace qv
