/*
 * Turns SDL events into key presses, touches, changes of activity and the exit of the runtime.
 * Mouse and touch screen positions are first brought to one form, a share of the window's width
 * and height, and then meet in moveFinger, which maps them onto the stage. The list of fingers now
 * down is the state they share: a finger enters it by beginning inside the picture, and its moves
 * and its lifting count only while it is listed.
 */
#include "platform/desktop/DesktopInput.h"

#include "platform/Runtime.h"
#include "platform/desktop/video/GlWindow.h"

#include <SDL_events.h>

namespace qv {
namespace {

constexpr std::int64_t MOUSE_FINGER = -1;

} // namespace

void DesktopInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        handleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        handleTouchScreen(event);
        break;
    case SDL_KEYDOWN:
        // A key held down makes SDL send repeats; only the first press gets through.
        if (event.key.repeat == 0) {
            const SDL_Keycode code = event.key.keysym.sym;
            // SDL's codes for letters and digits are their ASCII codes, so the cast below gives
            // the character: SDLK_a becomes 'a', in lower case even with Shift held. Other keys
            // send '\0'.
            const bool isCharacter =
                (code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9);
            runtime_.keyDown(code == SDLK_ESCAPE ? Key::Back : Key::Other,
                             isCharacter ? static_cast<char>(code) : '\0');
        }
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    case SDL_QUIT:
        // SDL reports SIGTERM and SIGINT this way too.
        runtime_.exit();
        break;
    default:
        break;
    }
}

void DesktopInput::handleMouse(const SDL_Event& event) {
    // Mouse positions are divided by this size, while moveFinger multiplies by pixelSize(), so the
    // two may differ: x = 400 in a width of 800 is 0.5, which is pixel 800 on a screen 1600 pixels
    // wide.
    const PixelSize size = window_.size();
    const auto share = [size](double x, double y) {
        return Point{x / size.width, y / size.height};
    };
    // SDL repeats a touch screen's first finger as a mouse.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            moveFinger(MOUSE_FINGER, TouchPhase::Moved, share(event.motion.x, event.motion.y));
        }
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        moveFinger(MOUSE_FINGER, down ? TouchPhase::Began : TouchPhase::Ended,
                   share(event.button.x, event.button.y));
    }
}

void DesktopInput::handleTouchScreen(const SDL_Event& event) {
    // A touch pad moves the mouse; its fingers are not on the picture.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    TouchPhase phase = TouchPhase::Moved;
    if (event.type != SDL_FINGERMOTION) {
        phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began : TouchPhase::Ended;
    }
    // SDL gives finger positions as shares from 0 to 1 already.
    moveFinger(event.tfinger.fingerId, phase, {event.tfinger.x, event.tfinger.y});
}

void DesktopInput::handleWindow(const SDL_Event& event) {
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Their lifting would go to another window.
        liftAllFingers();
        runtime_.setActive(false);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        runtime_.setActive(true);
    }
}

void DesktopInput::moveFinger(std::int64_t id, TouchPhase phase, Point share) {
    const PixelSize screen = window_.pixelSize();
    const Stage& stage = runtime_.stage();
    const Letterbox letterbox({stage.stageWidth(), stage.stageHeight()}, screen);
    const Point onScreen{share.x * screen.width, share.y * screen.height};

    auto finger = std::ranges::find(fingers_, id, &Finger::id);
    if (finger == fingers_.end()) {
        // Much of the scene waits just off the stage, where the bars must not reach it.
        if (phase != TouchPhase::Began || !letterbox.area().contains(onScreen)) {
            return;
        }
        // Touch fingers are numbered from 1 upwards and numbers are not used again, which leaves 0
        // to the mouse. The insertion may move the list's storage, so the iterator has to be taken
        // anew.
        finger = fingers_.insert(finger, {id, id == MOUSE_FINGER ? 0 : ++lastFingerNumber_, {}});
    }
    // Kept in the list so that liftAllFingers can end the touch where it was last seen.
    finger->position = letterbox.toStage(onScreen);
    runtime_.touch(finger->number, phase, finger->position);
    if (phase == TouchPhase::Ended) {
        fingers_.erase(finger);
    }
}

void DesktopInput::liftAllFingers() {
    // The exchange empties the list before the runtime hears of the first lifting. A later move or
    // lifting of the same finger then finds no entry, and moveFinger ignores it.
    for (const Finger& finger : std::exchange(fingers_, {})) {
        runtime_.touch(finger.number, TouchPhase::Ended, finger.position);
    }
}

} // namespace qv
