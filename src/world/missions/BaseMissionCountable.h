#pragma once

#include "world/missions/BaseMission.h"

namespace qv {

/// A mission that is done once a count reaches its goal.
class BaseMissionCountable : public BaseMission {
public:
    /// When progress goes through the player's record.
    enum class Persistence {
        Never,
        /// Restored and saved, unless the mission is for one run.
        CarriedOver,
        /// The same, but saved in either case.
        AlwaysSaved,
        Always,
    };

    explicit BaseMissionCountable(const Setup& setup,
                                  Persistence persistence = Persistence::CarriedOver);

    int togo() const;
    void clearForNewGame() override;

    int count = 0;
    const int countRequired;
    const bool inManyGames;

protected:
    /// Saves the new count, and completes the mission if that is enough.
    void countTo(int newCount);
    void countOne() { countTo(count + 1); }

private:
    const bool saved_;
};

} // namespace qv
