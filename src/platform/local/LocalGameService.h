#pragma once

#include "platform/host/PlayGames.h"
#include "platform/local/GameServiceCatalogue.h"
#include "platform/local/GameServiceRecord.h"
#include "platform/local/ListScreen.h"

#include <cstdint>
#include <functional>

namespace qv {

class Runtime;

/// A game service for machines that have none: it keeps achievements and best scores in a file of
/// its own, and lists them over the application.
class LocalGameService final : public PlayGames {
public:
    static constexpr const char* FILE_NAME = "gameservice.json";
    /// Far beyond the few kilobytes that it writes: a larger file is set aside unread.
    static constexpr std::uintmax_t MOST_BYTES = 16 * 1024 * 1024;

    using CatalogueSource = std::function<GameServiceCatalogue()>;

    /// The catalogue is asked for when the client is created.
    LocalGameService(Runtime& runtime, CatalogueSource catalogue);

    bool isSupported() override { return true; }
    bool worksOffline() const override { return true; }
    void createClient() override;
    void signIn() override;
    void incrementAchievement(std::string_view id, int steps) override;
    void unlockAchievement(std::string_view id) override;
    void submitScore(std::string_view leaderboardId, int score) override;
    void showAchievements() override;
    void showLeaderboards() override;

private:
    const GameServiceCatalogue::Achievement* findAchievement(std::string_view id) const;
    ListScreen::Row achievementRow(const GameServiceCatalogue::Achievement& achievement) const;
    ListScreen::Column leaderboardColumn(const GameServiceCatalogue::Leaderboard& board) const;
    void show(std::string title, std::vector<ListScreen::Column> columns);
    void load();
    /// Says what became of the file.
    std::string moveDamagedFileAside();
    /// Never over a file that could not be read, nor over a damaged one that could not be moved.
    void save();

    Runtime& runtime_;
    const CatalogueSource catalogueSource_;
    const std::string path_;
    GameServiceCatalogue catalogue_;
    GameServiceRecord record_;
    std::weak_ptr<ListScreen> screen_;
    // The achievements and scores may be in a file that this start could not read.
    bool outOfReach_ = false;
    bool damagedInPlace_ = false;
};

} // namespace qv
