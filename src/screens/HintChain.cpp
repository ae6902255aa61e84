/*
 * Decides from dated marks in the player's windowHints whether an arrow is due. The first claim
 * needs the level and no earlier mark; the second spends the first one's mark and dates its own;
 * the third spends that and leaves a mark that is used up from the start.
 */
#include "screens/HintChain.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "platform/host/Clock.h"
#include "progress/MainModel.h"

namespace qv {
namespace {

// A mark holds the date at which its arrow showed, until the chain has moved past it.
constexpr const char* HEN_HOUSE_MARK = "MainWindowTime";
constexpr const char* MENU_ENTRY_MARK = "ChickenHouseTime";
constexpr const char* UPGRADE_BUTTON_MARK = "UpgradeTime";
constexpr Millis MARK_USED_UP = 1;

bool useUpFreshMark(Context& c, std::string_view name) {
    Player& player = c.mainModel->player;
    const auto mark = player.windowHints.find(name);
    // The level has to match exactly here, while claimHenHouse also accepts later ones.
    if (player.levelId != c.defaults().levelToShowWindowHints || mark == player.windowHints.end() ||
        c.clock.wallMillis() - mark->second > c.defaults().maxDurationBetweenWindows) {
        return false;
    }
    // The entry is kept, not erased: its date of 1 fails the age test above, and its presence
    // stops try_emplace from dating it afresh.
    mark->second = MARK_USED_UP;
    return true;
}

} // namespace

bool HintChain::claimHenHouse(Context& c) {
    Player& player = c.mainModel->player;
    return player.levelId >= c.defaults().levelToShowWindowHints &&
           player.windowHints.try_emplace(HEN_HOUSE_MARK, c.clock.wallMillis()).second;
}

bool HintChain::claimMenuEntry(Context& c) {
    if (!useUpFreshMark(c, HEN_HOUSE_MARK)) {
        return false;
    }
    c.mainModel->player.windowHints[MENU_ENTRY_MARK] = c.clock.wallMillis();
    return true;
}

bool HintChain::claimUpgradeButton(Context& c) {
    return useUpFreshMark(c, MENU_ENTRY_MARK) &&
           c.mainModel->player.windowHints.try_emplace(UPGRADE_BUTTON_MARK, MARK_USED_UP).second;
}

} // namespace qv
