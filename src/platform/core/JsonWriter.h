#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

/// Builds a JSON object whose members stay in the order in which they were put. Putting a member
/// again replaces its value in place. Each member costs the same however many there are, so a save
/// with a hundred thousand statistics is written as quickly, per key, as one with ten.
class JsonWriter final {
public:
    JsonWriter& flag(std::string_view key, bool value);
    /// A whole number is written without a fraction, and one that is not finite as null.
    JsonWriter& number(std::string_view key, double value);
    /// Bytes that are not UTF-8 become the replacement character, in keys as well.
    JsonWriter& text(std::string_view key, std::string_view value);
    JsonWriter& null(std::string_view key);
    JsonWriter& list(std::string_view key, const std::vector<int>& values);
    JsonWriter& object(std::string_view key, const JsonWriter& value);
    /// Puts a value that is JSON text already. Throws `std::exception` when it does not parse.
    JsonWriter& parsed(std::string_view key, std::string_view json);

    std::string str() const;

private:
    /// Takes the member's value as JSON text.
    JsonWriter& put(std::string_view key, std::string value);

    /// Each key with its value, both as JSON text.
    std::vector<std::pair<std::string, std::string>> members_;
    std::unordered_map<std::string, std::size_t> places_;
};

} // namespace qv
