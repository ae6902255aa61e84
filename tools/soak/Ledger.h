#pragma once

#include "platform/core/Owner.h"
#include "run/RunCounters.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qv {

class GameRig;
struct Report;

/// Keeps its own books of the player's coins and jabs. It never sees a payment: it looks at what
/// the player has gained and used, prices that from the content, and holds the purse against it.
class Ledger final : public Owner {
public:
    using Complain = std::function<void(const std::string& fault, const std::string& details)>;

    Ledger(GameRig& game, Report& report, Complain complain)
        : game_(game), report_(report), complain_(std::move(complain)) {}

    /// The game has been assembled. After a clean exit it must have all that the last one had, and
    /// all that was owed to it.
    void open();
    /// The game has ended cleanly.
    void leave();
    /// The game is about to crash: the next one may have whatever was last saved, but no life that
    /// this one has spent.
    void writeOff();
    /// Accounts for all that has changed since the last call.
    void balance(const std::vector<std::string>& windows);

private:
    static constexpr int LIKE_BONUS = 500;
    static constexpr int RATING_REWARD = 500;

    struct Holdings {
        long coins = 0;
        /// In the player's stock and in the run together, by power-up id.
        std::map<int, int> jabs;
        int level = 0;
        int slots = 0;
        int likes = 0;
        int eggsBroken = 0;
        bool hasHadFreeTornado = false;
        std::map<int, int> powerUpLevels;
        std::set<std::string, std::less<>> clothes;
    };

    /// A run's coins and eggs become the player's when it is over, and again whenever an egg opened
    /// after it adds to them. A run left before its end keeps none of those it found.
    struct RunAccount {
        int coins = 0;
        /// Of `coins`, those that the purse has received.
        int coinsPaid = 0;
        /// The run has ended, and has not been revived.
        bool over = false;
        /// The hero is held, and a second chance may still be offered. Closing the game then ends
        /// the run.
        bool caught = false;
        int eggsFound = 0;
        /// Of `eggsFound`, those found before the run was last over.
        int eggsCredited = 0;
        /// Left unopened by an earlier game, to be opened after this run.
        int eggsCarried = 0;
        int eggsOpened = 0;
        std::size_t livesUsed = 0;
        /// What it had when it was last paid, while it is over.
        std::optional<RunCounters> paid;
    };

    /// What the next start must hold beyond the books.
    struct Owed {
        int eggs = 0;
        int exp = 0;
    };

    Holdings takeStock() const;
    long rewardsEarned(const Holdings& now);
    long priceOfGoods(const Holdings& now);
    long priceOfJabs(const Holdings& now, bool shopping);
    bool acceptIncome(long amount, const std::vector<std::string>& windows);
    void endCaughtRun();
    /// Once a run is paid only an egg adds to it, and what the egg adds is paid at once.
    void checkPaidRun(bool eggOpened);
    int livesHeld() const;
    void closeRun();
    void collectOwed();

    GameRig& game_;
    Report& report_;
    Complain complain_;
    std::optional<Holdings> books_;
    RunAccount run_;
    std::optional<Owed> owed_;
    /// Of the game that crashed last, if it had been assembled.
    std::optional<int> livesAtCrash_;
    /// The game in hand has been assembled and opened, and has not ended.
    bool opened_ = false;
    std::map<int, int> jabsUsed_;
    bool runReplaced_ = false;
    bool ratingOffered_ = false;
};

} // namespace qv
