/*
 * Builds the column from the top down: append puts each line below whatever the block already
 * holds, so the order of the calls is the order on screen. The coin line is made once and put back
 * on each fill, which lets showCoins change the amount later without a rebuild, while headings and
 * icons are made anew.
 */
#include "screens/postrun/LevelRewardBlock.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentObstacles.h"
#include "app/i18n/I18n.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/TapButton2.h"
#include "ui/labels/LabelAloneComp.h"

#include <algorithm>

namespace qv {

LevelRewardBlock::LevelRewardBlock(Context& c) : c(c), coinLine_(std::make_shared<Container>()) {
    amount_ = coinLine_->add<LabelAloneComp>(c);
    amount_->setScale(AMOUNT_SCALE);
    coin_ = coinLine_->add<ImageScaled>(c, UiTexturesEnum::COIN_BIG);
    coin_->centrePivot();
}

void LevelRewardBlock::fillWithLevel(int level) {
    // Emptying the block also resets the bounds that append measures from; otherwise the new
    // column would start below the old one.
    removeChildren();
    appendHeading("YOUR REWARD");
    // The amount is set before the line is appended, because append takes the line's centre and
    // height from what it shows at that moment.
    showCoins(c.cnt->cntLevelUp->level(level).coinReward);
    append(coinLine_, HEADING_GAP);

    const Icons items = itemIcons(level);
    // Only items count here; a level that brings nothing but obstacles leaves this false.
    hasItems_ = !items.empty();
    appendGroup("NEW ITEM", "NEW ITEMS", items, ITEM_PITCH);
    appendGroup("NEW OBSTACLE", "NEW OBSTACLES", obstacleIcons(level), OBSTACLE_PITCH);
    // Comes last, as the column's height is known only once all the groups are in.
    centrePivot();
}

void LevelRewardBlock::showCoins(int amount) {
    amount_->setText(std::to_string(amount));
    // Centres the pair about zero, whatever the number's width. With an amount 100 wide and a coin
    // 80 wide, they go to -50 and 60; each centred on its position, they cover -100 to 0 and 20 to
    // 100.
    amount_->setX(-(coin_->width() + COIN_GAP) / 2);
    coin_->setX((amount_->width() + COIN_GAP) / 2);
}

LevelRewardBlock::Icons LevelRewardBlock::itemIcons(int level) {
    const ContentLevelUp& levels = *c.cnt->cntLevelUp;
    Icons icons;
    for (const auto& ids : {levels.getNewJABs(level), levels.getNewCollectables(level)}) {
        for (const std::string& id : ids) {
            const CollectableEntry* item = c.cnt->cntCollectables->getById(id);
            if (item == nullptr) {
                Console::logError("A level unlocks an unknown item:", id);
                continue;
            }
            const bool isPowerUp = item->type == CollectableEntry::TYPE_POWERUP;
            // A power-up is asked for at 170 * 1.7 = 289, any other item at 170.
            icons.push_back(makeIcon(c.assets->getCollectableTex(*item, true),
                                     isPowerUp ? ITEM_SIZE * POWER_UP_ENLARGEMENT : ITEM_SIZE));
        }
    }
    return icons;
}

LevelRewardBlock::Icons LevelRewardBlock::obstacleIcons(int level) {
    Icons icons;
    for (const std::string& id : c.cnt->cntLevelUp->getNewObstacles(level)) {
        if (const ObstacleEntry* obstacle = c.cnt->cntObstacles->getById(id)) {
            icons.push_back(makeIcon(c.assets->getScaledTexture(obstacle->uiAsset), OBSTACLE_SIZE));
        } else {
            Console::logError("A level unlocks an unknown obstacle:", id);
        }
    }
    return icons;
}

std::shared_ptr<Node> LevelRewardBlock::makeIcon(Texture texture, double size) {
    auto icon = std::make_shared<TapButton2>(
        c, [this] { c.s->p(SoundsEnum::UiCredits); }, std::move(texture));
    // Fits the longer side to the size and keeps the proportions: 340 by 200 at size 170 gives a
    // scale of 0.5. The 1.0 keeps an empty picture from causing a division by zero.
    icon->image->setScale(size / std::max({icon->width(), icon->height(), 1.0}));
    return icon;
}

void LevelRewardBlock::appendGroup(const char* singular, const char* plural, const Icons& icons,
                                   double pitch) {
    // Without icons the heading is dropped too.
    if (icons.empty()) {
        return;
    }
    appendHeading(icons.size() == 1 ? singular : plural);
    const auto grid = std::make_shared<Container>();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Rows fill from the left, three to a row: the fourth icon, i = 3, gets column 0 and row
        // 1, so it stands at (0, pitch).
        const std::size_t row = i / ICONS_PER_ROW;
        icons[i]->setPosition(static_cast<double>(i % ICONS_PER_ROW) * pitch,
                              static_cast<double>(row) * pitch);
        grid->addChild(icons[i]);
    }
    append(grid, HEADING_GAP);
}

void LevelRewardBlock::appendHeading(const char* text) {
    const auto heading = std::make_shared<LabelAloneComp>(c, c.i18n->tr(text));
    heading->setScale(HEADING_SCALE);
    heading->textfield->setColor(Font::COLOR_LIGHT);
    append(heading, GROUP_GAP);
}

void LevelRewardBlock::append(const std::shared_ptr<Node>& line, double gap) {
    line->centrePivot();
    line->setY(localBounds().bottom() + gap + line->height() / 2);
    addChild(line);
}

} // namespace qv
