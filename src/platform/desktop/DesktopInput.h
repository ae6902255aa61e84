#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/Touch.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace qv {

class GlWindow;
class Runtime;

/// Turns the window's events into the runtime's: the mouse is a finger, Escape is Back, and the
/// focus decides whether the application is active.
class DesktopInput final {
public:
    DesktopInput(const GlWindow& window, Runtime& runtime) : window_(window), runtime_(runtime) {}

    void handle(const SDL_Event& event);

private:
    struct Finger {
        /// The system's name for it.
        std::int64_t id;
        int number;
        Point position;
    };

    void handleMouse(const SDL_Event& event);
    void handleTouchScreen(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    /// `share` is the position as a share of the window's width and height.
    void moveFinger(std::int64_t id, TouchPhase phase, Point share);
    void liftAllFingers();

    const GlWindow& window_;
    Runtime& runtime_;
    std::vector<Finger> fingers_;
    int lastFingerNumber_ = 0;
};

} // namespace qv
