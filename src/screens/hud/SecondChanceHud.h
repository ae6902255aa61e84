#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class EngineContext;
class HudWindow;
class SecondChanceCard;

/// Offers a stopped hero one more life for coins, by way of the store if they are short. Closing
/// the board or letting it time out ends the run.
class SecondChanceHud final : public Container {
public:
    SecondChanceHud(Context& c, EngineContext& ec, HudWindow& hudWnd);

    /// Makes an offer.
    void showLife();

private:
    enum class Offer {
        None,
        Standing,
        WaitingForStore,
        /// The run has announced its end, so the board only waits for its time-out.
        Lapsed,
    };

    static constexpr Millis OFFER_DELAY = 1000;
    /// How much shorter an offer is than the run's own wait for the game over.
    static constexpr Millis OFFSET = 300;

    void scheduleOffer();
    void letOfferStand();
    void onLifeTapped();
    void storeLeft();
    /// Takes no coins.
    void useOwnedLife();
    /// Buys a life and uses it.
    void useExtraLife();
    /// Declines the offer.
    void hideLife();
    void close();
    void onGameOver();

    /// In the run's stock or in the player's, where a life that an egg gave waits until the run
    /// goes on, and stays if the game closes first.
    bool ownsLife() const;
    int lifeCost() const;
    bool canAffordLife() const;
    void showBalance();

    Context& c;
    EngineContext& ec_;
    HudWindow& hudWnd_;
    const int powerUpId_;
    std::shared_ptr<SecondChanceCard> card_;
    Offer offer_ = Offer::None;
    Owner offerDelay_;
    Owner timeOut_;
};

} // namespace qv
