#pragma once

#include "world/missions/BaseMissionCountable.h"

namespace qv {

/// Adds up stretches of the hero's way. Only the whole metres are shown and saved.
class BaseMissionDistance : public BaseMissionCountable {
public:
    explicit BaseMissionDistance(const Setup& setup)
        : BaseMissionCountable(setup), countReal_(count) {}

    void clearForNewGame() override;
    void clearMarks() override { lastVal_ = NO_MARK; }

protected:
    static constexpr double NO_MARK = 0;

    /// Metres into the run.
    double distance() const;
    /// Counts the stretch from the mark to here.
    void countFromMark();
    /// Counts the stretch since the last step if `counts`, and moves the mark here.
    void countStep(bool counts);

    /// Where the stretch being measured began, in metres.
    double lastVal_ = NO_MARK;

private:
    double countReal_;
};

/// Metres covered on foot.
class MissionHeroRunFor final : public BaseMissionDistance {
public:
    using BaseMissionDistance::BaseMissionDistance;

private:
    void doAction(const MissionPayload& payload) override;
};

class MissionHeroSlideFor final : public BaseMissionDistance {
public:
    using BaseMissionDistance::BaseMissionDistance;

private:
    void doAction(const MissionPayload& payload) override;
};

/// Metres of jumps, each measured from the whole metre before it began.
class MissionHeroJumpFor final : public BaseMissionDistance {
public:
    using BaseMissionDistance::BaseMissionDistance;

private:
    void doAction(const MissionPayload& payload) override;
};

/// Metres of the jumps that became double jumps, first half included.
class MissionHeroDoubleJumpFor final : public BaseMissionDistance {
public:
    using BaseMissionDistance::BaseMissionDistance;

    void clearMarks() override;

private:
    void doAction(const MissionPayload& payload) override;

    bool wasDouble_ = false;
};

/// The whole metres of each glide, counted at its landing.
class MissionHeroFlyFor final : public BaseMissionCountable {
public:
    using BaseMissionCountable::BaseMissionCountable;

private:
    void doAction(const MissionPayload& payload) override;
};

/// Is done when a run is stopped within the entry's range of metres.
class MissionFinishGameInArea final : public BaseMission {
public:
    using BaseMission::BaseMission;

private:
    void doAction(const MissionPayload& payload) override;
};

} // namespace qv
