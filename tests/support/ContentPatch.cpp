/*
 * Changes the content that a game on a headless host will load, by parsing a file, editing the
 * JSON and laying the result over the file. The patches and the bare courses all go through this
 * one step. A course is made of several patches, some to the same file, so each has to build on
 * the one before, and all have to be laid before the launch.
 */
#include "support/ContentPatch.h"

#include "support/HeadlessHost.h"
#include "support/JsonPatch.h"

#include <nlohmann/json.hpp>

namespace qv {

namespace {

template <class Edit>
void editContent(HeadlessHost& host, std::string_view file, Edit edit) {
    const std::string path = "content/" + std::string(file);
    auto content = nlohmann::json::parse(host.files.read(host.files.applicationPath(path)));
    edit(content);
    host.files.overlay(path, content.dump());
}

/// Leaves each block of the route one way to go on.
void chainBlocks(HeadlessHost& host, const std::vector<int>& route) {
    constexpr int LEVEL_BLOCK = 1;
    // For the route {5, 7} this gives 1 to 5, 5 to 7 and 7 to itself. An id that comes twice keeps
    // only the successor written last, and an empty route has no `back()`, so the caller must rule
    // it out.
    std::map<int, int> successors{{route.back(), route.back()}};
    int previous = LEVEL_BLOCK;
    for (const int id : route) {
        successors[std::exchange(previous, id)] = id;
    }
    editContent(host, "assets.json", [&](nlohmann::json& assets) {
        for (auto& block : assets["ground"]) {
            if (const auto next = successors.find(block["id"]); next != successors.end()) {
                block["endConnectors"] = {next->second};
            }
        }
    });
}

} // namespace

void patchContent(HeadlessHost& host, std::string_view file, std::string_view patch) {
    editContent(host, file, [patch](nlohmann::json& content) { mergePatch(content, patch); });
}

void patchEntry(HeadlessHost& host, std::string_view file, std::string_view list,
                std::string_view id, std::string_view patch) {
    editContent(host, file, [&](nlohmann::json& content) {
        for (auto& entry : content.at(std::string(list))) {
            // `value` throws on anything but an object, hence the check before it; an entry
            // without an id counts as having an empty one.
            if (entry.is_object() && entry.value("id", "") == id) {
                mergePatch(entry, patch);
            }
        }
    });
}

void layBareCourse(HeadlessHost& host, const std::vector<int>& route) {
    patchContent(host, "worldPhases.json", R"({
        "settings": {"defaultPhase": "bare"},
        "phases": [{
            "id": "bare", "length": 1000000, "nextPhase": [{"id": "bare", "probPwr": 1}],
            "density": {"obst": 0, "plat": 0, "coll": 0, "modu": 0, "npcRun": 0, "npcBush": 0},
            "types": {"blocks": {"all": 0, "list": {"1": 100}}}
        }]
    })");
    patchContent(host, "worlds.json", R"({"1": {
        "airCollsDensity": -1, "airObstaclesDensity": -1, "airPlatformsGlobalDensity": 0
    }})");
    if (!route.empty()) {
        chainBlocks(host, route);
    }
}

void useBareFlatWorld(HeadlessHost& host) {
    layBareCourse(host);
    patchContent(host, "worlds.json", R"({"1": {"npc": {"baba": {"waitTime": 3600000}}}})");
}

} // namespace qv
