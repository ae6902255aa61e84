/*
 * Builds buttons from plank textures, drawing one of three pictures of the fitting colour at
 * random whenever a button is made. The base constructor makes the picture and the label, so the
 * sidebar and rate-us constructors can then stretch the picture alone and leave the label's size
 * as it was. Presses go to TapButton2, with a sound put in front for the plain planks.
 */
#include "ui/buttons/PlankButtons.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "ui/UiTexturesEnum.h"

#include <array>

namespace qv {
namespace {

constexpr std::array PLAIN_PLANKS{UiTexturesEnum::BUTTON_NORMAL_1, UiTexturesEnum::BUTTON_NORMAL_2,
                                  UiTexturesEnum::BUTTON_NORMAL_3};
constexpr std::array GREEN_PLANKS{UiTexturesEnum::BUTTON_GREEN_1, UiTexturesEnum::BUTTON_GREEN_2,
                                  UiTexturesEnum::BUTTON_GREEN_3};
constexpr std::array RED_PLANKS{UiTexturesEnum::BUTTON_RED_1, UiTexturesEnum::BUTTON_RED_2,
                                UiTexturesEnum::BUTTON_RED_3};

constexpr double TALL_PLANK = 1.25;
constexpr double WIDE_PLANK = 1.2;
constexpr double PLAIN_EXTRA_DROP = 3;
constexpr double RATE_EXTRA_DROP = 10;

constexpr Rgb SHADOW_COLOR = 0x3E0F00;
constexpr double SHADOW_ALPHA = 0.5;
constexpr double SHADOW_OFFSET = 6;

} // namespace

ButtonNormal::ButtonNormal(Context& c, ButtonCallback callback, const std::string& text)
    : TapButton2(c, std::move(callback), c.random.pick(PLAIN_PLANKS), text) {}

void ButtonNormal::putExtraTexture(std::string_view textureName, double scale) {
    putBesideLabel(textureName, scale, PLAIN_EXTRA_DROP);
}

void ButtonNormal::triggered() {
    // The sound starts before the base class acts on the tap.
    c.s->p(SoundsEnum::UiButtonNormal);
    TapButton2::triggered();
}

ButtonSidebar::ButtonSidebar(Context& c, ButtonCallback callback, const std::string& text,
                             Rgb color)
    : ButtonNormal(c, std::move(callback), text) {
    image->setScaleY(image->scaleY() * TALL_PLANK);
    // Without a label there is nothing to shade or colour.
    if (!textfield) {
        return;
    }
    // The shadow repeats the label's text, box, font and size, so that its letters match those
    // above it.
    const auto shadow = add<TextField>(textfield->width(), textfield->height(), text,
                                       textfield->font(), textfield->fontSize(), SHADOW_COLOR);
    shadow->setAlpha(SHADOW_ALPHA);
    shadow->setPosition(textfield->x() + SHADOW_OFFSET, textfield->y() + SHADOW_OFFSET);
    textfield->setColor(color);
    // The shadow was added after the label and would cover it; adding the label again brings it to
    // the front.
    addChild(textfield);
}

ButtonGreen::ButtonGreen(Context& c, ButtonCallback callback, const std::string& text)
    : TapButton2(c, std::move(callback), c.random.pick(GREEN_PLANKS), text) {}

ButtonRateUs::ButtonRateUs(Context& c, ButtonCallback callback, const std::string& text)
    : ButtonGreen(c, std::move(callback), text) {
    image->setScaleX(image->scaleX() * WIDE_PLANK);
    image->setScaleY(image->scaleY() * TALL_PLANK);
}

void ButtonRateUs::putExtraTexture(std::string_view textureName, double scale) {
    putBesideLabel(textureName, scale, RATE_EXTRA_DROP);
}

ButtonRed::ButtonRed(Context& c, ButtonCallback callback, const std::string& text)
    : TapButton2(c, std::move(callback), c.random.pick(RED_PLANKS), text) {}

} // namespace qv
