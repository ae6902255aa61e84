#pragma once

#include <string>

namespace qv {

class GameRig;

/// Brings about at once, in a run, something that would take long or lucky play; docs/driving.md
/// lists the names. Throws `std::runtime_error` for an unknown one.
void arrange(GameRig& game, const std::string& situation, int amount);

} // namespace qv
