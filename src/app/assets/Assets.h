#pragma once

#include "app/assets/Atlas.h"
#include "app/assets/ImageScaled.h"

#include <vector>

namespace qv {

struct CollectableEntry;

/// The loaded texture atlases; it hands out textures and images by name alone.
class Assets final {
public:
    /// Shown in place of a texture that no atlas holds.
    static constexpr std::string_view DEFAULT_TEXTURE_NAME = "ui_hud_wykrzykniki";
    /// The atlas of the interface's pictures, which include the default texture and the fonts'
    /// glyphs: the game cannot start without it. It lies in the world's first texture folder.
    static constexpr std::string_view INTERFACE_ATLAS = "ui";

    explicit Assets(Context& c) : c(c) {}

    /// Registers an atlas, once for each atlas name. `done` replaces the callback of earlier calls.
    void enque(Callback done, const std::string& atlasPath);
    /// Loads the pending atlases, builds the fonts and calls back; at once when none is pending.
    void loadAssets();

    /// An unknown name is logged and gives the default texture.
    Texture getScaledTexture(std::string_view name) const;
    std::shared_ptr<ImageScaled> getScaledImage(std::string_view name) const;
    double getAtlasScaleForTexture(std::string_view name) const;
    /// A power-up or jab shows its power-up's picture; if that kind is unknown, there is none.
    Texture getCollectableTex(const CollectableEntry& item, bool forUi = false) const;
    double getAtlasScaleForCollectable(const CollectableEntry& item) const;
    /// By the path or the name of a loaded atlas.
    const TextureAtlas& getAtlas(const std::string& key) const;

private:
    void onAtlasLoaded();
    /// Null for an unknown power-up.
    const std::string* textureNameOf(const CollectableEntry& item, bool forUi) const;

    Context& c;
    /// By atlas name.
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> atlases_;
    std::vector<Atlas*> atlasesToLoad_;
    Callback readyCallback_;
    Texture defaultTexture_;
};

} // namespace qv
