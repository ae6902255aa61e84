#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class LabelAloneComp;
class SecondChanceButton;

/// The look of the second-chance board: a card over a veil, with a poster hanging under it when a
/// record was missed.
class SecondChanceCard final : public Container {
public:
    /// The button is sized for `firstPrice`, and grows with longer prices.
    SecondChanceCard(Context& c, int firstPrice, Callback onPlayOn, Callback onClose);

    /// Also starts the heartbeat.
    void showPrice(int price);
    void showBalance(int coins);
    /// No poster for 0 or less.
    void showMetresToRecord(int metres);

    std::shared_ptr<SecondChanceButton> playOnButton;

private:
    void addPoster();
    void addFlowers();
    void addTitleAndBalance();
    void addButtons(int firstPrice, Callback onPlayOn, Callback onClose);

    Context& c;
    Rect card_;
    std::shared_ptr<Container> record_;
    std::shared_ptr<LabelAloneComp> metres_;
    std::shared_ptr<LabelAloneComp> balance_;
    /// Between the coin and the title.
    Rect balanceRoom_;
};

} // namespace qv
