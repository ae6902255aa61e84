/*
 * Draws a cloud picture with the required level written on it, and hangs the whole on its tail so
 * that the owner can point it at a tile.
 */
#include "screens/shop/jabs/AtLevelAvailable.h"

#include "app/Context.h"
#include "app/assets/Font.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/TextFields.h"

namespace qv {

AtLevelAvailable::AtLevelAvailable(Context& c, int level) {
    add<ImageScaled>(c, UiTexturesEnum::CLOUD_COIMCS_IMG);

    const auto text = makeLabelField(c, c.i18n->tr("REQUIRED \nLEVEL: %0", level), TEXT_SIZE);
    text->setColor(Font::COLOR_LIGHT);
    // Measured once the text is set, since the field's size follows the translated words.
    const Rect ink = text->textBounds();
    text->setWidth(ink.width + TEXT_PADDING);
    text->setHeight(ink.height + TEXT_PADDING);
    centreTextAt(*text, TEXT_CENTRE);
    addChild(text);

    // With this pivot, `setPosition` places the tail's tip.
    setPivot(TAIL_TIP.x, TAIL_TIP.y);
    setTouchable(false);
}

} // namespace qv
