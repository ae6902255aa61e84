/*
 * Turns the hero's distance into mission progress. Run and slide missions measure from step to
 * step, while jump missions set a mark at take-off and count at the first step outside the jump's
 * states. Both keep fractions of a metre between stretches, which the flight mission does not; the
 * area mission only compares.
 */
#include "world/missions/DistanceMissions.h"

#include "app/content/MissionEntry.h"
#include "platform/core/Numbers.h"
#include "run/CharacterState.h"
#include "run/GameState.h"

namespace qv {

void BaseMissionDistance::clearForNewGame() {
    BaseMissionCountable::clearForNewGame();
    // The exact sum must go back along with the count, or the next stretch would bring the old
    // metres back.
    if (!inManyGames) {
        countReal_ = 0;
    }
}

double BaseMissionDistance::distance() const {
    return gsc_.gameState->stats.realDistance;
}

// Leaves the mark where it is, so callers must move or clear it, or the stretch counts twice. A
// sum of 4.6 and a stretch of 0.7 make 5.3, a count of 5.
void BaseMissionDistance::countFromMark() {
    countReal_ += distance() - lastVal_;
    countTo(truncate(std::floor(countReal_)));
}

void BaseMissionDistance::countStep(bool counts) {
    if (lastVal_ != NO_MARK) {
        if (counts) {
            countFromMark();
        } else {
            // A count restored at its goal completes whatever the hero is doing.
            countTo(count);
        }
    }
    // Moves on uncounted steps too, so their ground is not added to the next counted one.
    lastVal_ = distance();
}

void MissionHeroRunFor::doAction(const MissionPayload& payload) {
    countStep(payload.hero->fsm->is(FSM::RUNNING, FSM::SUPER_RUNNING, FSM::ESCAPE_RUN));
}

void MissionHeroSlideFor::doAction(const MissionPayload& payload) {
    countStep(payload.hero->fsm->is(FSM::SLIDING));
}

void MissionHeroJumpFor::doAction(const MissionPayload& payload) {
    const FSM& fsm = *payload.hero->fsm;
    if (lastVal_ == NO_MARK) {
        if (fsm.is(FSM::JUMPING)) {
            // A take-off at 12.7 is marked as 12, so a landing at 20.3 adds 8.3.
            lastVal_ = std::trunc(distance());
        }
    } else if (!fsm.is(FSM::JUMPING, FSM::DOUBLE_JUMPING, FSM::FALLING)) {
        countFromMark();
        clearMarks();
    }
}

void MissionHeroDoubleJumpFor::clearMarks() {
    BaseMissionDistance::clearMarks();
    wasDouble_ = false;
}

void MissionHeroDoubleJumpFor::doAction(const MissionPayload& payload) {
    const FSM& fsm = *payload.hero->fsm;
    if (lastVal_ == NO_MARK) {
        if (fsm.is(FSM::JUMPING)) {
            lastVal_ = distance();
        }
    } else if (fsm.is(FSM::DOUBLE_JUMPING)) {
        wasDouble_ = true;
    } else if (!fsm.is(FSM::JUMPING, FSM::FALLING)) {
        // A jump that never became a double one is dropped uncounted.
        if (wasDouble_) {
            countFromMark();
        }
        clearMarks();
    }
}

void MissionHeroFlyFor::doAction(const MissionPayload& payload) {
    // Each report is rounded down alone: two glides of 3.6 metres add 3 + 3 = 6, not 7.
    const double metres = payload.number / gsc_.gameState->stats.PIXELS_TO_METERES;
    countTo(count + truncate(std::floor(metres)));
}

void MissionFinishGameInArea::doAction(const MissionPayload& /*payload*/) {
    const int distance = gsc_.gameState->stats.distance;
    // Both ends belong to the range, and an entry lacking either never completes.
    if (entry.Begin && entry.End && *entry.Begin <= distance && distance <= *entry.End) {
        removeSelf();
    }
}

} // namespace qv
