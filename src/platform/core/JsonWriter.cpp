/*
 * Builds the text of a JSON object member by member. Each public setter turns its value into
 * finished JSON text and passes it to `put`, which appends it or replaces the earlier value of
 * that key. `str` only joins these texts, so a nested writer is taken as it stands when it is put,
 * and later changes to it do not show.
 */
#include "platform/core/JsonWriter.h"

#include "platform/core/Numbers.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace qv {
namespace {

std::string jsonText(const nlohmann::json& value) {
    // One line without indentation, with characters beyond ASCII left unescaped. The handler
    // matters: by default the library throws on malformed UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace

JsonWriter& JsonWriter::flag(std::string_view key, bool value) {
    return put(key, value ? "true" : "false");
}

JsonWriter& JsonWriter::number(std::string_view key, double value) {
    const auto whole = truncate<std::int64_t>(value);
    // 3.0 survives the round trip and is written as 3, while 2.5 does not and stays 2.5. NaN
    // truncates to 0, which differs from it, so it reaches the library as a double and becomes
    // null.
    return put(key, static_cast<double>(whole) == value ? jsonText(whole) : jsonText(value));
}

JsonWriter& JsonWriter::text(std::string_view key, std::string_view value) {
    return put(key, jsonText(value));
}

JsonWriter& JsonWriter::null(std::string_view key) {
    return put(key, "null");
}

JsonWriter& JsonWriter::list(std::string_view key, const std::vector<int>& values) {
    return put(key, jsonText(values));
}

JsonWriter& JsonWriter::object(std::string_view key, const JsonWriter& value) {
    return put(key, value.str());
}

JsonWriter& JsonWriter::parsed(std::string_view key, std::string_view json) {
    // Checking is enough: building a tree with members in order would look up each key linearly.
    if (!nlohmann::json::accept(json)) {
        // Parsed again only for the parser's message.
        [[maybe_unused]] const auto throws = nlohmann::json::parse(json);
        throw std::invalid_argument("not JSON");
    }
    return put(key, std::string(json));
}

std::string JsonWriter::str() const {
    std::string text = "{";
    for (const auto& [key, value] : members_) {
        if (text.size() > 1) {
            text += ',';
        }
        text.append(key).append(":").append(value);
    }
    return text + "}";
}

JsonWriter& JsonWriter::put(std::string_view key, std::string value) {
    std::string name = jsonText(key);
    if (const auto found = places_.find(name); found != places_.end()) {
        members_[found->second].second = std::move(value);
    } else {
        // The place is the size before the member is appended, and the key is copied here before
        // the next line moves it away.
        places_.emplace(name, members_.size());
        members_.emplace_back(std::move(name), std::move(value));
    }
    return *this;
}

} // namespace qv
