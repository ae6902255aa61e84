#pragma once

#include "app/content/ContentLoader.h"
#include "app/content/MissionEntry.h"

namespace qv {

/// The reader of missions.json.
class ContentMissions final : public ContentLoader {
public:
    using ContentLoader::ContentLoader;

    /// Null for an unknown id.
    const MissionEntry* getById(int id) const;

    int maxActiveMissionsAtTime = 0;
    /// Of two entries with one id, the first.
    std::map<int, MissionEntry> missionsById;
    /// In file order, which is the order in which they are handed out.
    std::vector<const MissionEntry*> missions;
    int missionsNum = 0;

private:
    void onLoaded(const Json& root) override;
};

} // namespace qv
