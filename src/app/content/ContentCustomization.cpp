/*
 * Reads the wardrobe into a list in file order, then builds an index by asset name that points
 * into that list. If the property is missing, this is logged and both stay empty, but the file
 * still counts as loaded.
 */
#include "app/content/ContentCustomization.h"

#include "app/Console.h"
#include "app/content/ContentEntries.h"

namespace qv {

CustomizationEntry CustomizationEntry::fromJson(const Json& json) {
    CustomizationEntry entry;
    json.read("type", entry.type);
    json.read("title", entry.title);
    json.read("description", entry.description);
    json.read("asset", entry.asset);
    json.read("name", entry.name);
    json.read("cost", entry.cost);
    json.readIfPresent("slot", entry.slot);
    json.readIfPresent("dontHideGrzebien", entry.dontHideGrzebien);
    json.readIfPresent("uiFixSX", entry.uiFixSX);
    json.readIfPresent("uiFixSY", entry.uiFixSY);
    json.readIfPresent("uiFixX", entry.uiFixX);
    json.readIfPresent("uiFixY", entry.uiFixY);
    return entry;
}

void ContentCustomization::onLoaded(const Json& root) {
    if (root.has("customizations")) {
        readEntries<CustomizationEntry>(
            root["customizations"], "ContentCustomization",
            [this](CustomizationEntry entry) { customizations.push_back(std::move(entry)); });
    } else {
        // The shop would offer nothing to wear.
        Console::logError("ContentCustomization", "Json has no customizations property!", filePath);
    }
    // The index is built only once the list is complete, because a growing vector moves its
    // entries and would leave the pointers dangling.
    for (const CustomizationEntry& entry : customizations) {
        // `emplace` keeps the first entry of an asset name. A later one is logged and stays in the
        // list, but the index does not lead to it.
        if (!objsByAssetName.emplace(entry.asset, &entry).second) {
            Console::logError("Customizations' asset names doubled in content:", entry.asset);
        }
    }
}

} // namespace qv
