/*
 * Keeps the levels in a vector, level 1 at index 0, and finds what a level adds by removing from
 * its list the ids that the level below has too.
 */
#include "app/content/ContentLevelUp.h"

#include <algorithm>

namespace qv {

const LevelEntry& ContentLevelUp::level(int number) const {
    // The clamp needs at least one level, which `onLoaded` ensures by refusing a `count` below 1.
    return levels_[std::clamp(number, 1, count()) - 1];
}

void ContentLevelUp::onLoaded(const Json& root) {
    const int last = root.get<int>("count");
    if (last < 1) {
        root["count"].fail("must be at least 1");
    }
    for (int number = 1; number <= last; ++number) {
        levels_.push_back(root.get<LevelEntry>(std::to_string(number)));
    }
}

ContentLevelUp::Ids ContentLevelUp::added(int number, Ids LevelEntry::*list) const {
    // For level 1 the level below is clamped to level 1 itself, so nothing counts as new there.
    const Ids& below = level(number - 1).*list;
    Ids ids = level(number).*list;
    std::erase_if(ids, [&](const auto& id) { return std::ranges::find(below, id) != below.end(); });
    return ids;
}

} // namespace qv
