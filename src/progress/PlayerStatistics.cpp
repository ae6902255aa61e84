/*
 * Keeps numbers by string key and a short series of run distances, and moves both in and out of
 * the "stats" object of the save. Increments, records and loading all store through setValue, so
 * values_ holds finite numbers. A lookup does not insert its key: a missing one stays absent and
 * counts as 0 in sums and comparisons.
 */
#include "progress/PlayerStatistics.h"

#include "platform/core/JsonWriter.h"
#include "platform/core/Numbers.h"
#include "progress/save/SaveReader.h"

namespace qv {

int PlayerStatistics::getIntValue(std::string_view key) const {
    return truncate(getValue(key).value_or(0));
}

std::optional<double> PlayerStatistics::getValue(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::string PlayerStatistics::getAsFormattedString(std::string_view key) const {
    return types.getStatName(key, getValue(key));
}

void PlayerStatistics::setValue(std::string_view key, double value) {
    values_[std::string(key)] = std::isfinite(value) ? value : 0;
}

void PlayerStatistics::incrementIntValue(std::string_view key, std::int64_t amount) {
    setValue(key, getValue(key).value_or(0) + static_cast<double>(amount));
}

void PlayerStatistics::setNumValueIfBigger(std::string_view key, double value) {
    // A missing record reads as 0, and 0 gives way to whatever comes next: with nothing stored, -3
    // is kept, then 2 replaces it, and a following 1 is ignored.
    const double best = getValue(key).value_or(0);
    // An infinite value would be stored as 0, and wipe the record.
    if (best == 0 || (std::isfinite(value) && value > best)) {
        setValue(key, value);
    }
}

void PlayerStatistics::appendToRunSerie(int distance) {
    // Equality is enough, since the series grows by one at a time: 1 2 3 4 5 plus 6 becomes 2 3 4
    // 5 6.
    if (runSerie_.size() == RUN_SERIE_LENGTH) {
        runSerie_.erase(runSerie_.begin());
    }
    runSerie_.push_back(distance);
}

void PlayerStatistics::replaceLastOfRunSerie(int distance) {
    if (runSerie_.empty()) {
        runSerie_.push_back(distance);
    } else {
        runSerie_.back() = distance;
    }
}

void PlayerStatistics::serializeToJson(JsonWriter& player) const {
    JsonWriter stats;
    for (const auto& [key, value] : values_) {
        stats.number(key, value);
    }
    if (!runSerie_.empty()) {
        stats.list(PlayerStatsTypes::RUN_SERIE, runSerie_);
    }
    player.object("stats", stats);
}

void PlayerStatistics::clear() {
    values_.clear();
    runSerie_.clear();
}

void PlayerStatistics::deserialize(const SaveReader& player) {
    clear();
    const SaveReader stats = player["stats"];
    for (const auto& [key, value] : stats.members()) {
        // The series shares this object with the numbers. A number under its key is left out, or
        // saving could write that key twice.
        if (value.number() && key != PlayerStatsTypes::RUN_SERIE) {
            setValue(key, *value.number());
        }
    }
    // Appending one by one trims a longer saved list to its last five.
    for (const SaveReader& run : stats[PlayerStatsTypes::RUN_SERIE].items()) {
        if (const auto distance = run.integer()) {
            appendToRunSerie(*distance);
        }
    }
}

} // namespace qv
