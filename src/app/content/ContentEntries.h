#pragma once

#include "app/Console.h"
#include "platform/core/FileError.h"
#include "platform/core/Json.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace qv {

/// Hands each entry of a content list to `accept`, as an `Entry` and, if it takes one, as the
/// entry's JSON. A text in the list is a section label for the authors and is no entry. An entry
/// that lacks a member its type needs, or holds one of the wrong type, is logged with the reason
/// and its id and is skipped, so that the rest of the file still serves; a list that is no list
/// stops the file, as any content does that cannot be read.
template <class Entry, class Accept>
void readEntries(const Json& list, std::string_view reader, Accept accept) {
    for (const Json& item : list.items()) {
        if (item.isText()) {
            continue;
        }
        try {
            if constexpr (std::is_invocable_v<Accept, Entry, const Json&>) {
                accept(item.as<Entry>(), item);
            } else {
                accept(item.as<Entry>());
            }
        } catch (const FileError& error) {
            constexpr std::string_view REFUSED = "Refused an entry of content:";
            if (item.has("id") && (item["id"].isText() || item["id"].isNumber())) {
                Console::logError(reader, REFUSED, error.what(),
                                  "Obj.id:", item.get<std::string>("id"));
            } else {
                Console::logError(reader, REFUSED, error.what());
            }
        }
    }
}

} // namespace qv
