#pragma once

namespace qv {

class Context;

/// The one-time arrows that lead a new player from the main window through the hub menu to the
/// first upgrade. Each operation says whether its arrow is due, and if so uses it up; a later one
/// is due only soon after the one before it.
struct HintChain {
    static bool claimHenHouse(Context& c);
    static bool claimMenuEntry(Context& c);
    static bool claimUpgradeButton(Context& c);
};

} // namespace qv
