/*
 * Carries notices from the run to the windows and views, so that the run need not know who shows
 * them. Every event constant has one sender method below, which dispatches it with its payload and
 * does nothing else. Senders call the method and listeners subscribe to the constant. A new notice
 * therefore needs both, with matching payload types.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

namespace qv {

// A forward declaration is enough to pass the power-up by reference; a listener that reads its
// members must include the full type.
class PowerUp;

/// The bus from the run to the windows and views.
class GameStateToWndMediator final : public EventDispatcher {
public:
    static constexpr Event<> SHOW_LEFT_NPC_INDICATOR{"SHOW_LEFT_NPC_INDICATOR"};
    static constexpr Event<> SHOW_RIGHT_NPC_INDICATOR{"SHOW_RIGHT_NPC_INDICATOR"};
    /// Also sent by each window after the run as it closes, to call up the next.
    static constexpr Event<> GAME_OVER{"GAME_OVER"};
    // True switches the slow-down on, false switches it off.
    static constexpr Event<bool> SLOW_DOWN{"SLOW_DOWN"};
    // Carries no flag, so the blocking lasts until the separate unblock event; a sender must see
    // to it that both are sent.
    static constexpr Event<> BLOCK_PLAYING_HUD{"BLOCK_PLAYING_HUD"};
    static constexpr Event<> UNBLOCK_PLAYING_HUD{"UNBLOCK_PLAYING_HUD"};
    // Carries just the power-up's id, while `POWER_UP_END` carries the power-up itself. Its sender
    // is `animatePowerUp`.
    static constexpr Event<int> POWER_UP_USED{"POWER_UP_USED"};
    static constexpr Event<PowerUp> POWER_UP_END{"POWER_UP_END"};
    static constexpr Event<int> MISSION_COMPLETE{"MISSION_COMPLETE"};
    // Start and stop are separate events without a payload, so a listener has to remember by
    // itself whether the shield is up.
    static constexpr Event<> HERO_RESSURECT_SHIELD_START{"HERO_RESSURECT_SHIELD_START"};
    static constexpr Event<> HERO_RESSURECT_SHIELD_STOP{"HERO_RESSURECT_SHIELD_STOP"};
    static constexpr Event<bool> CLOCK_POWERUP_AVAILABLE{"CLOCK_POWERUP_AVAILABLE"};
    // Each tutorial step has its own event, and the bus does not enforce their order; the sender
    // decides which step comes next.
    static constexpr Event<> SHOW_TUTORIAL_INTRO_1{"SHOW_TUTORIAL_INTRO_1"};
    static constexpr Event<> SHOW_TUTORIAL_INTRO_2{"SHOW_TUTORIAL_INTRO_2"};
    static constexpr Event<> SHOW_TUTORIAL_INTRO_3{"SHOW_TUTORIAL_INTRO_3"};
    static constexpr Event<> SHOW_TUTORIAL_JUMP_1{"SHOW_TUTORIAL_JUMP_1"};
    static constexpr Event<> SHOW_TUTORIAL_JUMP_2{"SHOW_TUTORIAL_JUMP_2"};
    static constexpr Event<> SHOW_TUTORIAL_JUMP_3{"SHOW_TUTORIAL_JUMP_3"};
    static constexpr Event<> SHOW_TUTORIAL_JUMP_4{"SHOW_TUTORIAL_JUMP_4"};
    static constexpr Event<> SHOW_TUTORIAL_FLY_1{"SHOW_TUTORIAL_FLY_1"};
    static constexpr Event<> SHOW_TUTORIAL_FLY_2{"SHOW_TUTORIAL_FLY_2"};
    /// Metres from the milestone just passed to the best distance; 0 when that is beaten.
    static constexpr Event<int> HOP_NOTIFY{"HOP_NOTIFY"};
    /// Metres missing to the best distance; 0 or less when none are.
    static constexpr Event<int> HOP_NOTIFY_WHEN_CAUGHT{"HOP_NOTIFY_WHEN_CAUGHT"};
    // The event's text lacks the `MAKE_` of the constant's name, so a search for one does not find
    // every use of the other.
    static constexpr Event<> MAKE_PAUSE_VISIBLE{"PAUSE_VISIBLE"};

    void showLeftNpcIndicator() { dispatch(SHOW_LEFT_NPC_INDICATOR); }
    void showRightNpcIndicator() { dispatch(SHOW_RIGHT_NPC_INDICATOR); }
    void gameOver() { dispatch(GAME_OVER); }
    void slowDown(bool on) { dispatch(SLOW_DOWN, on); }
    void blockPlayingHud() { dispatch(BLOCK_PLAYING_HUD); }
    void unblockPlayingHud() { dispatch(UNBLOCK_PLAYING_HUD); }
    void animatePowerUp(int powerUpId) { dispatch(POWER_UP_USED, powerUpId); }
    void powerUpEnd(const PowerUp& powerUp) { dispatch(POWER_UP_END, powerUp); }
    void missionComplete(int baseId) { dispatch(MISSION_COMPLETE, baseId); }
    void heroRessurectShieldStart() { dispatch(HERO_RESSURECT_SHIELD_START); }
    void heroRessurectShieldStop() { dispatch(HERO_RESSURECT_SHIELD_STOP); }
    void clockPowerupAvailable(bool available) { dispatch(CLOCK_POWERUP_AVAILABLE, available); }
    void showTutorialIntro_1() { dispatch(SHOW_TUTORIAL_INTRO_1); }
    void showTutorialIntro_2() { dispatch(SHOW_TUTORIAL_INTRO_2); }
    void showTutorialIntro_3() { dispatch(SHOW_TUTORIAL_INTRO_3); }
    void showTutorialJump_1() { dispatch(SHOW_TUTORIAL_JUMP_1); }
    void showTutorialJump_2() { dispatch(SHOW_TUTORIAL_JUMP_2); }
    void showTutorialJump_3() { dispatch(SHOW_TUTORIAL_JUMP_3); }
    void showTutorialJump_4() { dispatch(SHOW_TUTORIAL_JUMP_4); }
    void showTutorialFly_1() { dispatch(SHOW_TUTORIAL_FLY_1); }
    void showTutorialFly_2() { dispatch(SHOW_TUTORIAL_FLY_2); }
    // The caller works out the metres: past the 900 m milestone with a best of 1000, it passes
    // 100.
    void hopNotify(int metres) { dispatch(HOP_NOTIFY, metres); }
    // Negative numbers go through unchanged, so a listener must handle them: a best of 1000 and a
    // run of 1040 give -40.
    void hopNotifyWhenCaught(int metres) { dispatch(HOP_NOTIFY_WHEN_CAUGHT, metres); }
    void makePauseVisible() { dispatch(MAKE_PAUSE_VISIBLE); }
};

} // namespace qv
