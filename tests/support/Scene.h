#pragma once

#include "platform/display/Container.h"
#include "platform/display/Texture.h"

#include <string_view>
#include <vector>

namespace qv {

/// Calls `visit` for a node and all below it in drawing order, leaving out what is hidden or
/// fully transparent.
void visitShown(Node& root, const std::function<void(Node&)>& visit);

/// The nodes of a type anywhere below `root`, shown or not, in drawing order.
template <class Wanted>
std::vector<Wanted*> nodesOfType(Node& root) {
    std::vector<Wanted*> found;
    if (auto* wanted = dynamic_cast<Wanted*>(&root)) {
        found.push_back(wanted);
    }
    if (const Container* container = root.asContainer()) {
        for (const auto& child : container->children()) {
            const std::vector<Wanted*> below = nodesOfType<Wanted>(*child);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

/// Whether a finger at `at` reaches a control that the node is part of.
bool isReachable(Node& node, Point at);
/// Whether the middle of the node lies on its stage.
bool isOnScreen(const Node& node);

/// What a player can see, in drawing order. Line breaks in a text count as blanks.
std::vector<std::string> shownTexts(Node& root);
std::vector<Node*> shownWithText(Node& root, std::string_view text);
std::vector<Node*> shownWithTexture(Node& root, const Texture& texture);

} // namespace qv
