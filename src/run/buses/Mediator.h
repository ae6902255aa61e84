#pragma once

#include "run/buses/GameStateToWndMediator.h"
#include "run/buses/GestureToWndMediator.h"
#include "run/buses/WndToGameStateMediator.h"
#include "run/buses/WndToWndMediator.h"

namespace qv {

/// The event buses over which the run and the windows talk.
struct Mediator {
    GameStateToWndMediator stateToWnd;
    WndToGameStateMediator wndToState;
    GestureToWndMediator gestureToWnd;
    WndToWndMediator wndToWnd;
};

} // namespace qv
