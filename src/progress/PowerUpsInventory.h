#pragma once

#include <map>

namespace qv {

class JsonWriter;
class SaveReader;

/// How many of each jab, and how many extra lives, the player owns between runs.
class PowerUpsInventory final {
public:
    void addPowerUp(int id);
    /// Does nothing for a kind that is not owned.
    void removePowerUp(int id);
    bool hasPowerUp(int id) const { return getPowerUpCount(id) > 0; }
    int getPowerUpCount(int id) const;
    void initDefault() { powerUps_.clear(); }

    void serializeToJson(JsonWriter& player) const;
    void deserializeFromJson(const SaveReader& player);

private:
    // A kind that has been used up stays, with 0; the file shows it as null.
    std::map<int, int> powerUps_;
};

} // namespace qv
