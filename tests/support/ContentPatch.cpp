#include "support/ContentPatch.h"

#include "support/HeadlessHost.h"

#include <nlohmann/json.hpp>

namespace qv {

void patchContent(HeadlessHost& host, std::string_view file, std::string_view patch) {
    const std::string path = "content/" + std::string(file);
    auto content = nlohmann::json::parse(host.files.read(host.files.applicationPath(path)));
    content.merge_patch(nlohmann::json::parse(patch));
    host.files.overlay(path, content.dump());
}

void useBareFlatWorld(HeadlessHost& host) {
    patchContent(host, "worldPhases.json", R"({
        "settings": {"defaultPhase": "bare"},
        "phases": [{
            "id": "bare", "length": 1000000, "nextPhase": [{"id": "bare", "probPwr": 1}],
            "density": {"obst": 0, "plat": 0, "coll": 0, "modu": 0, "npcRun": 0, "npcBush": 0},
            "types": {"blocks": {"all": 0, "list": {"1": 100}}}
        }]
    })");
    patchContent(host, "worlds.json", R"({"1": {
        "airCollsDensity": -1, "airObstaclesDensity": -1, "airPlatformsGlobalDensity": 0,
        "npc": {"baba": {"waitTime": 3600000}}
    }})");
}

} // namespace qv
