#pragma once

#include "screens/shop/ShopWindow.h"

namespace qv {

class CoinSheet;
class SheetStrip;
struct LikeOffer;

/// Offers coins for a visit to the maker's social page and to the game's, once each. The bonus is
/// paid when the browser, or anything else, next sends the game to the background.
class StoreWindow final : public ShopWindow {
public:
    StoreWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override { show(nullptr); }
    /// The callback runs once, when the store has next slid out.
    void show(Callback leaveCallback);
    void hide() override;

private:
    static constexpr int LIKE_BONUS = 500;
    static constexpr double STRIP_Y_SHARE = 0.545;

    void addStrip();
    void likeTapped(const LikeOffer& offer, Node& sheet);
    void payBonus();

    std::shared_ptr<SheetStrip> strip_;
    std::vector<std::shared_ptr<CoinSheet>> sheets_;
    /// The offer whose page was opened last, and its sheet.
    const LikeOffer* pendingOffer_ = nullptr;
    Node* onDeactivateSheet_ = nullptr;
    /// Several only if the store was opened again before it had slid out.
    std::vector<Callback> leaveCallbacks_;
};

} // namespace qv
