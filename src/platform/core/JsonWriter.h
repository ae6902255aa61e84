#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Builds a JSON object whose members stay in the order in which they were put.
class JsonWriter final {
public:
    JsonWriter();
    JsonWriter(JsonWriter&&) noexcept;
    ~JsonWriter();

    JsonWriter& flag(std::string_view key, bool value);
    /// A whole number is written without a fraction, and one that is not finite as null.
    JsonWriter& number(std::string_view key, double value);
    JsonWriter& text(std::string_view key, std::string_view value);
    JsonWriter& null(std::string_view key);
    JsonWriter& list(std::string_view key, const std::vector<int>& values);
    JsonWriter& object(std::string_view key, const JsonWriter& value);
    /// Puts a value that is JSON text already. Throws `std::exception` when it does not parse.
    JsonWriter& parsed(std::string_view key, std::string_view json);

    /// Bytes that are not UTF-8 become the replacement character.
    std::string str() const;

private:
    nlohmann::ordered_json& member(std::string_view key);

    std::unique_ptr<nlohmann::ordered_json> root_;
};

} // namespace qv
