/*
 * Keeps a weighted list of egg rewards and draws from it. The list reflects the player's level and
 * power-ups at the time of initForWorld, so later unlocks count only after another call. It points
 * into the world's own rewards, which must outlive it.
 */
#include "world/items/GoldenEggShuffler.h"

#include "app/Context.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/WorldContent.h"
#include "progress/MainModel.h"

#include <algorithm>

namespace qv {

void GoldenEggShuffler::initForWorld(const WorldContent& world) {
    // Cleared first, so a world without rewards leaves nothing to draw.
    rewards_.clear();
    if (!world.eggRewards) {
        Console::logError("There's no 'eggRewards' property in worldCnt");
        return;
    }
    for (const EggReward& reward : *world.eggRewards) {
        const CollectableEntry* entry = c_.cnt->cntCollectables->getById(reward.collectableId);
        if (entry && canReceive(*entry) && reward.probPwr >= 0) {
            // Weights of 0, 3 and -1 give one, three and no entries.
            rewards_.insert(rewards_.end(), std::max(reward.probPwr, 1), &reward);
        }
    }
}

// Food depends on the level, power-ups on what the player owns; other types always pass.
bool GoldenEggShuffler::canReceive(const CollectableEntry& reward) const {
    const Player& player = c_.mainModel->player;
    if (reward.type == CollectableEntry::TYPE_FOOD) {
        const auto& allowed = c_.cnt->cntLevelUp->level(player.levelId).collectables;
        return std::ranges::find(allowed, reward.id) != allowed.end();
    }
    // The extra life needs no unlocking.
    return !reward.isPowerUpOrJab() || reward.id == "ressurect" ||
           player.powerUpLevels.contains(reward.powerUpId);
}

const EggReward* GoldenEggShuffler::drawReward() const {
    return rewards_.empty() ? nullptr : c_.random.pick(rewards_);
}

} // namespace qv
