#pragma once

#include "platform/tween/Tween.h"
#include "ui/missions/MissionRow.h"

namespace qv {

class LabelAloneComp;

/// The row of a mission just completed, onto which "COMPLETED!" can be stamped.
class FinishedMissionComponent final : public MissionRow {
public:
    explicit FinishedMissionComponent(Context& c);

    using MissionRow::fillWithMission;
    /// Also takes the stamp away; one that is still falling calls back all the same.
    void fillWithMission(const BaseMission* mission) override;

    /// Darkens the row, drops the stamp on it and shakes it; then calls back.
    void completeAnimation(Callback done);
    /// Leaves the stamp where it is, and never calls back.
    void stopAnimation() { animation_.cancelCallbacks(); }

private:
    static constexpr Style STYLE{.textSize = 0.7, .iconClearance = 34, .tallItemShare = 0.9};
    static constexpr double TEXT_START_X = 202;
    static constexpr Rgb DARK_TINT = 0x333333;
    static constexpr double DARK_ALPHA = 0.9;
    static constexpr double DARKEN_DELAY = 0.3;
    static constexpr double STAMP_DELAY = 0.32;
    static constexpr double STAMP_SECONDS = 0.25;
    static constexpr double STAMP_FROM_SCALE = 5;
    static constexpr double STAMP_RISE = 30;
    static constexpr int SHAKES = 7;
    static constexpr Millis SHAKE_GAP = 20;
    static constexpr double SHAKE_REACH = 10;

    void startShaking();
    void shake();
    void placeStamp(Point offset);

    std::shared_ptr<ImageScaled> darkenLayer_;
    /// The description fades as the plank darkens, so that it does not show around the stamp.
    Tween fadeDescription_;
    std::shared_ptr<LabelAloneComp> stamp_;
    Owner animation_;
    int shakesLeft_ = 0;
    Millis lastShakeAt_ = 0;
    Callback done_;
};

} // namespace qv
