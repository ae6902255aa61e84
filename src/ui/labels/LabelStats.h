#pragma once

#include "ui/labels/LabelAloneComp.h"

namespace qv {

/// A line of a list, placed by its top-left corner. It understates its height, so that lines
/// stacked by `height` and `setY` lie close together.
class LabelStats : public LabelAloneComp {
public:
    explicit LabelStats(Context& c, const std::string& text = {});

    /// The pivot never moves.
    void setText(const std::string& text, bool realign = true) override;
    double height() const override;
    void setY(double y) override;

private:
    static constexpr double OVERLAP = 0.2;
};

/// A line that shows one of the player's statistics.
class LabelStatsWithFunc final : public LabelStats {
public:
    LabelStatsWithFunc(Context& c, std::string_view statisticKey)
        : LabelStats(c), key_(statisticKey) {}

    void update();

private:
    std::string key_;
};

} // namespace qv
