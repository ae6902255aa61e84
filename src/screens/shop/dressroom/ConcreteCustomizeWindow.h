#pragma once

#include "screens/shop/ShopWindow.h"

namespace qv {

class CustomizeElementSheet;
class SheetStrip;

/// Every item of one kind of clothing on a strip of posters, cheapest first.
class ConcreteCustomizeWindow final : public ShopWindow {
public:
    /// The type is "hats", "bodies" or "shoes".
    ConcreteCustomizeWindow(Context& context, EngineContext& engineContext, WindowsManager& manager,
                            std::string type);

    void show() override;

private:
    static constexpr Point BACK_OFFSET{-90, 10};
    static constexpr double BACK_SCALE = 0.85;
    static constexpr double STRIP_Y_SHARE = 0.53;

    void addStrip();
    void onStripTouched();
    void refreshSheets();
    void backToPrevious();

    const std::string type_;
    std::vector<std::shared_ptr<CustomizeElementSheet>> sheets_;
    std::shared_ptr<SheetStrip> strip_;
};

} // namespace qv
