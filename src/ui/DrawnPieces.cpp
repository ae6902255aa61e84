/*
 * Walks a display tree and gathers one rectangle for each visible leaf. Containers add nothing
 * themselves; they only pass the walk on to their children.
 */
#include "ui/DrawnPieces.h"

#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace qv {
namespace {

/// Quads this faint widen a window's bounds for its fitting, and are not seen.
constexpr double UNSEEN_ALPHA = 0.01;

void collect(Node& node, const Node* space, std::vector<Rect>& pieces) {
    if (Container* container = node.asContainer()) {
        for (const auto& child : container->children()) {
            // Skipping a child drops its whole subtree. The root itself is not tested, so a hidden
            // root can still be measured.
            if (child->visible() && child->alpha() >= UNSEEN_ALPHA) {
                collect(*child, space, pieces);
            }
        }
    } else if (const auto* text = dynamic_cast<const TextField*>(&node)) {
        // textBounds() is in the text's own space, so it has to be mapped into the target space.
        pieces.push_back(text->matrixTo(space).apply(text->textBounds()));
    } else {
        pieces.push_back(node.boundsIn(space));
    }
}

} // namespace

std::vector<Rect> drawnPieces(Node& root, const Node* space) {
    std::vector<Rect> pieces;
    collect(root, space, pieces);
    return pieces;
}

} // namespace qv
