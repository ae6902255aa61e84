/*
 * Words a share from translated fragments, keeping no state between calls. Numbers are filled into
 * each fragment before the fragments are joined.
 */
#include "progress/social/FbService.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/I18n.h"
#include "platform/host/Random.h"

#include <algorithm>

namespace qv {

// A distance below 10 is told as 10, and zero amounts are left out. In English, 250, 30 and 5 give
// "ran 250 Metres, gained 30 XP and collected 5 Coins!"; without coins, "and" replaces the comma.
std::string FbService::getShareDescriptionOnGameOver(Context& c, int distance, int exp, int coins) {
    constexpr int SHORTEST_BOAST = 10;
    std::string text =
        c.i18n->tr("My awesome Chicken ran %0 Metres", std::max(distance, SHORTEST_BOAST));
    if (exp != 0) {
        text += coins != 0 ? ", " : c.i18n->tr(" and ");
        text += c.i18n->tr("gained %0 XP", exp);
    }
    if (coins != 0) {
        text += c.i18n->tr(" and ") + c.i18n->tr("collected %0 Coins", coins);
    }
    return text + "!";
}

std::string FbService::getShareTitleOnGameOver(Context& c) {
    return c.random.next() > 0.5 ? c.i18n->tr("Make your chicken even better!")
                                 : c.i18n->tr("It was a beautiful run - my chicken is incredible!");
}

std::string FbService::getShareLinkWithText(Context& c) {
    return c.i18n->tr("Check this game out:") + " " + c.defaults().shareUrl;
}

} // namespace qv
