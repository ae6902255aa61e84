#pragma once

#include "platform/display/Container.h"

#include <string_view>

namespace qv {

class Context;
class LabelAloneComp;

/// One figure of the game results: its caption, its value with a unit icon, and the record it is
/// measured against. Its position names the middle of the caption.
class ResultColumn final : public Container {
public:
    /// `recordKey` is one of `PlayerStatsTypes`.
    ResultColumn(Context& context, const std::string& caption, std::string_view icon,
                 std::string_view recordKey);

    /// Shows 0 over the record that the run is measured against.
    void reset(int record);
    int value() const { return value_; }
    void setValue(int value);

    /// Swells the value; each `settle` then takes a share of the swelling away.
    void pop();
    void settle();
    bool isSettled() const;

    /// Stores a value that beats the record, and shows the badge.
    void checkRecord();
    std::string_view recordKey() const { return recordKey_; }

private:
    static constexpr double CAPTION_SCALE = 0.7;
    static constexpr double VALUE_Y = 88;
    static constexpr double RECORD_Y = 172;
    static constexpr double ICON_HEIGHT = 80;
    static constexpr Point ICON_OFFSET{14, 4};
    static constexpr double POP_SCALE = 1.25;
    static constexpr double SWELLING_KEPT = 0.85;
    static constexpr double SETTLED_SCALE = 1.03;
    static constexpr double BADGE_SCALE = 0.4;
    static constexpr double BADGE_TILT = 0.06 * PI;
    static constexpr double BADGE_GAP = 90;

    void layOutValue();
    void placeBadge();

    Context& c;
    std::string_view recordKey_;
    int value_ = 0;
    int record_ = 0;
    std::shared_ptr<LabelAloneComp> valueLabel_;
    std::shared_ptr<Node> icon_;
    std::shared_ptr<LabelAloneComp> lastRecord_;
    std::shared_ptr<LabelAloneComp> newRecord_;
};

} // namespace qv
