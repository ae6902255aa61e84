#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
struct CustomizationEntry;

/// The poster of one item of the wardrobe: it sells the item, puts it on and takes it off.
class CustomizeElementSheet final : public Container {
public:
    /// Asked before a purchase; it deals with a player who is short of coins.
    using Affords = std::function<bool(int price)>;

    CustomizeElementSheet(Context& c, const CustomizationEntry& item, Affords affords,
                          Callback equip);

    /// Offers what the player's model allows.
    void refresh();

private:
    /// A head and a tail, without which a body's garment is hard to make out.
    static constexpr const char* HEN_TEXTURE = "ui_shop_hen";
    static constexpr Point HEN_AT{40, 94};
    // Heights are shares of the poster's.
    static constexpr double TITLE_Y = 0.15;
    static constexpr double PICTURE_TOP = 0.3;
    static constexpr double BUTTON_Y = 0.745;
    static constexpr double PRICE_Y = 0.875;
    static constexpr double TITLE_SIZE = 0.5;
    static constexpr double BUTTON_SCALE = 0.65;
    static constexpr double PRICE_COIN_SCALE = 0.34;
    static constexpr double PRICE_SIZE = 0.5;

    void addPicture(const Rect& poster);
    void addButtons(const Rect& poster);
    void buy();
    void dress();
    void undress();
    /// What the player wears in this item's place.
    std::optional<std::string>& worn() const;

    Context& c;
    const CustomizationEntry& item_;
    Affords affords_;
    Callback equip_;
    std::shared_ptr<Node> buyButton_;
    std::shared_ptr<Node> dressButton_;
    std::shared_ptr<Node> undressButton_;
    std::shared_ptr<Node> price_;
};

} // namespace qv
