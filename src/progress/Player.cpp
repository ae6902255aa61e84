/*
 * Applies the rules for coins, experience and levels to the player's fields, taking requirements,
 * rewards and unlocks from the level table. Experience alone changes no level: `levelUp` takes a
 * single step, which pays, unlocks and saves, and `levelUpAvailable` tells when one is due. After
 * a load, `afterLoad` makes up the steps that are due and then adds the obstacles and jabs that
 * the table grants the level but the save lacks. `levelUp` saves through the main model, so the
 * context must already hold one.
 */
#include "progress/Player.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "progress/MainModel.h"

#include <algorithm>

namespace qv {

Player::Player(Context& context) : statistics(context), c(context) {}

void Player::addCoins(int amount) {
    coins_ = saturatedSum(coins_, amount);
    dispatch(EVENT_COINS_ADDED);
    // Counted between the two events, so that listeners to `EVENT_COINS_EARNED` find the new
    // total, while those to `EVENT_COINS_ADDED` still find the old one.
    statistics.incrementIntValue(PlayerStatsTypes::COINS_COLL_TOTAL, amount);
    dispatch(EVENT_COINS_EARNED);
}

void Player::delCoins(int amount) {
    if (amount > getCoins()) {
        Console::logError("Tried to delete more coins than player has!", amount, getCoins());
        coins_ = 0;
        return;
    }
    coins_ -= amount;
    dispatch(EVENT_COINS_ADDED);
    statistics.incrementIntValue(PlayerStatsTypes::COINS_SPENT, amount);
}

void Player::addExp(int amount) {
    exp = saturatedSum(exp, amount);
}

bool Player::isAtLastLevel() const {
    return levelId >= c.cnt->cntLevelUp->count();
}

int Player::nextLevelExp() const {
    return c.cnt->cntLevelUp->level(levelId + 1).reqExp;
}

bool Player::levelUpAvailable(int experience) const {
    return !isAtLastLevel() && nextLevelExp() <= experience;
}

void Player::levelUp() {
    if (isAtLastLevel()) {
        return;
    }
    // The level is raised first because the reward and the unlocks below are looked up by it. A
    // level below 1 counts as 1, so 0 leads to 2.
    levelId = std::max(levelId, 1) + 1;
    addCoins(c.cnt->cntLevelUp->level(levelId).coinReward);
    unlockNewsOfLevel();
    c.gstats->trackEvent("player", "model", "levelUp", levelId);
    // Saved last, so that the file includes the reward and the unlocks.
    c.mainModel->saveManager.saveData();
}

int Player::powerUpLevel(int powerUpId) const {
    const auto found = powerUpLevels.find(powerUpId);
    return found == powerUpLevels.end() ? 0 : found->second;
}

void Player::unlockPowerUp(int powerUpId) {
    powerUpLevels[powerUpId] = 1;
}

void Player::levelUpPowerUp(int powerUpId) {
    // A locked power-up has no entry, and `operator[]` starts it at 0, so this brings it to level
    // 1.
    ++powerUpLevels[powerUpId];
    c.mainModel->saveManager.saveData();
}

bool Player::isAnyPowerUpUnlocked() const {
    return std::ranges::any_of(c.cnt->cntPowerUp->inventoryPowerups,
                               [this](int id) { return powerUpLevel(id) > 0; });
}

void Player::afterLoad() {
    while (levelUpAvailable()) {
        levelUp();
    }
    // Experience below what the present level requires is raised to it: if level 5 requires 900
    // and the save holds 700, the player goes on with 900.
    exp = std::max(exp, c.cnt->cntLevelUp->level(levelId).reqExp);
    syncWithLevel();
}

void Player::unlockNewsOfLevel() {
    const ContentLevelUp& levels = *c.cnt->cntLevelUp;
    for (const std::string& id : levels.getNewCollectables(levelId)) {
        unlockCollectable(id);
    }
    for (const std::string& name : levels.getNewObstacles(levelId)) {
        unlockedObstacles.insert(name);
        newObstacles.push_back(name);
    }
    for (const std::string& name : levels.getNewJABs(levelId)) {
        if (const auto id = jabId(name)) {
            unlockPowerUp(*id);
            newJABs.push_back(name);
        }
    }
    std::ranges::copy(levels.getNewEnemies(levelId), std::back_inserter(newEnemies));
    std::ranges::copy(levels.getNewInfoActions(levelId), std::back_inserter(newActions));
}

void Player::unlockCollectable(const std::string& id) {
    const CollectableEntry* const entry = c.cnt->cntCollectables->getById(id);
    if (!entry) {
        Console::logError("No collectable with given id in levelUp:", id, ". LevelId:", levelId);
    } else if (entry->type == CollectableType::TYPE_POWERUP) {
        unlockPowerUp(entry->powerUpId);
        newPowerUps.push_back(id);
    } else {
        newCollectables.push_back(id);
    }
}

std::optional<int> Player::jabId(const std::string& name) const {
    const PowerUpEntry* const jab = c.cnt->cntPowerUp->getByName(name);
    if (!jab) {
        Console::logError("No power-up with given name in levelUp:", name);
        return std::nullopt;
    }
    return jab->id;
}

void Player::syncWithLevel() {
    const LevelEntry& level = c.cnt->cntLevelUp->level(levelId);
    for (const std::string& name : level.obstacles) {
        // `insert` reports whether the name was absent, so an obstacle that is already unlocked is
        // not announced again.
        if (unlockedObstacles.insert(name).second) {
            newObstacles.push_back(name);
            Console::logWarning("Sync: adding new obstacle", name);
        }
    }
    for (const std::string& name : level.JABs) {
        // Only a jab at level 0 is unlocked here, since `unlockPowerUp` writes 1 and would undo
        // the upgrades of a higher one.
        if (const auto id = jabId(name); id && powerUpLevel(*id) == 0) {
            unlockPowerUp(*id);
            Console::logWarning("Sync: adding new JAB powerup", *id);
        }
    }
}

} // namespace qv
