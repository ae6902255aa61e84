/*
 * Combines two independent states, offered and resting: the button is visible while offered, and
 * pulses only while offered and not resting. offer() and rest() both act on changes alone, so they
 * may be called repeatedly and in either order.
 */
#include "screens/hud/OfferButton.h"

#include "platform/display/Quad.h"

#include <functional>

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
    if (offered && !resting_) {
        pulse_.play();
    } else {
        pulse_.stop();
    }
}

void OfferButton::rest(bool resting) {
    if (resting == resting_) {
        return;
    }
    resting_ = resting;
    tint(resting ? RESTING_TINT : UNTINTED);
    if (resting) {
        pulse_.stop();
        // Stopping may catch the pulse in mid-beat, so the resting size is set again.
        button_->setScale(SCALE);
    } else if (visible()) {
        pulse_.play();
    }
}

// Walks down the button's tree and colours its quads. The search ends at a quad; other containers
// are searched through their children.
void OfferButton::tint(Rgb color) {
    const std::function<void(Node&)> visit = [&](Node& node) {
        if (auto* picture = dynamic_cast<Quad*>(&node)) {
            picture->setColor(color);
        } else if (Container* container = node.asContainer()) {
            for (const auto& child : container->children()) {
                visit(*child);
            }
        }
    };
    visit(*button_);
}

} // namespace qv
