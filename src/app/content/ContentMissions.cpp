/*
 * Reads the missions into a map by id and keeps a second list of pointers to them in file order.
 * Without a `missions` property both stay empty, yet the file counts as loaded.
 */
#include "app/content/ContentMissions.h"

#include "app/Console.h"
#include "app/content/ContentEntries.h"

namespace qv {

const MissionEntry* ContentMissions::getById(int id) const {
    const auto found = missionsById.find(id);
    return found == missionsById.end() ? nullptr : &found->second;
}

void ContentMissions::onLoaded(const Json& root) {
    root.readIfPresent("maxActiveMissionsAtTime", maxActiveMissionsAtTime);
    if (!root.has("missions")) {
        // The game would run without a single mission.
        Console::logError("ContentMissions", "Json has no missions property!", filePath);
        return;
    }
    readEntries<MissionEntry>(root["missions"], "ContentMissions", [this](MissionEntry entry) {
        const auto [stored, isNew] = missionsById.emplace(entry.id, entry);
        if (isNew) {
            // The pointer leads to the copy in the map, where elements stay in place as more are
            // added. A doubled id is logged and neither listed nor counted.
            missions.push_back(&stored->second);
            ++missionsNum;
        } else {
            Console::logError("Missions' ids doubled in content:", entry.id);
        }
    });
}

} // namespace qv
