#include "platform/core/JsonWriter.h"

#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

namespace qv {

JsonWriter::JsonWriter()
    : root_(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::value_t::object)) {}

JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;

JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::flag(std::string_view key, bool value) {
    member(key) = value;
    return *this;
}

JsonWriter& JsonWriter::number(std::string_view key, double value) {
    const auto whole = truncate<std::int64_t>(value);
    if (static_cast<double>(whole) == value) {
        member(key) = whole;
    } else {
        member(key) = value;
    }
    return *this;
}

JsonWriter& JsonWriter::text(std::string_view key, std::string_view value) {
    member(key) = value;
    return *this;
}

JsonWriter& JsonWriter::null(std::string_view key) {
    member(key) = nullptr;
    return *this;
}

JsonWriter& JsonWriter::list(std::string_view key, const std::vector<int>& values) {
    member(key) = values;
    return *this;
}

JsonWriter& JsonWriter::object(std::string_view key, const JsonWriter& value) {
    member(key) = *value.root_;
    return *this;
}

JsonWriter& JsonWriter::parsed(std::string_view key, std::string_view json) {
    member(key) = nlohmann::ordered_json::parse(json);
    return *this;
}

std::string JsonWriter::str() const {
    return root_->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json& JsonWriter::member(std::string_view key) {
    return (*root_)[std::string(key)];
}

} // namespace qv
