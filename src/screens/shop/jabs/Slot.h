#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class ImageScaled;
struct PowerUpEntry;

/// A place for one jab of the next run, centred on its position. It starts closed, is offered for
/// sale by `enable` and opened by `unlockSlot`.
class Slot final : public Container {
public:
    using JabCallback = std::function<void(const PowerUpEntry&)>;

    /// The slot is already free again inside `callbackRemoved`.
    Slot(Context& c, int price, Callback callbackUnlocked, JabCallback callbackRemoved);

    void enable();
    void unlockSlot();
    void coverWithImage(const PowerUpEntry& jab);
    /// Calls nothing back.
    void uncover();

    bool isFree() const { return isOpen_ && jab_ == nullptr; }
    bool holds(std::string_view jabName) const;

    const int currPrice;

private:
    static constexpr double UNOPENED_PICTURE_ALPHA = 0.5;
    static constexpr double CLOSED_ALPHA = 0.75;
    static constexpr double PLUS_SCALE = 0.75;
    static constexpr Point MINUS_AT{76, -76};
    static constexpr double PRICE_Y = 134;
    static constexpr double PRICE_COIN_SCALE = 0.6;
    static constexpr double PRICE_SIZE = 0.8;

    void minusTapped();

    Context& c;
    JabCallback callbackRemoved_;
    bool isOpen_ = false;
    const PowerUpEntry* jab_ = nullptr;
    std::shared_ptr<Node> slotImage_;
    std::shared_ptr<Container> cover_;
    std::shared_ptr<Node> plus_;
    std::shared_ptr<Node> minus_;
    std::shared_ptr<Node> priceHolder_;
};

} // namespace qv
