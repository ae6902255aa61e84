/*
 * Reports the hero's progress to the missions and compares it with the best distance. init() turns
 * that record into a list of milestones, and notify() removes each one as the hero passes it,
 * sending the HUD the metres left to the record. The last entry is the record itself, which the
 * notice on capture and the record marker read too, so init() must run before each run.
 */
#include "run/hero/HeroMovementNotifier.h"

#include "app/Context.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "run/hero/HeroState.h"
#include "world/missions/Missions.h"

#include <array>
#include <cstdlib>

namespace qv {
namespace {

struct RecordMilestone {
    /// The shortest best distance, in metres, that has this milestone.
    int fromRecord;
    // 64 bits wide, so that record * percent cannot overflow an int for very long distances.
    std::int64_t percent;
};

// The 100 percent entry must stay last, because the record is read as the back of the list.
constexpr std::array<RecordMilestone, 6> RECORD_MILESTONES{
    {{1, 50}, {500, 75}, {1000, 85}, {5000, 90}, {10000, 95}, {1, 100}}};

} // namespace

HeroMovementNotifier::HeroMovementNotifier(Context& c, GameStateContext& gsc, EngineContext& ec)
    : c_(c), gsc_(gsc), ec_(ec) {
    ec.hudMediator->wndToState.on(WndToGameStateMediator::SHOW_HOP_WHEN_CAUGHT, this,
                                  &HeroMovementNotifier::showHopWhenCaught);
}

std::vector<int> HeroMovementNotifier::milestonesFor(int record) {
    std::vector<int> milestones;
    // A record of 1000 gives 500, 750, 850 and 1000. A record of 0 reaches no entry and gives an
    // empty list.
    for (const auto& [fromRecord, percent] : RECORD_MILESTONES) {
        if (record >= fromRecord) {
            milestones.push_back(static_cast<int>(record * percent / 100));
        }
    }
    return milestones;
}

void HeroMovementNotifier::init() {
    const auto& statistics = c_.mainModel->player.statistics;
    notifyHops_ = milestonesFor(statistics.getIntValue(PlayerStatsTypes::RUN_BEST_DIST));
    hasPlacedRecordImage_ = false;
}

void HeroMovementNotifier::notify() {
    for (const auto type : {MissionTypes::HERO_RUN_FOR, MissionTypes::HERO_SLIDE_FOR,
                            MissionTypes::HERO_DOUBLE_JUMP_FOR, MissionTypes::HERO_JUMP_FOR}) {
        gsc_.missions->dispatch(type, *gsc_.hero);
    }

    // Records below 250 metres bring no banners. The distance must exceed the milestone, not just
    // reach it.
    if (notifyHops_.empty() || notifyHops_.back() < MIN_RECORD_FOR_BANNERS ||
        distance() <= notifyHops_.front()) {
        return;
    }
    // Measured from the milestone, not from the hero: passing 750 on the way to 1000 reports 250,
    // and passing the record reports 0. One milestone at most is handled in each call.
    const int metresToGo = notifyHops_.back() - notifyHops_.front();
    notifyHops_.erase(notifyHops_.begin());
    ec_.hudMediator->stateToWnd.hopNotify(metresToGo);
}

void HeroMovementNotifier::showHopWhenCaught() {
    // The list is empty if there is no record or the hero has beaten it, and 0 is sent.
    const int metresToGo = notifyHops_.empty() ? 0 : notifyHops_.back() - distance();
    ec_.hudMediator->stateToWnd.hopNotifyWhenCaught(metresToGo);
}

bool HeroMovementNotifier::isRecordNearby() {
    if (hasPlacedRecordImage_ || notifyHops_.empty()) {
        return false;
    }
    // With a record of 1000 this first holds at 986 metres. The stored result makes later calls
    // return false until init().
    hasPlacedRecordImage_ = std::abs(distance() - notifyHops_.back()) < RECORD_MARKER_RANGE;
    return hasPlacedRecordImage_;
}

int HeroMovementNotifier::distance() const {
    return gsc_.gameState->stats.distance;
}

} // namespace qv
