/*
 * Creates text fields and fits either the field to its text or the font to the field.
 */
#include "ui/labels/TextFields.h"

#include "app/Context.h"
#include "app/assets/Fonts.h"

namespace qv {

std::shared_ptr<TextField> makeTextField(const Font& font, const std::string& text, double size) {
    const double fontSize = font.fontSize * size;
    auto field = std::make_shared<TextField>(0, fontSize, "", font.face, fontSize, font.fontColor);
    setFittedText(*field, text);
    return field;
}

std::shared_ptr<TextField> makeLabelField(Context& c, const std::string& text, double size) {
    return makeTextField(c.fonts->getLabelFont(), text, size);
}

Rect setUnwrappedText(TextField& field, const std::string& text) {
    constexpr double WIDER_THAN_ANY_SCREEN = 8000;
    // The width is set before the text, so that the old width can't wrap the new text while it is
    // measured.
    field.setWidth(WIDER_THAN_ANY_SCREEN);
    field.setText(text);
    return field.textBounds();
}

Rect setFittedText(TextField& field, const std::string& text) {
    const Rect ink = setUnwrappedText(field, text);
    field.setWidth(ink.width + TEXT_FIELD_SLACK);
    return ink;
}

void centreTextAt(TextField& field, Point at) {
    // Uses the glyphs' middle instead of the field's, so alignment and slack inside the field
    // don't matter.
    const Point middle = field.textBounds().centre();
    field.setPosition(at.x - middle.x, at.y - middle.y);
}

void shrinkTextToBox(TextField& field, double size) {
    constexpr double STEP = 0.95;
    constexpr double SMALLEST_SHARE = 0.4;
    field.setFontSize(size);
    // Each step takes 5% off until the height fits or the size is no more than 40% of the start.
    // From 40 it tries 38, then 36.1, and ends after at most 18 steps near 15.9, where the text
    // may still be too high.
    while (field.textBounds().height > field.localBounds().height &&
           field.fontSize() > size * SMALLEST_SHARE) {
        field.setFontSize(field.fontSize() * STEP);
    }
}

} // namespace qv
