#pragma once

#include "progress/PlayerStatsTypes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Context;
class JsonWriter;
class SaveReader;

/// The player's lifetime totals and records, under the keys of `PlayerStatsTypes`.
class PlayerStatistics final {
public:
    static constexpr std::size_t RUN_SERIE_LENGTH = 5;

    explicit PlayerStatistics(Context& context) : types(context) {}

    /// The whole part; 0 for a key that nothing has written.
    int getIntValue(std::string_view key) const;
    std::optional<double> getValue(std::string_view key) const;
    std::string getAsFormattedString(std::string_view key) const;

    /// A value that is not finite is stored as 0.
    void setValue(std::string_view key, double value);
    void setIntValue(std::string_view key, int value) { setValue(key, value); }
    void incrementIntValue(std::string_view key, std::int64_t amount);
    void setIntValueIfBigger(std::string_view key, int value) { setNumValueIfBigger(key, value); }
    void setNumValueIfBigger(std::string_view key, double value);

    /// The statistic `RUN_SERIE`: the distances of the last runs, oldest first.
    const std::vector<int>& runSerie() const { return runSerie_; }
    /// Drops the oldest distance from a full series.
    void appendToRunSerie(int distance);
    /// For a run that went on after it was counted.
    void replaceLastOfRunSerie(int distance);

    void serializeToJson(JsonWriter& player) const;
    /// Replaces everything with what the save holds.
    void deserialize(const SaveReader& player);
    void clear();

    const PlayerStatsTypes types;

private:
    std::map<std::string, double, std::less<>> values_;
    std::vector<int> runSerie_;
};

} // namespace qv
