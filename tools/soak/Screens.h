#pragma once

#include <string>
#include <vector>

namespace qv {

class GameRig;
class Node;

/// Whether the start-up has come as far as the engine and the windows.
bool isAssembled(GameRig& game);
/// The name of the node's class.
std::string kindOf(const Node& node);

enum class Shown { Anyhow, ForTouches };
/// The windows that are visible, from the bottom up, by `kindOf`.
std::vector<std::string> visibleWindows(GameRig& game, Shown shown = Shown::Anyhow);

/// What is shown that leads towards the next run: a play button or "TAP TO PLAY". The jab window's
/// lesson holds START back until a jab is chosen, also after the player has left it and come back
/// without the lesson's pointer, and then the jabs that the player holds lead on.
std::vector<Node*> waysOn(GameRig& game);

/// What closes a window: the cross in its corner, or its BACK. Of the windows that take touches
/// and have one, from the top down; a window that goes away by itself has none.
std::vector<Node*> waysOut(GameRig& game);

} // namespace qv
