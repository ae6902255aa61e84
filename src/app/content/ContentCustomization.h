#pragma once

#include "app/content/ContentLoader.h"

namespace qv {

/// A hat, a body or a pair of shoes that the hero can wear.
struct CustomizationEntry {
    static CustomizationEntry fromJson(const Json& json);

    /// "hats", "bodies" or "shoes".
    std::string type;
    std::string title;
    std::string description;
    /// Its attachment in the hero's skeleton, and its picture in the skeleton atlas.
    std::string asset;
    /// What the save file knows it by.
    std::string name;
    int cost = 0;

    /// The skeleton slot of a hat.
    std::string slot = "slot_czapka";
    /// The comb stays in sight under this hat.
    bool dontHideGrzebien = false;

    // Corrections to its picture on a shop sheet.
    double uiFixSX = 1;
    double uiFixSY = 1;
    double uiFixX = 0;
    double uiFixY = 0;
};

/// Reads customizations.json: the wardrobe, in file order and by asset.
class ContentCustomization final : public ContentLoader {
public:
    using ContentLoader::ContentLoader;

    std::vector<CustomizationEntry> customizations;
    std::map<std::string, const CustomizationEntry*, std::less<>> objsByAssetName;

protected:
    void onLoaded(const Json& root) override;
};

} // namespace qv
