#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Units.h"
#include "progress/MissionsPlayerState.h"
#include "progress/PlayerStatistics.h"
#include "progress/PowerUpsInventory.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv {

class Context;
class SaveReader;

/// The player's level, purse, unlocks and belongings, and the rules by which levels are gained.
class Player final : public EventDispatcher {
public:
    using Names = std::set<std::string, std::less<>>;

    /// The balance has changed, either way.
    static constexpr Event<> EVENT_COINS_ADDED{"COINS_ADDED"};
    /// Coins were gained, and the lifetime total already includes them.
    static constexpr Event<> EVENT_COINS_EARNED{"COINS_EARNED"};

    /// The jab slots that a new player has open.
    static constexpr int FIRST_SLOTS = 1;

    explicit Player(Context& context);

    /// What is saved, what can be spent and what every balance shows outside the windows after a
    /// run, which show a run's coins arriving after they are credited.
    int getCoins() const { return coins_; }
    void addCoins(int amount);
    /// Check the balance first: spending more than it holds is an error that empties it.
    void delCoins(int amount);

    /// Levels nothing up; that is for whoever asks `levelUpAvailable`.
    void addExp(int amount);

    bool isAtLastLevel() const;
    /// At the last level, the experience that this level itself required.
    int nextLevelExp() const;
    /// Whether `experience` reaches the next level.
    bool levelUpAvailable(int experience) const;
    bool levelUpAvailable() const { return levelUpAvailable(exp); }
    /// One level up: pays its reward, applies its unlocks and saves. Nothing at the last level.
    void levelUp();

    /// 0 while the power-up is locked.
    int powerUpLevel(int powerUpId) const;
    void unlockPowerUp(int powerUpId);
    /// Saves.
    void levelUpPowerUp(int powerUpId);
    /// Whether some jab is unlocked; power-ups found in the world do not count.
    bool isAnyPowerUpUnlocked() const;

    void setNpcToHeroDistance(double distance) { npcToHeroDistance = distance; }

    std::string serializeToJson() const;
    /// Every saved member takes what `data` holds, or a new player's value: nothing is kept from
    /// before.
    void deserializeFromJson(const SaveReader& data);
    /// Brings a loaded player in line with the level table. It may save, so every other record
    /// must have been read.
    void afterLoad();

    // What is saved. `startAfresh` gives each of these a new player's value.

    int exp = 0;
    int levelId = 1;
    int unlockedSlotsCount = FIRST_SLOTS;
    /// By power-up id; only unlocked ones have an entry.
    std::map<int, int> powerUpLevels;
    Names unlockedObstacles;
    /// By achievement type: a counted kind's progress, or no count for a completed flag kind.
    std::map<int, std::optional<double>> achievements;
    Names unlockedCustomizations;
    /// Asset names of what is worn.
    std::optional<std::string> hat;
    std::optional<std::string> body;
    std::optional<std::string> shoes;
    /// The tutorials already shown.
    Names tutorial;
    /// 1 for a hint that is used up; the wall-clock time while a chain of hints is running.
    std::map<std::string, Millis, std::less<>> windowHints;
    /// Golden eggs found and not yet opened; they wait for the end of the next run.
    int goldenEggs = 0;
    PowerUpsInventory powerUps;
    MissionsPlayerState missions;
    PlayerStatistics statistics;

    // The rest is not saved.

    /// The hero's lead over the primary pursuer, in world pixels.
    double npcToHeroDistance = 0;
    /// What level-ups have unlocked and no window has presented yet.
    std::vector<std::string> newCollectables;
    std::vector<std::string> newPowerUps;
    std::vector<std::string> newJABs;
    std::vector<std::string> newObstacles;
    std::vector<std::string> newEnemies;
    std::vector<std::string> newActions;

private:
    void unlockNewsOfLevel();
    void unlockCollectable(const std::string& id);
    std::optional<int> jabId(const std::string& name) const;
    void syncWithLevel();
    void startAfresh();
    void readPowerUpLevels(const SaveReader& levels);
    void readAchievements(const SaveReader& progress);

    Context& c;
    /// All the player owns, and what is saved; `startAfresh` empties it.
    int coins_ = 0;
};

} // namespace qv
