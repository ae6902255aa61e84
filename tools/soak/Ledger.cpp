/*
 * Checks the purse by working out what it should hold and complaining of any difference. Listeners
 * set in open() gather what a snapshot can't show: jabs used, a run ended, revived or replaced,
 * the hero held. Each balance() takes a new snapshot, prices its differences from the last one,
 * matches what remains against the known kinds of income, and then makes the new snapshot the
 * books. leave() and writeOff() decide what the following open() compares: the debts after a clean
 * exit, only the lives after a crash.
 */
#include "soak/Ledger.h"

#include "app/content/Content.h"
#include "app/content/ContentCustomization.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "engine/Engine.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/powerups/PowerUpCollection.h"
#include "soak/Report.h"
#include "soak/Screens.h"
#include "support/GameRig.h"

#include <fmt/core.h>

#include <algorithm>

namespace qv {
namespace {

bool lists(const std::vector<std::string>& windows, std::string_view kind) {
    return std::ranges::find(windows, kind) != windows.end();
}

/// What a pick-up adds to, and an egg's reward.
struct GrabCounter {
    std::string_view name;
    int RunCounters::*count;
};

// These counters are the ones that checkPaidRun() holds still once a run is paid.
constexpr GrabCounter GRAB_COUNTERS[] = {
    {"coins", &RunCounters::coins},
    {"experience", &RunCounters::exp},
    {"eggs found", &RunCounters::eggsCollected},
    {"food", &RunCounters::foodPiecesGrabbed},
    {"items magnetized", &RunCounters::magnetizedItems},
};

} // namespace

void Ledger::open() {
    run_ = {};
    // Uses, the run and both flags belong to one launch. The books outlive it, unless writeOff()
    // has dropped them.
    jabsUsed_.clear();
    runReplaced_ = ratingOffered_ = false;
    GameStateToWndMediator& runToWindows = game_.ec().hudMediator->stateToWnd;
    runToWindows.listen(GameStateToWndMediator::POWER_UP_USED, *this, [this](int id) {
        // A snapshot shows only what is left, so priceOfJabs() needs this count to tell a jab
        // bought and used between two looks from no change at all.
        ++jabsUsed_[id];
        // A revival reopens the run: its counters may grow again, so the figures of the last
        // payment no longer bind it.
        if (game_.c().cnt->cntPowerUp->entries.at(id).name == "ressurect") {
            run_.over = false;
            run_.paid.reset();
        }
    });
    // The run has just been paid, at its end or after an egg that closed the eggs window.
    runToWindows.listen(GameStateToWndMediator::GAME_OVER, *this, [this] {
        run_.over = true;
        run_.paid = game_.ec().gameState->stats;
    });
    runToWindows.listen(GameStateToWndMediator::BLOCK_PLAYING_HUD, *this,
                        [this] { run_.caught = true; });
    runToWindows.listen(GameStateToWndMediator::UNBLOCK_PLAYING_HUD, *this,
                        [this] { run_.caught = false; });
    // Only a flag is set here. The next balance() settles the old run from the figures it noted at
    // its last look, since the game state may already be the new run's.
    game_.c().engine->listen(Engine::EVENT_INITIALIZED, *this, [this] { runReplaced_ = true; });
    run_.eggsCarried = game_.ec().gameState->stats.eggs;
    // Without books, at the first start or after a crash, there is nothing to compare with, and
    // what the save holds is taken as the starting point.
    if (!books_) {
        books_ = takeStock();
    } else {
        collectOwed();
    }
    owed_.reset();
    // Fewer lives than at the crash are accepted, more are not: if the crashed game held 1 and the
    // save gives 2, a spent or moved life has come back.
    if (const int lives = livesHeld(); livesAtCrash_ && lives > *livesAtCrash_) {
        complain_("A life is held in two places after a crash",
                  fmt::format("the save gives {}, and the game that crashed held {}", lives,
                              *livesAtCrash_));
    }
    livesAtCrash_.reset();
    opened_ = true;
}

void Ledger::writeOff() {
    livesAtCrash_.reset();
    // Lives are counted only for a game that had been opened, and the flag is cleared, so a second
    // call without an open() between them records none.
    if (std::exchange(opened_, false)) {
        livesAtCrash_ = livesHeld();
    }
    // With the books gone, the next open() starts from the save instead of demanding what the
    // crashed game had.
    books_.reset();
}

int Ledger::livesHeld() const {
    const int life = game_.c().cnt->cntPowerUp->namesToIds.at("ressurect");
    return game_.player().powerUps.getPowerUpCount(life) +
           game_.gsc().powerUp->getPowerUpCount(life);
}

void Ledger::leave() {
    opened_ = false;
    if (!books_) {
        return;
    }
    // This must come before the debt is worked out, because it may still credit the eggs of the
    // run that the exit ended.
    endCaughtRun();
    // Found eggs count only once credited: with 1 carried, 3 credited and 2 opened, the next start
    // must carry 2.
    owed_ = Owed{.eggs = run_.eggsCarried + run_.eggsCredited - run_.eggsOpened,
                 .exp = game_.player().exp};
}

/// Closing the game while the hero is held ends the run as the lapse of the offer would.
void Ledger::endCaughtRun() {
    // While the game still runs, a held hero may be revived, so the run stays open until the exit.
    if (run_.caught && !run_.over && game_.driver().runtime().hasExited()) {
        run_.over = true;
        run_.eggsCredited = run_.eggsFound;
    }
}

void Ledger::collectOwed() {
    // With nothing recorded as owed, no carried eggs are expected and the experience is not
    // checked.
    const Owed owed = owed_.value_or(Owed{});
    if (run_.eggsCarried != owed.eggs) {
        complain_("The eggs left unopened were not kept",
                  fmt::format("{} of {}", run_.eggsCarried, owed.eggs));
    }
    const Player& player = game_.player();
    // A level that was due is gained as the save is read, and a player is never below its level.
    const int expected =
        std::max(owed.exp, game_.c().cnt->cntLevelUp->level(player.levelId).reqExp);
    // If 90 was owed but the player's level requires 100, then 100 is expected.
    if (owed_ && player.exp != expected) {
        complain_("The experience was not kept", fmt::format("{} became {}", expected, player.exp));
    }
}

Ledger::Holdings Ledger::takeStock() const {
    const Player& player = game_.player();
    const Store& store = game_.c().mainModel->store;
    const ContentPowerUps& powerUps = *game_.c().cnt->cntPowerUp;
    Holdings now{.coins = player.getCoins(),
                 .level = player.levelId,
                 .slots = player.unlockedSlotsCount,
                 .likes = store.likedQuorvel + store.likedVandrelgames,
                 .eggsBroken = player.statistics.getIntValue(PlayerStatsTypes::EGGS_BROKEN),
                 .hasHadFreeTornado = player.windowHints.contains("tutorialJab1"),
                 .powerUpLevels = player.powerUpLevels,
                 .clothes = player.unlockedCustomizations};
    for (const auto& [id, entry] : powerUps.entries) {
        // Collectable power-ups are left out, so they are never priced as purchases.
        if (std::ranges::count(powerUps.collectablePowerUps, id) == 0) {
            // Both places are added together, so a jab that moves from the stock to the run
            // changes nothing.
            now.jabs[id] =
                player.powerUps.getPowerUpCount(id) + game_.gsc().powerUp->getPowerUpCount(id);
        }
    }
    return now;
}

void Ledger::balance(const std::vector<std::string>& windows) {
    Holdings now = takeStock();
    // The offer is remembered after its window has gone, until acceptIncome() sees the reward.
    ratingOffered_ = ratingOffered_ || lists(windows, "RateWindow");
    const bool eggBroken = now.eggsBroken > books_->eggsBroken;
    // Eggs broken since the last look are added before a replaced run is closed, so they count for
    // the old run.
    run_.eggsOpened += now.eggsBroken - books_->eggsBroken;
    // The figures of a run that has just been replaced are those of the last look.
    if (std::exchange(runReplaced_, false)) {
        closeRun();
        run_.eggsCarried = game_.ec().gameState->stats.eggs;
    }
    const GameStats& stats = game_.ec().gameState->stats;
    // Within one run the coins may only grow. A replaced run has been reset above, so its
    // successor starting from 0 is no fault.
    if (stats.coins < run_.coins) {
        complain_("The run's coins changed when they could not",
                  fmt::format("{} became {}", run_.coins, stats.coins));
    }
    run_.coins = stats.coins;
    run_.eggsFound = stats.eggsCollected;
    checkPaidRun(eggBroken);
    endCaughtRun();
    // Eggs found become eggs that may be sold only here, before the income is judged.
    if (run_.over) {
        run_.eggsCredited = run_.eggsFound;
    }

    // Gains and purchases that leave a trace are settled first. What the purse holds beyond this
    // must be income of a kind that acceptIncome() knows.
    const long expected = books_->coins + rewardsEarned(now) - priceOfGoods(now) -
                          priceOfJabs(now, lists(windows, "JabsInventoryWindow"));
    if (now.coins < 0 || !acceptIncome(now.coins - expected, windows)) {
        complain_("The coins do not add up", fmt::format("{} became {}, and should be {}",
                                                         books_->coins, now.coins, expected));
    }
    // The books move on even after a complaint, so one discrepancy is not reported again at each
    // later look.
    books_ = std::move(now);
}

void Ledger::checkPaidRun(bool eggOpened) {
    if (!run_.over || !run_.paid) {
        return;
    }
    const RunCounters& now = game_.ec().gameState->stats;
    for (const auto& [name, count] : GRAB_COUNTERS) {
        // A run paid at 40 coins that then shows 45 is a fault, unless an egg was broken since the
        // last look.
        if (now.*count > (*run_.paid).*count && !eggOpened) {
            complain_(
                fmt::format("A run's {} grew after it was paid", name),
                fmt::format("{} became {} with no egg opened", (*run_.paid).*count, now.*count));
        }
    }
    // The new figures become the baseline, so what an egg added is not held against the next look.
    run_.paid = now;
}

long Ledger::rewardsEarned(const Holdings& now) {
    long earned = (now.likes - books_->likes) * LIKE_BONUS;
    // Going from level 3 to 5 earns the rewards of levels 4 and 5.
    for (int level = books_->level + 1; level <= now.level; ++level) {
        earned += game_.c().cnt->cntLevelUp->level(level).coinReward;
        ++report_.counts["levels_gained"];
    }
    return earned;
}

long Ledger::priceOfGoods(const Holdings& now) {
    const Content& content = *game_.c().cnt;
    long price = 0;
    // The price is indexed by the count held before each purchase: going from 1 slot to 3 costs
    // entries 1 and 2.
    for (int slot = books_->slots; slot < now.slots; ++slot) {
        price += game_.c().defaults().slotPrices.at(slot);
        ++report_.counts["bought_slots"];
    }
    for (const auto& [id, reached] : now.powerUpLevels) {
        // The first level comes free with the player's own.
        for (int level = std::max(books_->powerUpLevels[id], 1); level < reached; ++level) {
            // The cost is listed under the level being left, so a rise from 1 to 3 costs entries 1
            // and 2, and a rise from 0 to 1 costs nothing.
            price += content.cntPowerUp->entries.at(id).levelUpCost.at(level);
            ++report_.counts["bought_upgrades"];
        }
    }
    if (now.clothes != books_->clothes) {
        for (const CustomizationEntry& item : content.cntCustomizations->customizations) {
            if (now.clothes.contains(item.name) && !books_->clothes.contains(item.name)) {
                price += item.cost;
                ++report_.counts["bought_clothes"];
            }
        }
    }
    return price;
}

/// A jab that has appeared, and came neither from an egg nor as the gift, must have been bought.
long Ledger::priceOfJabs(const Holdings& now, bool shopping) {
    long price = 0;
    for (const auto& [id, held] : now.jabs) {
        const PowerUpEntry& jab = game_.c().cnt->cntPowerUp->entries.at(id);
        const bool isLife = jab.name == "ressurect";
        const bool gift =
            jab.name == "tornado" && now.hasHadFreeTornado && !books_->hasHadFreeTornado;
        const int used = std::exchange(jabsUsed_[id], 0);
        // Uses are added back: 2 held before, 1 used and 3 held now means 2 gained. The free
        // tornado is taken off, as it has no price.
        const int gained = held - books_->jabs[id] + used - (gift ? 1 : 0);
        if (gained > 0 && now.eggsBroken > books_->eggsBroken) {
            report_.counts["jabs_won"] += gained;
        } else if (gained > 0 && isLife) {
            // Lives are priced by how many this run has used before, and the last price holds from
            // then on: with three prices, the fourth life costs the third.
            price += gained * jab.cost.at(std::min(run_.livesUsed, jab.cost.size() - 1));
            report_.counts["bought_lives"] += gained;
        } else if (gained > 0 && shopping) {
            price += gained * jab.cost.at(0);
            report_.counts["bought_jabs"] += gained;
        } else if (gained != 0) {
            // This catches a jab that vanished without being used, as well as one gained with no
            // egg broken and no shop open.
            complain_("The jabs do not add up", fmt::format("{:+} {}", gained, jab.name));
        }
        // Counted after pricing, so a life bought and used between two looks is still charged at
        // the price before its own use.
        run_.livesUsed += isLife ? used : 0;
        report_.counts["jabs_used"] += used;
    }
    return price;
}

/// Some income leaves no goods to show for it. Each kind has one amount, and comes only when due.
/// Some income leaves no goods to show for it. Each kind has one amount, and comes only when due.
bool Ledger::acceptIncome(long amount, const std::vector<std::string>& windows) {
    // The whole amount must match a single kind of income. Sums of several kinds are not tried.
    if (amount == 0) {
        return true;
    }
    // Only the unpaid part is due: after 100 of 100 coins are paid, an egg that raises the run to
    // 120 makes 20 acceptable.
    if (run_.over && amount == run_.coins - run_.coinsPaid) {
        run_.coinsPaid = run_.coins;
        report_.counts["run_coins_paid"] += amount;
    } else if (amount == game_.c().defaults().goldenEggSellValue &&
               run_.eggsOpened < run_.eggsCredited + run_.eggsCarried &&
               lists(windows, "GoldenEggsWindow")) {
        ++run_.eggsOpened;
        ++report_.counts["eggs_sold"];
    } else if (amount == RATING_REWARD && ratingOffered_) {
        // Clearing the offer makes it good for one reward, until the window is seen again.
        ratingOffered_ = false;
    } else {
        return false;
    }
    return true;
}

void Ledger::closeRun() {
    // Called before the new run's figures are read, so both checks use the old run's last known
    // totals.
    if (run_.coinsPaid != run_.coins) {
        complain_("A run's coins were never paid",
                  fmt::format("{} of {}", run_.coinsPaid, run_.coins));
    }
    if (run_.eggsOpened != run_.eggsFound + run_.eggsCarried) {
        complain_("A run's eggs were not each sold or broken once",
                  fmt::format("{} of {}", run_.eggsOpened, run_.eggsFound + run_.eggsCarried));
    }
    // The reset also clears the lives used, so life prices start again from the first for the new
    // run.
    run_ = {};
}

} // namespace qv
