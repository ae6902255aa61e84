#pragma once

#include "app/content/ContentLoader.h"
#include "app/content/LevelEntry.h"

namespace qv {

/// levelUp.json: the table of levels, and what each adds to the one below.
class ContentLevelUp final : public ContentLoader {
public:
    using Ids = LevelEntry::Ids;

    using ContentLoader::ContentLoader;

    /// The last level; the first is 1.
    int count() const { return static_cast<int>(levels_.size()); }
    /// A number beyond the table gives its nearest level.
    const LevelEntry& level(int number) const;

    Ids getNewCollectables(int number) const { return added(number, &LevelEntry::collectables); }
    Ids getNewObstacles(int number) const { return added(number, &LevelEntry::obstacles); }
    Ids getNewJABs(int number) const { return added(number, &LevelEntry::JABs); }
    Ids getNewEnemies(int number) const { return added(number, &LevelEntry::enemies); }
    Ids getNewInfoActions(int number) const { return level(number).infos; }

protected:
    void onLoaded(const Json& root) override;

private:
    Ids added(int number, Ids LevelEntry::*list) const;

    std::vector<LevelEntry> levels_;
};

} // namespace qv
