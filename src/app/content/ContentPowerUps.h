#pragma once

#include "app/content/ContentLoader.h"
#include "app/content/PowerUpEntry.h"

namespace qv {

/// Reads powerUp.json: the kinds of power-up, by id and by name.
class ContentPowerUps final : public ContentLoader {
public:
    using ContentLoader::ContentLoader;

    /// Null for an unknown id.
    const PowerUpEntry* getById(int id) const;
    /// Null for an unknown name.
    const PowerUpEntry* getByName(std::string_view name) const { return getById(idOf(name)); }
    /// 0, which no kind has, for an unknown name.
    int idOf(std::string_view name) const;

    std::map<int, PowerUpEntry> entries;
    std::map<std::string, int, std::less<>> namesToIds;
    /// The jabs offered before a run, in the order shown.
    std::vector<int> inventoryPowerups;
    /// The kinds that lie in the world and act when picked up.
    std::vector<int> collectablePowerUps;
    int count = 0;

protected:
    void onLoaded(const Json& root) override;

private:
    int readKnownId(const Json& id) const;
    std::vector<int> readKnownIds(const Json& list) const;
};

} // namespace qv
