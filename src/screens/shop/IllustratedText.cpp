/*
 * Fits a text into its room, then lays out picture and text column as one block centred on the
 * origin. The field is finished before anything is placed, because the positions come from the
 * measured bounds of its letters.
 */
#include "screens/shop/IllustratedText.h"

#include "app/assets/ImageScaled.h"
#include "ui/labels/TextFields.h"

#include <algorithm>

namespace qv {
namespace {

// Undoes hand-made line breaks so the text can wrap afresh. A break with a blank on each side
// becomes three blanks and then one.
std::string asOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    const auto bothBlank = [](char first, char second) { return first == ' ' && second == ' '; };
    text.erase(std::unique(text.begin(), text.end(), bothBlank), text.end());
    return text;
}

/// Narrows a wrapped field as far as it goes without another line, so that no word is left alone.
void evenOutLines(TextField& field) {
    constexpr double STEP = 20;
    // Half a font size of slack tells a real extra line from small differences in measured height.
    const double tallest = field.textBounds().height + field.fontSize() / 2;
    const double narrowest = field.width() / 2;
    while (field.textBounds().height < tallest && field.width() > narrowest) {
        field.setWidth(field.width() - STEP);
    }
    // Takes back the last step, the one that added a line or passed the lower limit. If a field
    // 300 wide gains a line at 240, it ends at 260.
    field.setWidth(field.width() + STEP);
}

std::shared_ptr<TextField> makeFittedField(Context& c, const std::string& text,
                                           const IllustratedText::Style& style) {
    auto field = makeLabelField(c, text, style.textSize);
    // A text that already fits the width keeps its own line breaks and size.
    if (field->width() > style.textRoom.x) {
        field->setText(asOneLine(text));
        field->setWidth(style.textRoom.x);
        field->setHeight(style.textRoom.y);
        shrinkTextToBox(*field, field->fontSize());
        evenOutLines(*field);
    }
    return field;
}

} // namespace

IllustratedText::IllustratedText(Context& c, const Style& style, std::string_view textureName,
                                 const std::string& text, const std::shared_ptr<Node>& overText) {
    const auto picture = add<ImageScaled>(c, textureName);
    picture->setNativeScale(style.pictureScale);
    const auto field = makeFittedField(c, text, style);
    addChild(field);

    const Rect ink = field->textBounds();
    const double headHeight = overText ? overText->height() + HEAD_GAP : 0;
    const double columnWidth = std::max(ink.width, overText ? overText->width() : 0);
    // A picture 100 wide and a column 200 wide give a half width of 160: the picture spans -160 to
    // -60 and the column -40 to 160.
    const double halfWidth = (picture->width() + PICTURE_GAP + columnWidth) / 2;
    const double columnX = halfWidth - columnWidth / 2;

    picture->setPosition(-halfWidth, -picture->height() / 2);
    centreTextAt(*field, {columnX, headHeight / 2});
    if (overText) {
        // With a head 20 high and text 60 high the block is 110 high: the head starts at -55 and
        // the text spans -5 to 55.
        overText->setPosition(columnX - overText->width() / 2, -(headHeight + ink.height) / 2);
        addChild(overText);
    }
}

} // namespace qv
