/*
 * Looks through a display tree for what a player could see or touch. One walk skips invisible
 * branches, and the searches by text and by texture filter its nodes by type, by a test of their
 * own and by position on the stage. Results are bare pointers into the tree, so they are good only
 * while their nodes live.
 */
#include "support/Scene.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace qv {
namespace {

// A node on no stage is never found, since `isOnScreen` is false for it. `test` runs only on nodes
// of type `Kind`.
template <class Kind, class Test>
std::vector<Node*> shownWhere(Node& root, Test test) {
    std::vector<Node*> found;
    visitShown(root, [&](Node& node) {
        const auto* kind = dynamic_cast<const Kind*>(&node);
        if (kind != nullptr && test(*kind) && isOnScreen(node)) {
            found.push_back(&node);
        }
    });
    return found;
}

std::string onOneLine(std::string_view text) {
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace

void visitShown(Node& root, const std::function<void(Node&)>& visit) {
    // Returning here drops the whole branch, so a visible child of a hidden parent is not visited.
    if (!root.visible() || root.alpha() == 0) {
        return;
    }
    visit(root);
    if (const Container* container = root.asContainer()) {
        for (const auto& child : container->children()) {
            visitShown(*child, visit);
        }
    }
}

// The node must be on a stage, as its stage is used unchecked.
bool isReachable(Node& node, Point at) {
    for (const Node* hit = node.stage()->hitTest(at); hit != nullptr; hit = hit->parent()) {
        if (hit->hasListener(Node::TOUCH)) {
            // The first touch listener from the hit upwards decides, and its parent counts as the
            // control. That parent must have a parent too; otherwise a listener at the root or
            // just below it would make nearly everything reachable.
            return hit->parent() != nullptr && hit->parent()->parent() != nullptr &&
                   hit->parent()->contains(node);
        }
    }
    return false;
}

bool isOnScreen(const Node& node) {
    const Stage* stage = node.stage();
    // A node from x = -30 to 50 has its centre at 10 and passes; one from -60 to 50 has it at -5
    // and fails.
    return stage != nullptr && Rect{0, 0, static_cast<double>(stage->stageWidth()),
                                    static_cast<double>(stage->stageHeight())}
                                   .contains(node.boundsIn(stage).centre());
}

std::vector<std::string> shownTexts(Node& root) {
    std::vector<std::string> texts;
    for (const Node* node : shownWhere<TextField>(root, [](const auto&) { return true; })) {
        texts.push_back(onOneLine(static_cast<const TextField*>(node)->text()));
    }
    return texts;
}

std::vector<Node*> shownWithText(Node& root, std::string_view text) {
    // Both sides are flattened, so "Play now" also finds a field that breaks the line between the
    // words.
    const std::string wanted = onOneLine(text);
    return shownWhere<TextField>(
        root, [&](const TextField& field) { return onOneLine(field.text()) == wanted; });
}

std::vector<Node*> shownWithTexture(Node& root, const Texture& texture) {
    return shownWhere<Image>(root, [&](const Image& image) { return image.texture() == texture; });
}

} // namespace qv
