#pragma once

#include "ui/buttons/TapButton2.h"

namespace qv {

/// A label on one of three plain planks.
class ButtonNormal : public TapButton2 {
public:
    ButtonNormal(Context& c, ButtonCallback callback, const std::string& text);

    /// Puts a small picture right of the label, such as a coin beside a price.
    void putExtraTexture(std::string_view textureName, double scale = 1);

protected:
    void triggered() override;
};

/// A tall plain plank with a coloured label over a shadow, for the hub menu.
class ButtonSidebar final : public ButtonNormal {
public:
    ButtonSidebar(Context& c, ButtonCallback callback, const std::string& text, Rgb color);
};

/// A label on one of three green planks.
class ButtonGreen : public TapButton2 {
public:
    ButtonGreen(Context& c, ButtonCallback callback, const std::string& text);
};

/// A green plank with room to spare.
class ButtonRateUs final : public ButtonGreen {
public:
    ButtonRateUs(Context& c, ButtonCallback callback, const std::string& text);

    void putExtraTexture(std::string_view textureName, double scale = 1);
};

/// A label on one of three red planks.
class ButtonRed final : public TapButton2 {
public:
    ButtonRed(Context& c, ButtonCallback callback, const std::string& text);
};

} // namespace qv
