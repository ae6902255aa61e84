/*
 * Feeds hand-made SDL events straight to the input handler, without SDL's queue, and logs the
 * touches and runtime events that come out as short strings. The order of the log is part of what
 * is checked.
 */
#include "platform/PlatformFixtures.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/video/GlWindow.h"

#include <SDL2/SDL_events.h>
#include <fmt/core.h>

namespace qv {
namespace {

using testing::ElementsAre;

/// A stage of 100 by 50 in a window of 200 by 200: doubled, between bars 50 high.
class Input : public RuntimeTest {
protected:
    Input() : RuntimeTest({.screenWidth = 100, .screenHeight = 50}) {
        stage.listen(Node::TOUCH, *this, [this](const TouchEvent& event) {
            const Touch& touch = event.touches.back();
            // Indexed by the phase's number, so the names must stay in the order of the enum.
            const std::array phases{"began", "moved", "stationary", "ended"};
            log.push_back(fmt::format("{} {:.0f},{:.0f}", phases[static_cast<int>(touch.phase)],
                                      touch.position.x, touch.position.y));
        });
        for (const auto& event : {Runtime::ACTIVATE, Runtime::DEACTIVATE, Runtime::EXITING}) {
            runtime.listen(event, *this, [this, event] { log.emplace_back(event.name()); });
        }
    }

    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        // SDL_Event is a union, so the helpers fill in just the member that suits the type they
        // send.
        input.handle({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) {
        input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    }
    void focus(Uint8 change) {
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }
    void key(SDL_Keycode code, Uint8 repeat = 0) {
        input.handle({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = code}}});
    }

    // Stands before the input, which is built from it.
    GlWindow window{"", {200, 200}, GlWindow::Place::Offscreen};
    DesktopInput input{window, runtime};
    std::vector<std::string> log;
};

TEST_F(Input, TheLeftButtonIsAFingerOnTheLetterboxedStage) {
    // None of these may start a touch: a move with no button down, the right button, a press in
    // the bar above the stage, and a release with no press before it.
    motion(10, 60);
    button(SDL_MOUSEBUTTONDOWN, 20, 60, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 20, 20);
    button(SDL_MOUSEBUTTONUP, 20, 60);
    EXPECT_THAT(log, testing::IsEmpty());

    // Window to stage is x / 2 and (y - 50) / 2, so 20,60 becomes 10,5. A touch that began on the
    // stage is followed off it: the release at 100,20 lies in the bar and gives 50,-15.
    button(SDL_MOUSEBUTTONDOWN, 20, 60);
    motion(100, 100);
    button(SDL_MOUSEBUTTONUP, 100, 20);
    EXPECT_THAT(log, ElementsAre("began 10,5", "moved 50,25", "ended 50,-15"));
}

TEST_F(Input, LosingTheFocusLiftsTheFingerAndDeactivates) {
    // Logs nothing, as the expected list shows: there has been no loss of focus to come back from.
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    button(SDL_MOUSEBUTTONDOWN, 20, 60);
    // The finger is lifted where it last was, and before the runtime hears that it is deactivated.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    input.handle({.type = SDL_QUIT});
    EXPECT_THAT(log, ElementsAre("began 10,5", "ended 10,5", "deactivate", "activate", "exiting"));
}

TEST_F(Input, EscapeIsBackButHoldingItIsNot) {
    key(SDLK_SPACE);
    // A repeat is what a held key sends. It must not count as a press, or holding Escape would go
    // back again and again.
    key(SDLK_ESCAPE, 1);
    EXPECT_FALSE(runtime.hasExited());
    key(SDLK_ESCAPE);
    EXPECT_TRUE(runtime.hasExited());
}

} // namespace
} // namespace qv
