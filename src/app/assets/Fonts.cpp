/*
 * Joins two parts that arrive separately: the font descriptions, which start loading in the
 * constructor, and the glyph textures, which are handed in later. A font reads its description's
 * text as it is built, so the ready callback has to come first.
 */
#include "app/assets/Fonts.h"

#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/core/Numbers.h"
#include "platform/text/BitmapFont.h"

namespace qv {

Font Fonts::create(Context& c, const char* name, const ResourceLoader& description,
                   const Texture& glyphs, double atlasScale) {
    const auto face = std::make_shared<const BitmapFont>(glyphs, description.resourceDataAsString(),
                                                         atlasScale, description.path);
    c.runtime.fonts.add(name, face);
    // Dividing by the atlas scale turns the face's size into layout units, and the fraction is cut
    // off: 50 at a scale of 0.75 gives 66.
    return {name, face, truncate<unsigned>(face->size() / atlasScale)};
}

Fonts::Fonts(Context& c, Callback ready)
    : c(c), readyCallback_(std::move(ready)),
      labelFntLoader_(c, std::string(FNT_DIR) + LABEL_FONT_FNT, [this] { onDescriptionLoaded(); }),
      bigNumbersFntLoader_(c, std::string(FNT_DIR) + BIG_NUMBERS_FONT_FNT,
                           [this] { onDescriptionLoaded(); }) {
    // Started only once both loaders exist, since the completion check looks at both.
    labelFntLoader_.load();
    bigNumbersFntLoader_.load();
}

void Fonts::createLabelFont(const Texture& glyphs, double atlasScale) {
    labelFont_ = create(c, LABEL_FONT, labelFntLoader_, glyphs, atlasScale);
}

void Fonts::createBigNumbersFont(const Texture& glyphs, double atlasScale) {
    bigNumbersFont_ = create(c, BIG_NUMBERS_FONT, bigNumbersFntLoader_, glyphs, atlasScale);
}

void Fonts::onDescriptionLoaded() {
    // Runs after each description; the first to arrive finds the other missing and does nothing.
    if (labelFntLoader_.loaded() && bigNumbersFntLoader_.loaded()) {
        readyCallback_();
    }
}

} // namespace qv
