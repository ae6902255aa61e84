/*
 * Walks the parsed save one step at a time: a lookup or list yields further readers, and the value
 * methods turn the last one into an optional. An empty reader answers with nothing or an empty
 * list, so a chain of keys needs no check between its steps, and defaults are left to the caller.
 */
#include "progress/save/SaveReader.h"

#include <charconv>

namespace qv {

SaveReader SaveReader::operator[](std::string_view key) const {
    return json_ && json_->has(key) ? SaveReader((*json_)[key]) : SaveReader();
}

std::optional<bool> SaveReader::flag() const {
    return json_ && json_->isBool() ? std::optional(json_->as<bool>()) : std::nullopt;
}

std::optional<double> SaveReader::number() const {
    return json_ && json_->isNumber() ? std::optional(json_->as<double>()) : std::nullopt;
}

std::optional<int> SaveReader::integer() const {
    return json_ && json_->isNumber() ? std::optional(json_->as<int>()) : std::nullopt;
}

std::optional<std::string> SaveReader::text() const {
    return json_ && json_->isText() ? std::optional(json_->as<std::string>()) : std::nullopt;
}

std::vector<SaveReader> SaveReader::items() const {
    std::vector<SaveReader> all;
    if (json_ && json_->isList()) {
        for (const Json& item : json_->items()) {
            all.emplace_back(item);
        }
    }
    return all;
}

std::vector<std::pair<std::string, SaveReader>> SaveReader::members() const {
    std::vector<std::pair<std::string, SaveReader>> all;
    if (isObject()) {
        for (const auto& [name, value] : json_->members()) {
            if (!value.isNull()) {
                all.emplace_back(name, SaveReader(value));
            }
        }
    }
    return all;
}

// The parse must use up the whole name: "12" gives 12 and "-3" gives -3, while "12a", "+5", an
// empty name and a number too large for int are dropped. "7" and "07" both give 7, so ids may
// repeat.
std::vector<std::pair<int, SaveReader>> SaveReader::numberedMembers() const {
    std::vector<std::pair<int, SaveReader>> all;
    for (const auto& [name, value] : members()) {
        int id = 0;
        const char* const end = name.data() + name.size();
        const auto [rest, error] = std::from_chars(name.data(), end, id);
        if (error == std::errc() && rest == end) {
            all.emplace_back(id, value);
        }
    }
    return all;
}

} // namespace qv
