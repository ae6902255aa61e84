#pragma once

#include "app/content/ContentLoader.h"
#include "app/content/ObstacleEntry.h"
#include "world/obstacles/actions/IObstacleAction.h"

namespace qv {

/// The reader of obstacles.json, and the keeper of the behaviours that its obstacles share.
class ContentObstacles final : public ContentLoader {
public:
    using ContentLoader::ContentLoader;

    /// Null for an unknown id.
    const ObstacleEntry* getById(std::string_view id) const;
    /// Logs an error and gives null for a type that no behaviour serves.
    IObstacleAction* getActionForTypeId(std::string_view typeId) const;
    /// Makes every behaviour let go of the last run.
    void resetActions();

private:
    void onLoaded(const Json& root) override;
    template <class... Actions>
    void createActions();
    IObstacleAction* findAction(std::string_view typeId) const;

    std::map<std::string, ObstacleEntry, std::less<>> obstacles_;
    std::vector<std::unique_ptr<IObstacleAction>> actions_;
};

} // namespace qv
