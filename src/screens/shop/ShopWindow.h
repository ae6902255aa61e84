#pragma once

#include "screens/BoardWindow.h"

namespace qv {

class AddCoinsWidget;

/// A window in which coins are spent or earned: a board with the balance at its upper left.
class ShopWindow : public BoardWindow {
protected:
    using BoardWindow::BoardWindow;

    /// A tap on the balance opens the store.
    void addBalance(double scale = BALANCE_SCALE);
    /// The balance without its plus.
    void addPlainBalance();
    /// Opens the store over this window if the player has less than the price.
    bool affordsOrOpensStore(int price);

private:
    static constexpr Point BALANCE_AT{-20, -48};
    static constexpr double BALANCE_SCALE = 0.83;
    static constexpr double BALANCE_CLEARANCE = 20;

    std::shared_ptr<AddCoinsWidget> placeBalance(ButtonCallback callback, double scale);
};

} // namespace qv
