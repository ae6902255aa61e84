#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

/// A place in the save file's JSON. Unlike content, a save is read forgivingly: whatever is
/// absent, null or of the wrong type reads as nothing, and nothing throws.
class SaveReader final {
public:
    SaveReader() = default;
    explicit SaveReader(Json json) : json_(std::move(json)) {}

    bool exists() const { return json_.has_value(); }
    bool isObject() const { return json_ && json_->isObject(); }
    SaveReader operator[](std::string_view key) const;

    std::optional<bool> flag() const;
    std::optional<double> number() const;
    /// The whole part of a number.
    std::optional<int> integer() const;
    std::optional<std::string> text() const;

    std::vector<SaveReader> items() const;
    /// Those that are not null.
    std::vector<std::pair<std::string, SaveReader>> members() const;
    /// Those that are not null and are named by a decimal number.
    std::vector<std::pair<int, SaveReader>> numberedMembers() const;

private:
    std::optional<Json> json_;
};

} // namespace qv
