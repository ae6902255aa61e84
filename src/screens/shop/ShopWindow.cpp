/*
 * Puts the coin balance on a window's board and checks prices against it. Both kinds of balance go
 * through placeBalance(), which keeps them left of the header.
 */
#include "screens/shop/ShopWindow.h"

#include "app/Context.h"
#include "progress/MainModel.h"
#include "screens/WindowsManager.h"
#include "ui/buttons/AddCoinsWidget.h"

namespace qv {

void ShopWindow::addBalance(double scale) {
    placeBalance([this] { wndMgr.enterStore(); }, scale);
}

void ShopWindow::addPlainBalance() {
    placeBalance(nullptr, BALANCE_SCALE)->plusIcon->setVisible(false);
}

// Takes no coins itself; the caller does that after true. With 100 coins a price of 100 passes and
// 101 opens the store.
bool ShopWindow::affordsOrOpensStore(int price) {
    if (price > c.mainModel->player.getCoins()) {
        wndMgr.enterStore();
        return false;
    }
    return true;
}

std::shared_ptr<AddCoinsWidget> ShopWindow::placeBalance(ButtonCallback callback, double scale) {
    auto balance = addOnBoard<AddCoinsWidget>({0, 0}, BALANCE_AT, c, std::move(callback));
    // Every balance the purse can hold stays clear of the title's plank.
    const double limit = header ? header->bounds().left() - BALANCE_CLEARANCE : stageWidth();
    balance->fitBefore(limit, scale);
    return balance;
}

} // namespace qv
