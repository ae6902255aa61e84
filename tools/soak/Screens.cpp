#include "soak/Screens.h"

#include "platform/desktop/Handle.h"
#include "screens/Window.h"
#include "screens/WindowsManager.h"
#include "support/GameRig.h"

#include <cxxabi.h>

#include <cstdlib>

namespace qv {

bool isAssembled(GameRig& game) {
    const Context* c = game.app().context();
    return c != nullptr && c->windowsManager != nullptr && c->windowsManager->hudWnd;
}

std::string kindOf(const Node& node) {
    const Handle<char, std::free> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr));
    const std::string qualified = name.get();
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

} // namespace qv
