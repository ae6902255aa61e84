#pragma once

namespace qv {

/// Everything that is counted over one run.
struct RunCounters {
    /// Whole metres from world x 0.
    int distance = 0;
    double realDistance = 0;
    int coins = 0;
    /// The golden eggs not yet opened, and all that were found.
    int eggs = 0;
    int eggsCollected = 0;
    int exp = 0;
    int foodPiecesGrabbed = 0;

    // Heights and lengths are in world pixels.
    int jumpsMade = 0;
    double jumpHighest = 0;
    int flightsMade = 0;
    double flightLongest = 0;
    double flightHighest = 0;

    int obstaclesOmited = 0;
    int trapsTriggered = 0;
    int platformsJumpedOn = 0;

    int speedUpsUsed = 0;
    int magnetUsed = 0;
    int magnetizedItems = 0;
    int enemiesCheated = 0;
    int bananasThrown = 0;
    int snacksEaten = 0;
    int twistersMade = 0;
    int granadeFired = 0;
    int doubledCoins = 0;
    int wormsEaten = 0;
    int batteriesUsed = 0;
    int slowMotionPerformed = 0;
    int secondChanceTimes = 0;

    bool operator==(const RunCounters&) const = default;
};

} // namespace qv
