/*
 * Carries requests from the windows to the run. Each method dispatches its own event, with the
 * power-up id as payload where there is one, and listeners subscribe with on(). GameOverCountdown,
 * HeroEscapeRun and HeroMovementNotifier are among those listeners, so a sender needs no reference
 * to them.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

namespace qv {

/// The bus from the windows to the run.
class WndToGameStateMediator final : public EventDispatcher {
public:
    static constexpr Event<int> USE_POWER_UP{"USE_POWER_UP"};
    static constexpr Event<int> ADD_POWER_UP{"ADD_POWER_UP"};
    static constexpr Event<int> RECLAIM_POWER_UP{"RECLAIM_POWER_UP"};
    static constexpr Event<> POSSIBLE_RESSURECTION{"POSSIBLE_RESURECTION"};
    static constexpr Event<> RESSURECTION_ABORTED{"RESSURECTION_ABORTED"};
    static constexpr Event<> HERO_ESCAPE_RUN{"HERO_ESCAPE_RUN"};
    static constexpr Event<> SHOW_HOP_WHEN_CAUGHT{"SHOW_HOP_WHEN_CAUGHT"};
    static constexpr Event<> CLOCK_POWERUP_TRIGGERED{"CLOCK_POWERUP_TRIGGERED"};

    void usePowerUp(int powerUpId) { dispatch(USE_POWER_UP, powerUpId); }
    void addPowerUp(int powerUpId) { dispatch(ADD_POWER_UP, powerUpId); }
    void reclaimPowerUp(int powerUpId) { dispatch(RECLAIM_POWER_UP, powerUpId); }
    // GameOverCountdown cancels its timers on this, so a countdown already under way no longer
    // ends the run.
    void possibleRessurection() { dispatch(POSSIBLE_RESSURECTION); }
    // Ends the run at once, unless its end has been announced already.
    void ressurectionAborted() { dispatch(RESSURECTION_ABORTED); }
    void heroEscapeRun() { dispatch(HERO_ESCAPE_RUN); }
    void askForHopWhenCaught() { dispatch(SHOW_HOP_WHEN_CAUGHT); }
    void clockPowerUpTrig() { dispatch(CLOCK_POWERUP_TRIGGERED); }
};

} // namespace qv
