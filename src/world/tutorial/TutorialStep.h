#pragma once

#include "platform/core/Owner.h"

#include <string_view>

namespace qv {

class Context;
class EngineContext;
class GameStateToWndMediator;
struct GameStateContext;

/// A part of the tutorial, which each player goes through once. It owns its timers.
class TutorialStep : public Owner {
public:
    TutorialStep(Context& c, GameStateContext& gsc, EngineContext& ec)
        : c_(c), gsc_(gsc), ec_(ec) {}

protected:
    /// Marks a step as shown in the player's record; false if it already was.
    bool claim(std::string_view name);
    /// Whether a step of the guided run is still to come: a player above level 1 no longer gets
    /// it. The step is claimed only once its run is played, not while the run is laid out behind
    /// the main window, so that a player who leaves before the first tap is offered it again.
    bool isDueForBeginner(std::string_view name) const;
    GameStateToWndMediator& hud() const;

    Context& c_;
    GameStateContext& gsc_;
    EngineContext& ec_;
};

} // namespace qv
