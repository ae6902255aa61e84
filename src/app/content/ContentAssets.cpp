/*
 * Reads the ground blocks, their slots, their surface lines and the buried addons, and answers
 * queries about them by block id. The blocks are read before the shadows, because a shadow row is
 * refused if its block is unknown. A last pass then logs the blocks whose surface line does not
 * reach across their full width.
 */
#include "app/content/ContentAssets.h"

#include "app/Console.h"

namespace qv {

GroundAddons GroundAddons::fromJson(const Json& json) {
    GroundAddons addons;
    json.read("probability", addons.probability);
    const int count = json.get<int>("count");
    // The kinds lie under the keys "1" up to `count`, not in a list: a count of 2 reads "1" and
    // "2", and 0 leaves the list empty.
    for (int number = 1; number <= count; ++number) {
        const Json kind = json[std::to_string(number)];
        addons.kinds.push_back({kind.get<std::string>("asset"), kind.get<double>("scale")});
    }
    return addons;
}

const GroundEntry* ContentAssets::groundById(int groundId) const {
    const auto found = ground.find(groundId);
    return found == ground.end() ? nullptr : &found->second;
}

std::span<const GroundSlot> ContentAssets::slotsOf(int groundId) const {
    const auto found = slots.find(groundId);
    if (found == slots.end()) {
        return {};
    }
    return found->second;
}

bool ContentAssets::hasShadowFor(int groundId, int x) const {
    const auto row = shadows_.find(groundId);
    // One point covers two units, so a row of 3 points serves x from 0 to 5: 5 / 2 is 2, but 6 / 2
    // is 3, past the end. Negative x needs its own test, because -1 / 2 is 0 and would pass as the
    // first point.
    return row != shadows_.end() && x >= 0 && x / UNITS_PER_SHADOW_POINT < std::ssize(row->second);
}

const ContentAssets::ShadowPoint& ContentAssets::shadowAt(int groundId, int x) const {
    return shadows_.at(groundId).at(x / UNITS_PER_SHADOW_POINT);
}

void ContentAssets::onLoaded(const Json& root) {
    for (const GroundEntry& entry : root.get<std::vector<GroundEntry>>("ground")) {
        ground[entry.id] = entry;
    }
    for (const Json& item : root["groundSlots"].items()) {
        readSlots(item);
    }
    for (const Json& item : root["groundShadows"].items()) {
        readShadow(item);
    }
    root.read("groundAddons", addons);
    checkReferences();
}

void ContentAssets::readSlots(const Json& json) {
    const int groundId = json.get<int>("groundId");
    if (!json.has("pointsFrom")) {
        json.read("points", slots[groundId]);
    } else if (const auto source = slots.find(json.get<int>("pointsFrom")); source != slots.end()) {
        slots[groundId] = source->second;
    }
}

void ContentAssets::readShadow(const Json& json) {
    const int groundId = json.get<int>("groundId");
    const auto values = json.get<std::vector<int>>("shadowData");
    if (!ground.contains(groundId) || values.size() % 2 != 0) {
        Console::logError("Corrupted shadow data of ground block:", groundId);
        return;
    }
    std::vector<ShadowPoint> row;
    // The data is a flat run of y and alpha in turn: 10, 3, 12, 4 gives the points (10, 3) and
    // (12, 4). An odd count would leave a y without its alpha.
    for (std::size_t i = 0; i < values.size(); i += 2) {
        row.push_back({values[i], values[i + 1]});
    }
    shadows_[groundId] = std::move(row);
}

// The ground is asked about at every step, so what it lacks is reported here, once.
void ContentAssets::checkReferences() const {
    for (const auto& [id, entry] : ground) {
        // A block with `mirror` set is checked against the row of that id. Testing the last unit
        // is enough: with a `sizeX` of 100, x is 99 and needs point 49, so the row has at least
        // 50.
        if (!hasShadowFor(entry.mirror.value_or(id), entry.sizeX - 1)) {
            Console::logError("Missing shadow data of ground block:", id);
        }
    }
}

} // namespace qv
