/*
 * Gives checked access to a parsed JSON tree. `parse` puts the tree and its file name into one
 * shared document, and each `Json` is a pointer to a node together with a share in that document.
 * Lookups, `items` and `members` hand out further such places without copying nodes. The typed
 * reads check the node's type first and end in `fail` on a mismatch, which only then searches the
 * tree for the node's path.
 */
#include "platform/core/Json.h"

#include "platform/core/FileError.h"
#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace qv {
namespace {

// A path deeper than this is shown by its two ends, so that a hostile file cannot fill the log.
constexpr std::size_t MOST_SHOWN_STEPS = 32;

/// Searches the tree for a value, so that no path has to be carried along while all goes well.
/// The walk keeps its own stack: a file may nest deeper than the program's stack would allow.
/// Nothing is found only for a value of another document, and that is shown as the root.
std::vector<std::string> pathTo(const nlohmann::json& root, const nlohmann::json* wanted) {
    // `next` is the child to enter next and `index` counts the children entered so far, so both
    // stand one past the child that is above this step on the stack.
    struct Step {
        const nlohmann::json* value;
        nlohmann::json::const_iterator next;
        std::size_t index = 0;
    };
    const auto stepInto = [](const nlohmann::json& value) {
        // The library lets a scalar be iterated as if it held itself, so a scalar starts at its
        // end.
        return Step{&value, value.is_structured() ? value.cbegin() : value.cend()};
    };
    std::vector<Step> steps{stepInto(root)};
    while (!steps.empty()) {
        Step& step = steps.back();
        // Compares addresses, not contents, since equal values may occur in many places.
        if (step.value == wanted) {
            std::vector<std::string> path;
            // The last step is the wanted value itself; only its ancestors contribute a name or an
            // index. For the root there are none, and the path stays empty.
            for (auto parent = steps.begin(); parent + 1 != steps.end(); ++parent) {
                const std::size_t index = parent->index - 1;
                path.push_back(parent->value->is_object() ? std::prev(parent->next).key()
                                                          : std::to_string(index));
            }
            return path;
        }
        if (!step.value->is_structured() || step.next == step.value->cend()) {
            steps.pop_back();
            continue;
        }
        const nlohmann::json& inner = *step.next;
        // Both must advance before the push, which may reallocate the stack and leave `step`
        // dangling. `inner` stays valid, as it refers to the tree.
        ++step.next;
        ++step.index;
        steps.push_back(stepInto(inner));
    }
    return {};
}

std::string pathText(const std::vector<std::string>& path) {
    std::string text;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (path.size() > MOST_SHOWN_STEPS && at == MOST_SHOWN_STEPS / 2) {
            text += "/..." + std::to_string(path.size() - MOST_SHOWN_STEPS) + " more...";
            // Of 40 steps, 0 to 15 are written, then "/...8 more...", and the jump to 24 leaves
            // the last 16.
            at = path.size() - MOST_SHOWN_STEPS / 2;
        }
        text += "/" + path[at];
    }
    return text;
}

} // namespace

// Shared and constant, so the node pointers of every `Json` stay valid for as long as one of them
// holds the document.
struct Json::Document {
    std::string file;
    nlohmann::json root;
};

Json Json::parse(std::string_view text, const std::string& file) {
    try {
        const auto document =
            std::make_shared<const Document>(Document{file, nlohmann::json::parse(text)});
        return {document, document->root};
    } catch (const nlohmann::json::exception& error) {
        throw FileError(file, error.what());
    }
}

bool Json::isNull() const {
    return value_->is_null();
}

bool Json::isBool() const {
    return value_->is_boolean();
}

bool Json::isNumber() const {
    return value_->is_number();
}

bool Json::isText() const {
    return value_->is_string();
}

bool Json::isList() const {
    return value_->is_array();
}

bool Json::isObject() const {
    return value_->is_object();
}

bool Json::has(std::string_view key) const {
    // The library finds nothing in a value that is not an object, so this is false there and does
    // not throw.
    const auto found = value_->find(key);
    return found != value_->end() && !found->is_null();
}

Json Json::operator[](std::string_view key) const {
    const auto found = value_->find(key);
    // Unlike `has`, this accepts a member that is null; a typed read of it then fails for its
    // type.
    if (found == value_->end()) {
        fail("lacks \"" + std::string(key) + "\"");
    }
    return {document_, *found};
}

Json Json::operator[](std::size_t index) const {
    // The type is checked first because `size` also counts an object's members and gives 1 for a
    // text or a number.
    if (!isList() || index >= size()) {
        fail("must be a list of at least " + std::to_string(index + 1));
    }
    return {document_, (*value_)[index]};
}

std::size_t Json::size() const {
    return value_->size();
}

std::vector<Json> Json::items() const {
    if (!isList()) {
        fail("must be a list");
    }
    std::vector<Json> all;
    all.reserve(size());
    for (const nlohmann::json& item : *value_) {
        all.push_back({document_, item});
    }
    return all;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    if (!isObject()) {
        fail("must be an object");
    }
    std::vector<std::pair<std::string, Json>> all;
    for (const auto& member : value_->items()) {
        all.emplace_back(member.key(), Json(document_, member.value()));
    }
    return all;
}

void Json::fail(const std::string& reason) const {
    const std::string path = pathText(pathTo(document_->root, value_));
    throw FileError(document_->file, (path.empty() ? "the root" : path) + " " + reason);
}

void Json::read(bool& value) const {
    if (!value_->is_boolean()) {
        fail("must be true or false");
    }
    value = value_->get<bool>();
}

void Json::read(int& value) const {
    // Reading as a double first brings the number check with it; 2.7 then gives 2, and 3e10 stops
    // at the largest `int`.
    value = truncate(as<double>());
}

void Json::read(std::int64_t& value) const {
    value = truncate<std::int64_t>(as<double>());
}

void Json::read(double& value) const {
    if (!isNumber()) {
        fail("must be a number");
    }
    value = value_->get<double>();
}

void Json::read(std::string& value) const {
    if (!isText() && !isNumber()) {
        fail("must be a text");
    }
    value = isText() ? value_->get<std::string>() : numberText(as<double>());
}

} // namespace qv
