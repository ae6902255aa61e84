#pragma once

#include "app/content/ContentLoader.h"
#include "app/content/WorldElementEntry.h"

namespace qv {

/// Reads worldElements.json, and finds its elements by id.
class ContentWorldElements final : public ContentLoader {
public:
    using ContentLoader::ContentLoader;

    /// Null for an unknown id.
    WorldElementEntry* getObjectById(std::string_view id);

    /// In file order. Entries never move once the file has loaded.
    std::vector<WorldElementEntry> elements;

private:
    void onLoaded(const Json& root) override;
    void accept(WorldElementEntry element);

    std::map<std::string, std::size_t, std::less<>> indexById_;
};

} // namespace qv
