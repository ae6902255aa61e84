#pragma once

#include "world/NumberGenerator.h"

#include <map>
#include <vector>

namespace qv {

/// Content entries grouped by rarity, to draw from. Entries of one rarity share their group's
/// chance.
template <class Entry>
class RarityGroups final {
public:
    void add(int rarity, const Entry& entry) { groups_[rarity].push_back(&entry); }
    void clear() { groups_.clear(); }
    bool empty() const { return groups_.empty(); }

    /// Each pass offers the groups, commonest first, the chance 1 / (1 + rarity). The last pass
    /// that takes one decides, and if none does, the commonest group. Null when there are none.
    const Entry* draw(NumberGenerator& generator) const {
        const Entry* drawn = nullptr;
        for (int pass = 0; pass < PASSES; ++pass) {
            for (const auto& [rarity, group] : groups_) {
                if (generator.random() < 1.0 / (1 + rarity)) {
                    drawn = generator.pick(group);
                    break;
                }
            }
        }
        return drawn || empty() ? drawn : generator.pick(groups_.begin()->second);
    }

private:
    static constexpr int PASSES = 6;

    std::map<int, std::vector<const Entry*>> groups_;
};

} // namespace qv
