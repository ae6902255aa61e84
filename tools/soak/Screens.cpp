/*
 * Reads from the game's node tree what a player would see: which windows are up, and which nodes
 * lead on to a run or close a window. Each search of the tree starts with isAssembled and comes
 * back empty until the start-up is far enough. The nodes are found by picture, text or type over
 * the whole stage and then, where it matters, narrowed to those inside a certain tile or window.
 * They are returned as plain pointers into the tree, which owns them.
 */
#include "soak/Screens.h"

#include "app/Context.h"
#include "app/content/PowerUpEntry.h"
#include "platform/desktop/Handle.h"
#include "progress/MainModel.h"
#include "screens/Window.h"
#include "screens/WindowsManager.h"
#include "screens/shop/jabs/PowerUpWidget.h"
#include "support/GameRig.h"
#include "support/Scene.h"
#include "ui/UiTexturesEnum.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace qv {

// The checks run from the outside in, as each pointer can still be null while the game starts.
bool isAssembled(GameRig& game) {
    const Context* c = game.app().context();
    return c != nullptr && c->windowsManager != nullptr && c->windowsManager->hudWnd;
}

std::string kindOf(const Node& node) {
    // __cxa_demangle allocates the name with malloc, so the handle has to release it with free.
    const Handle<char, std::free> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
    const std::string qualified = name.get();
    // "qv::Window" has its last colon at 3, so the name starts at 4. Without a colon rfind gives
    // npos, and npos + 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

std::vector<std::string> visibleWindows(GameRig& game, Shown shown) {
    std::vector<std::string> kinds;
    if (isAssembled(game)) {
        for (const auto& child : game.c().windowsManager->children()) {
            if (child->visible() && (shown == Shown::Anyhow || child->touchable()) &&
                dynamic_cast<const Window*>(child.get()) != nullptr) {
                kinds.push_back(kindOf(*child));
            }
        }
    }
    return kinds;
}

namespace {

// A node counts as within itself; the climb ends at the root, whose parent is null.
bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above != nullptr; above = above->parent()) {
        if (above == &ancestor) {
            return true;
        }
    }
    return false;
}

/// The pictures on the tiles of the jabs that the player holds and may choose.
std::vector<Node*> heldJabs(GameRig& game) {
    std::vector<Node*> jabs;
    for (PowerUpWidget* tile : nodesOfType<PowerUpWidget>(game.driver().stage())) {
        if (!tile->touchable() || tile->isLocked() ||
            game.player().powerUps.getPowerUpCount(tile->jab.id) == 0) {
            continue;
        }
        // The same picture stands in a slot, where a tap takes the jab out again.
        for (Node* picture : game.pictures(tile->jab.asset)) {
            if (isWithin(*picture, *tile)) {
                jabs.push_back(picture);
            }
        }
    }
    return jabs;
}

} // namespace

// The first kind that is found wins: play pictures, then the text, and held jabs only when neither
// is shown.
std::vector<Node*> waysOn(GameRig& game) {
    if (!isAssembled(game)) {
        return {};
    }
    std::vector<Node*> ways = game.pictures(UiTexturesEnum::PLAY_IMG);
    if (ways.empty()) {
        ways = shownWithText(game.driver().stage(), "TAP TO PLAY");
    }
    return ways.empty() ? heldJabs(game) : ways;
}

std::vector<Node*> waysOut(GameRig& game) {
    if (!isAssembled(game)) {
        return {};
    }
    std::vector<Node*> closers = game.pictures(UiTexturesEnum::EXIT_CORNER_BTN_IMG_BLUE);
    std::ranges::copy(game.pictures(UiTexturesEnum::EXIT_CORNER_BTN_IMG_RED),
                      std::back_inserter(closers));
    std::ranges::copy(shownWithText(game.driver().stage(), "BACK"), std::back_inserter(closers));
    std::vector<Node*> ways;
    const auto& windows = game.c().windowsManager->children();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (!(*window)->visible() || !(*window)->touchable() ||
            dynamic_cast<const Window*>(window->get()) == nullptr) {
            continue;
        }
        // The closers come from the whole stage, so this drops those outside the window at hand.
        // Going through the windows in the outer loop is what puts the topmost window's closers
        // first.
        for (Node* closer : closers) {
            if (isWithin(*closer, **window)) {
                ways.push_back(closer);
            }
        }
    }
    return ways;
}

} // namespace qv
