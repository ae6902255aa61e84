#include "screens/hud/OfferButton.h"

namespace qv {

OfferButton::OfferButton(Context& c, Callback action, std::string_view textureName,
                         double pulseTimeScale)
    : button_(addButton(c, std::move(action), textureName)), pulse_(c, *button_, pulseTimeScale) {
    setVisible(false);
}

std::shared_ptr<TapButtonOnDown> OfferButton::addButton(Context& c, Callback action,
                                                        std::string_view textureName) {
    auto button = add<TapButtonOnDown>(c, std::move(action), nullptr, textureName);
    button->setScale(SCALE);
    return button;
}

void OfferButton::offer(bool offered) {
    if (offered == visible()) {
        return;
    }
    setVisible(offered);
    if (offered) {
        pulse_.play();
    } else {
        pulse_.stop();
    }
}

} // namespace qv
