#pragma once

#include "platform/text/TextField.h"

namespace qv {

class Context;
struct Font;

/// The room that a fitted field keeps beside its text.
inline constexpr double TEXT_FIELD_SLACK = 5;

/// A field as wide as its text plus `TEXT_FIELD_SLACK` and as high as one line; `size` is a share
/// of the font's own.
std::shared_ptr<TextField> makeTextField(const Font& font, const std::string& text,
                                         double size = 1);
/// The same in the label font.
std::shared_ptr<TextField> makeLabelField(Context& c, const std::string& text, double size = 1);

/// Sets a text that breaks only at its own line breaks and returns the bounds of its glyphs. The
/// field is left very wide, for the caller to fit.
Rect setUnwrappedText(TextField& field, const std::string& text);
/// The same, and makes the field as wide as the text plus `TEXT_FIELD_SLACK`.
Rect setFittedText(TextField& field, const std::string& text);

/// Moves an unscaled field so that the middle of its glyphs lies at a point of its parent.
void centreTextAt(TextField& field, Point at);

/// Uses the largest font size up to `size` at which the wrapped text stays inside the field's box.
void shrinkTextToBox(TextField& field, double size);

} // namespace qv
