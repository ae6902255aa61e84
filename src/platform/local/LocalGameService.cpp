/*
 * Joins two sets of data by identifier: the catalogue, which says what exists, and the record,
 * which says what the player has reached. createClient must run first, because until then the
 * catalogue is empty and the stored record is not in memory. Accepted changes go into the record
 * and then to the file as a whole through save. The two show methods turn both sets into rows for
 * a ListScreen. What load finds wrong with the file is kept in two flags, which decide whether
 * save may write.
 */
#include "platform/local/LocalGameService.h"

#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"

#include <fmt/core.h>

#include <algorithm>

namespace qv {

LocalGameService::LocalGameService(Runtime& runtime, CatalogueSource catalogue)
    : runtime_(runtime), catalogueSource_(std::move(catalogue)),
      path_(runtime.host.files.storagePath(FILE_NAME)) {}

void LocalGameService::createClient() {
    catalogue_ = catalogueSource_();
    load();
}

void LocalGameService::signIn() {
    // Posted rather than dispatched here, so that listeners do not run inside the caller's own
    // call.
    runtime_.timers.post(*this, [this] { dispatch(SIGN_IN_SUCCEEDED); });
}

void LocalGameService::incrementAchievement(std::string_view id, int steps) {
    const auto* const achievement = findAchievement(id);
    if (!achievement || steps <= 0) {
        return;
    }
    GameServiceRecord::Progress& progress = record_.achievements[achievement->id];
    // The sum saturates before it is capped, so a huge step count can't overflow. With 8 of 10
    // steps done, adding 5 gives 13, capped to 10, which unlocks.
    progress.steps = std::min(saturatedSum(progress.steps, steps), achievement->steps);
    // Or-ed in, so an achievement that is already unlocked never locks again.
    progress.unlocked |= progress.steps == achievement->steps;
    save();
}

void LocalGameService::unlockAchievement(std::string_view id) {
    if (const auto* const achievement = findAchievement(id)) {
        // Fills in the full step count as well, so the record agrees with having reached the end
        // by increments.
        record_.achievements[achievement->id] = {achievement->steps, true};
        save();
    }
}

void LocalGameService::submitScore(std::string_view leaderboardId, int score) {
    // The identifier is not checked against the catalogue: scores for an unlisted board are
    // stored, but no column shows them.
    std::vector<int>& scores = record_.leaderboards[std::string(leaderboardId)];
    scores.push_back(score);
    std::ranges::sort(scores, std::greater());
    // The minimum matters, since resizing a shorter list up would pad it with zero scores. With
    // 90, 70, 50, 40, 30 stored, a 60 goes in third and the 30 drops out.
    scores.resize(std::min(scores.size(), ListScreen::ROWS_PER_COLUMN));
    save();
}

void LocalGameService::showAchievements() {
    std::vector<ListScreen::Column> columns;
    int unlocked = 0;
    for (const auto& achievement : catalogue_.achievements) {
        // Starts a column when there is none or the last is full: twelve achievements make columns
        // of 5, 5 and 2.
        if (columns.empty() || columns.back().rows.size() == ListScreen::ROWS_PER_COLUMN) {
            columns.emplace_back();
        }
        // Adds 1 for an unlocked achievement, because achievementRow highlights no others.
        unlocked += columns.back().rows.emplace_back(achievementRow(achievement)).highlighted;
    }
    show(fmt::format("Achievements: {} of {}", unlocked, catalogue_.achievements.size()),
         std::move(columns));
}

void LocalGameService::showLeaderboards() {
    std::vector<ListScreen::Column> columns;
    for (const auto& board : catalogue_.leaderboards) {
        columns.push_back(leaderboardColumn(board));
    }
    show("Leaderboards", std::move(columns));
}

const GameServiceCatalogue::Achievement*
LocalGameService::findAchievement(std::string_view id) const {
    // The pointer handed out leads into the catalogue, so it must not be kept across another
    // createClient.
    const auto found =
        std::ranges::find(catalogue_.achievements, id, &GameServiceCatalogue::Achievement::id);
    return found == catalogue_.achievements.end() ? nullptr : &*found;
}

ListScreen::Row
LocalGameService::achievementRow(const GameServiceCatalogue::Achievement& achievement) const {
    const auto found = record_.achievements.find(achievement.id);
    // An achievement without an entry counts as zero steps and locked; looking it up adds nothing
    // to the record.
    const auto progress =
        found == record_.achievements.end() ? GameServiceRecord::Progress{} : found->second;
    ListScreen::Row row{.title = achievement.title, .detail = achievement.description};
    if (progress.unlocked) {
        row.value = "Unlocked";
        row.highlighted = true;
    } else if (achievement.steps > 0) {
        row.value = fmt::format("{} / {}", progress.steps, achievement.steps);
        // The cast comes before the division, or 3 of 10 would give 0 instead of 0.3. The branch
        // also rules out dividing by zero steps.
        row.progress = static_cast<double>(progress.steps) / achievement.steps;
    }
    return row;
}

ListScreen::Column
LocalGameService::leaderboardColumn(const GameServiceCatalogue::Leaderboard& board) const {
    ListScreen::Column column{.heading = board.title};
    if (const auto found = record_.leaderboards.find(board.id);
        found != record_.leaderboards.end()) {
        for (const int score : found->second) {
            // The row count is read before the new row goes in, so numbering starts at 1 and the
            // first row, the best score, is the highlighted one.
            column.rows.push_back({
                .title = fmt::format("{}.  {} {}", column.rows.size() + 1, score, board.unit),
                .highlighted = column.rows.empty(),
            });
        }
    }
    if (column.rows.empty()) {
        column.rows.push_back({.title = "No scores yet"});
    }
    return column;
}

void LocalGameService::show(std::string title, std::vector<ListScreen::Column> columns) {
    // Replaces a list that is still open instead of stacking a second one on it. The reference is
    // weak, so a list closed by the player needs no handling here.
    if (const auto open = screen_.lock()) {
        open->removeFromParent();
    }
    screen_ = runtime_.overlay().add<ListScreen>(runtime_, std::move(title), std::move(columns));
}

void LocalGameService::load() {
    Files& files = runtime_.host.files;
    if (!files.exists(path_)) {
        return;
    }
    try {
        // Checked before reading, so an oversized file never enters memory. The error lands in the
        // general handler below and is treated like a damaged file.
        if (files.size(path_) > MOST_BYTES) {
            throw FileError(path_, "is far larger than any record of achievements and scores");
        }
        record_ = Json::parse(files.read(path_), path_).as<GameServiceRecord>();
    } catch (const FileAccessError& error) {
        // The contents may be perfectly good, so nothing is moved. Changes from here on live in
        // memory for this run, as save returns at once.
        outOfReach_ = true;
        runtime_.host.device.printError(fmt::format(
            "{}; the file is left as it is, and not written until the next start", error.what()));
    } catch (const std::exception& error) {
        // Set before the move is tried; moveDamagedFileAside clears it on success. If it stays
        // set, save tries the move again before writing.
        damagedInPlace_ = true;
        runtime_.host.device.printError(
            fmt::format("{}; {}", error.what(), moveDamagedFileAside()));
    }
}

std::string LocalGameService::moveDamagedFileAside() {
    try {
        const std::string aside = runtime_.host.files.moveAside(path_);
        damagedInPlace_ = false;
        return "the file is kept as " + aside;
    } catch (const FileError& error) {
        return fmt::format("it cannot be moved aside ({}), so it is not written over",
                           error.what());
    }
}

void LocalGameService::save() {
    if (outOfReach_) {
        return;
    }
    if (damagedInPlace_) {
        if (moveDamagedFileAside(); damagedInPlace_) {
            return;
        }
    }
    try {
        // Writes the whole record, so after a failure the next successful save also stores what
        // this one could not.
        runtime_.host.files.replace(path_, record_.toJson());
    } catch (const FileError& error) {
        runtime_.host.device.printError(error.what());
    }
}

} // namespace qv
