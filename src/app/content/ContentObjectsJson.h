#pragma once

#include "app/Console.h"
#include "app/content/ContentEntries.h"
#include "app/content/ContentLoader.h"

namespace qv {

/// A content file whose root holds one list of entries, each a struct with a text `id` and a
/// `fromJson`. Texts in the list are section labels for the authors, and are skipped, as are
/// entries that cannot be read (`readEntries`).
template <class Entry>
class ContentObjectsJson : public ContentLoader {
public:
    using IdMap = std::map<std::string, const Entry*, std::less<>>;

    ContentObjectsJson(Context& context, const std::string& path, std::string property)
        : ContentLoader(context, path), property_(std::move(property)) {}

    /// Null for an unknown id; of two entries with one id, the later.
    const Entry* getById(std::string_view id) const {
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }
    const IdMap& getMap() const { return byId_; }

    /// In file order. Entries never move once the file has loaded.
    std::vector<Entry> array;

protected:
    void onLoaded(const Json& root) override {
        if (!root.has(property_)) {
            Console::logError("Json has no", property_, "property!", filePath);
            return;
        }
        readEntries<Entry>(root[property_], filePath,
                           [this](Entry entry) { array.push_back(std::move(entry)); });
        for (const Entry& entry : array) {
            byId_[entry.id] = &entry;
        }
    }

private:
    std::string property_;
    IdMap byId_;
};

} // namespace qv
