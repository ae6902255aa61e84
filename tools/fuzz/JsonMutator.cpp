// Most changes to the bytes of a JSON text only break its syntax. This mutator mostly keeps the
// syntax and changes values, types and keys, which takes the fuzzer past the parser.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace {

using Value = nlohmann::json;

constexpr unsigned ONE_IN_SO_MANY_IS_BYTEWISE = 4;
constexpr unsigned MOST_CHANGES = 6;
constexpr int DEEPEST_NESTING = 16;

const Value AWKWARD_VALUES = Value::parse(R"([
    null, true, false, 0, 1, -1, 2, 7, 50, 51, 0.5, 999999, 2147483647, -2147483648, 4294967296,
    9223372036854775807, -9223372036854775808, 1e308, -1e308, 5e-324, "", "null", "1", "%0",
    "\u0000\"\\\n\u00e9", [], [1, -1, 1e99, null, 5, 6, 7], {}, {"count": -1}, {"count": 1e99},
    {"finished": true}
])");
const char* const AWKWARD_KEYS[] = {"", "0", "-1", "1", "01", "2", "5", "11", "99", "2147483647"};

void collectValues(Value& value, std::vector<Value*>& all) {
    all.push_back(&value);
    if (value.is_structured()) {
        for (Value& inner : value) {
            collectValues(inner, all);
        }
    }
}

void changeOneValue(Value& root, std::minstd_rand& random) {
    std::vector<Value*> all;
    collectValues(root, all);
    Value& chosen = *all[random() % all.size()];
    Value other = random() % 4 == 0 ? *all[random() % all.size()]
                                    : AWKWARD_VALUES[random() % AWKWARD_VALUES.size()];
    if (!chosen.is_object() || (&chosen != &root && random() % 4 == 0)) {
        chosen = std::move(other);
    } else if (!chosen.empty() && random() % 2 == 0) {
        chosen.erase(std::next(chosen.begin(), static_cast<long>(random() % chosen.size())));
    } else {
        chosen[AWKWARD_KEYS[random() % std::size(AWKWARD_KEYS)]] = std::move(other);
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    std::minstd_rand random(seed);
    const auto shallow = [](int depth, auto, auto&) { return depth <= DEEPEST_NESTING; };
    Value root = Value::parse(data, data + size, shallow, false);
    if (root.is_discarded() || random() % ONE_IN_SO_MANY_IS_BYTEWISE == 0) {
        return LLVMFuzzerMutate(data, size, room);
    }
    for (auto changes = 1 + random() % MOST_CHANGES; changes > 0; --changes) {
        changeOneValue(root, random);
    }
    const std::string text = root.dump();
    if (text.size() > room) {
        return LLVMFuzzerMutate(data, size, room);
    }
    std::copy(text.begin(), text.end(), data);
    return text.size();
}
