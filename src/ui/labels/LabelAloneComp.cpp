/*
 * Keeps a text field, its box and the container's pivot in step with the text.
 */
#include "ui/labels/LabelAloneComp.h"

#include "app/Context.h"
#include "app/assets/Fonts.h"
#include "ui/labels/TextFields.h"

namespace qv {

LabelAloneComp::LabelAloneComp(Context& c, const std::string& text)
    : LabelAloneComp(c, c.fonts->getLabelFont(), text) {}

LabelAloneComp::LabelAloneComp(Context& c, const Font& font, const std::string& text)
    : c(c), textfield(makeTextField(font, "")) {
    addChild(textfield);
    // The field already holds an empty text, so passing one on would return early in `setText` and
    // leave the label unmeasured and its pivot uncentred.
    LabelAloneComp::setText(text.empty() ? "1" : text);
}

void LabelAloneComp::setText(const std::string& text, bool realign) {
    if (text == textfield->text()) {
        return;
    }
    const Rect ink = setFittedText(*textfield, text);
    // Text 50 high gets a field 70 high. The pivot is centred afterwards, since it depends on this
    // size.
    textfield->setHeight(ink.height * HEIGHT_PER_TEXT_HEIGHT);
    if (realign) {
        centrePivot();
    }
}

LabelBigNumbersComp::LabelBigNumbersComp(Context& c, const std::string& text)
    : LabelAloneComp(c, c.fonts->getBigNumbersFont(), text) {}

} // namespace qv
