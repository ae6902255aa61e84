#pragma once

#include "screens/profile/ProfileSection.h"

#include <vector>

namespace qv {

class LabelStatsWithFunc;

/// One of the profile's columns of lifetime statistics.
class StatisticsSection final : public ProfileSection {
public:
    static constexpr int COLUMNS = 3;

    /// Columns count from 0.
    StatisticsSection(Context& c, int column);

    void refresh() override;

private:
    static constexpr double LINE_SCALE = 0.7;

    std::vector<std::shared_ptr<LabelStatsWithFunc>> lines_;
};

} // namespace qv
