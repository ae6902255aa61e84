/*
 * Keeps the world elements in a vector in file order, with a map from id to position beside it.
 * Each parsed element passes through accept, which is the one place that extends both, so they
 * stay in step.
 */
#include "app/content/ContentWorldElements.h"

#include "app/Console.h"
#include "app/content/ContentEntries.h"

namespace qv {

WorldElementEntry* ContentWorldElements::getObjectById(std::string_view id) {
    const auto found = indexById_.find(id);
    // The address is into the vector, so adding an element could invalidate it.
    return found == indexById_.end() ? nullptr : &elements[found->second];
}

void ContentWorldElements::onLoaded(const Json& root) {
    if (!root.has("elements")) {
        Console::logError("ContentWorldElements", "WorldElements Json has no elements property!",
                          filePath);
        return;
    }
    readEntries<WorldElementEntry>(
        root["elements"], "ContentWorldElements",
        [this](WorldElementEntry element) { accept(std::move(element)); });
}

// An element needs at least one of its three layers. The map stores the size before the push,
// which is the position the element is about to take: the third accepted element gets 2. A
// rejected one changes neither container, and the first holder of an id keeps it.
void ContentWorldElements::accept(WorldElementEntry element) {
    if (!element.rear && !element.mid && !element.front) {
        Console::logError("ContentWorldElements",
                          "One of world elements has neither rear nor middle nor front property. "
                          "Holy crap! Obj.id:",
                          element.id);
    } else if (!indexById_.emplace(element.id, elements.size()).second) {
        Console::logError("ContentWorldElements",
                          "One of world elements has duplicated id! Obj.id:", element.id);
    } else {
        elements.push_back(std::move(element));
    }
}

} // namespace qv
