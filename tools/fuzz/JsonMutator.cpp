// Most changes to the bytes of a JSON text only break its syntax. This mutator mostly keeps the
// syntax and changes values, types and keys, which takes the fuzzer past the parser.

#include "JsonMutator.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace qv {
namespace {

using Value = nlohmann::json;

constexpr unsigned ONE_IN_SO_MANY_IS_BYTEWISE = 4;
constexpr unsigned ONE_IN_SO_MANY_IS_DEEP = 8;
constexpr unsigned ONE_IN_SO_MANY_IS_WIDE = 8;
constexpr unsigned MOST_CHANGES = 6;
// Deeper values are dropped as the text is read, so that the tree can be walked by recursion.
constexpr int DEEPEST_NESTING = 16;
constexpr int MOST_BRACKETS = 300'000;
constexpr int MOST_MEMBERS = 100'000;
// About what a member such as "w12345":-1 takes.
constexpr std::size_t BYTES_PER_MEMBER = 12;

const Value AWKWARD_VALUES = Value::parse(R"([
    null, true, false, 0, 1, -1, 2, 7, 50, 51, 0.5, 999999, 2147483647, -2147483648, 4294967296,
    9223372036854775807, -9223372036854775808, 1e308, -1e308, 5e-324, "", "null", "1", "%0",
    "\u0000\"\\\n\u00e9", [], [1, -1, 1e99, null, 5, 6, 7], {}, {"count": -1}, {"count": 1e99},
    {"finished": true}
])");
const char* const AWKWARD_KEYS[] = {"", "0", "-1", "1", "01", "2", "5", "11", "99", "2147483647"};
// Sorts before every key of letters and digits.
constexpr const char* FIRST_KEY = " ";
// Stands for the deeply nested value until the tree is text.
const std::string DEEP_PLACE = Value("\u0001deep\u0001").dump();

void collectValues(Value& value, std::vector<Value*>& all) {
    all.push_back(&value);
    if (value.is_structured()) {
        for (Value& inner : value) {
            collectValues(inner, all);
        }
    }
}

Value& anyValue(Value& root, std::minstd_rand& random) {
    std::vector<Value*> all;
    collectValues(root, all);
    return *all[random() % all.size()];
}

/// Mostly small counts, now and then a huge one.
int scaled(int most, std::minstd_rand& random) {
    return static_cast<int>(std::pow(most, std::uniform_real_distribution<double>()(random)));
}

void changeOneValue(Value& root, std::minstd_rand& random) {
    Value& chosen = anyValue(root, random);
    Value other = random() % 4 == 0 ? anyValue(root, random)
                                    : AWKWARD_VALUES[random() % AWKWARD_VALUES.size()];
    if (!chosen.is_object() || (&chosen != &root && random() % 4 == 0)) {
        chosen = std::move(other);
    } else if (!chosen.empty() && random() % 2 == 0) {
        chosen.erase(std::next(chosen.begin(), static_cast<long>(random() % chosen.size())));
    } else {
        chosen[AWKWARD_KEYS[random() % std::size(AWKWARD_KEYS)]] = std::move(other);
    }
}

/// Gives an object that holds no other thousands of members, as many as the room allows.
void widenAnObject(Value& root, std::size_t room, std::minstd_rand& random) {
    std::vector<Value*> objects;
    collectValues(root, objects);
    // The maps of names and numbers that a reader takes whole hold no objects.
    std::erase_if(objects, [](const Value* value) {
        return !value->is_object() || std::ranges::any_of(*value, &Value::is_structured);
    });
    if (objects.empty()) {
        return;
    }
    Value& chosen = *objects[random() % objects.size()];
    const auto most = std::min<std::size_t>(MOST_MEMBERS, room / BYTES_PER_MEMBER);
    const std::size_t members = most == 0 ? 0 : 1 + random() % most;
    for (std::size_t member = 0; member < members; ++member) {
        chosen["w" + std::to_string(member)] = static_cast<int>(member % 7) - 1;
    }
}

/// Puts a value at the bottom of a well of lists, or of objects with one member.
std::string deepText(const std::string& bottom, int depth, bool objects) {
    std::string text;
    text.reserve(bottom.size() + depth * (objects ? 6 : 2));
    for (int level = 0; level < depth; ++level) {
        text += objects ? R"({"d":)" : "[";
    }
    text += bottom;
    text.append(depth, objects ? '}' : ']');
    return text;
}

std::string mutatedText(Value& root, std::size_t room, std::minstd_rand& random) {
    for (auto changes = 1 + random() % MOST_CHANGES; changes > 0; --changes) {
        changeOneValue(root, random);
    }
    if (random() % ONE_IN_SO_MANY_IS_WIDE == 0) {
        widenAnObject(root, room, random);
    }
    if (random() % ONE_IN_SO_MANY_IS_DEEP != 0) {
        return root.dump();
    }
    // Either a value sinks to the bottom of a well, or an object gets a well as its first member,
    // which a reader walks past on its way to any other member.
    Value* chosen = &anyValue(root, random);
    if (chosen->is_object() && random() % 2 == 0) {
        chosen = &(*chosen)[FIRST_KEY];
    }
    const std::string bottom = chosen->is_null() ? "0" : chosen->dump();
    *chosen = "\u0001deep\u0001";
    std::string text = root.dump();
    const bool objects = random() % 2 == 0;
    const int depth = std::min<int>(
        scaled(MOST_BRACKETS, random),
        static_cast<int>(room > text.size() + bottom.size()
                             ? (room - text.size() - bottom.size()) / (objects ? 6 : 2)
                             : 0));
    text.replace(text.find(DEEP_PLACE), DEEP_PLACE.size(), deepText(bottom, depth, objects));
    return text;
}

} // namespace

std::size_t mutateJson(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    const auto shallow = [](int depth, auto, auto&) { return depth <= DEEPEST_NESTING; };
    Value root = Value::parse(data, data + size, shallow, false);
    if (root.is_discarded() || random() % ONE_IN_SO_MANY_IS_BYTEWISE == 0) {
        return LLVMFuzzerMutate(data, size, room);
    }
    const std::string text = mutatedText(root, room, random);
    if (text.size() > room) {
        return LLVMFuzzerMutate(data, size, room);
    }
    std::copy(text.begin(), text.end(), data);
    return text.size();
}

} // namespace qv
