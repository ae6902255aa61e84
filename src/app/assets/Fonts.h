#pragma once

#include "app/assets/Font.h"
#include "app/assets/ResourceLoader.h"

#include <optional>

namespace qv {

/// The game's two bitmap fonts. Their descriptions load at start-up, and the fonts are built once
/// their glyphs have arrived with the atlases.
class Fonts final {
public:
    static constexpr const char* FNT_DIR = "media/fonts/";
    static constexpr const char* LABEL_FONT_FNT = "luckiestGuy/luckiestGuy.fnt";
    static constexpr const char* BIG_NUMBERS_FONT_FNT =
        "luckiestGuyBigNumbers/luckiestGuyBigNumbers.fnt";
    static constexpr const char* LABEL_FONT = "Luckiest Guy";
    static constexpr const char* LABEL_FONT_TEXTURE_NAME = "font_luckiestGuy";
    static constexpr const char* BIG_NUMBERS_FONT = "Big Numbers";
    static constexpr const char* BIG_NUMBERS_FONT_TEXTURE_NAME = "font_luckiestGuy_big";
    /// The splash screen has its own copy of the label font, since it shows before any atlas.
    static constexpr const char* PRELOADED_LABEL_FONT_BITMAP = "luckiestGuy/luckiestGuy.png";
    static constexpr const char* PRELOADED_LABEL_FONT = "Luckiest Guy Preloader";

    /// Builds a font and registers it with the runtime under `name`.
    static Font create(Context& c, const char* name, const ResourceLoader& description,
                       const Texture& glyphs, double atlasScale);

    /// Calls back when both descriptions are in.
    Fonts(Context& c, Callback ready);

    void createLabelFont(const Texture& glyphs, double atlasScale);
    void createBigNumbersFont(const Texture& glyphs, double atlasScale);
    /// Each throws `std::bad_optional_access` before its font is built.
    const Font& getLabelFont() const { return labelFont_.value(); }
    const Font& getBigNumbersFont() const { return bigNumbersFont_.value(); }

private:
    void onDescriptionLoaded();

    Context& c;
    Callback readyCallback_;
    ResourceLoader labelFntLoader_;
    ResourceLoader bigNumbersFntLoader_;
    std::optional<Font> labelFont_;
    std::optional<Font> bigNumbersFont_;
};

} // namespace qv
