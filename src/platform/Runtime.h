#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timers.h"
#include "platform/core/UncaughtErrors.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/text/FontRegistry.h"
#include "platform/tween/Tweens.h"

#include <memory>

namespace qv {

enum class Key { Back, Other };

/// A key going down. Unless a listener prevents it, Back then ends the application.
class KeyPress final {
public:
    explicit KeyPress(Key pressed, char label = 0) : key(pressed), character(label) {}

    void preventDefault() const { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

    const Key key;
    /// The lower-case letter or the main-row digit on the key; 0 for any other key.
    const char character;

private:
    mutable bool prevented_ = false;
};

/// The application's one thread: it turns what a host reports into timers, tweens, frames, touches
/// and life-cycle events. An exception from any callback goes to `errors`, and the loop goes on.
class Runtime final : public EventDispatcher {
public:
    static constexpr Event<> ACTIVATE{"activate"};
    static constexpr Event<> DEACTIVATE{"deactivate"};
    /// The last event before the application ends.
    static constexpr Event<> EXITING{"exiting"};
    static constexpr Event<KeyPress> KEY_DOWN{"keyDown"};
    /// Comes before `KEY_DOWN`; an overlay that prevents the default keeps the key to itself.
    static constexpr Event<KeyPress> OVERLAY_KEY_DOWN{"overlayKeyDown"};

    Runtime(const Host& hostServices, int stageWidth, int stageHeight);
    ~Runtime() override;

    Host host;
    UncaughtErrors errors;
    Timers timers;
    Tweens tweens;
    FontRegistry fonts;

    Stage& stage() { return *stage_; }
    /// Lies above everything else on the stage, for what is not the application's own scene.
    Container& overlay() { return *overlay_; }
    /// Puts the application's scene on the stage, beneath the overlay.
    void setRoot(std::shared_ptr<Node> root);

    /// While the display is stopped there are no frames and no new touches; timers and tweens go
    /// on.
    void setDisplayRunning(bool running) { displayRunning_ = running; }
    bool isDisplayRunning() const { return displayRunning_; }
    /// Draws the stage's top-left corner into a picture of this size.
    Bitmap renderToBitmap(int width, int height);
    /// Sends `EXITING`, once; the host's loop then ends.
    void exit();
    bool hasExited() const { return exited_; }

    // What the host calls.

    /// Fires due timers and completed loads, and those they start, for up to a frame's time.
    void runTurns();
    /// Advances the tweens and, unless the display is stopped, sends the frame event.
    void advanceFrame();
    void render();
    /// The position is in stage coordinates.
    void touch(int finger, TouchPhase phase, Point position);
    void keyDown(Key key, char character = 0);
    void resize(int stageWidth, int stageHeight);
    /// The application starts active; only a change is announced.
    void setActive(bool active);
    bool isActive() const { return active_; }
    /// Of the latest `render`.
    int drawCalls() const { return drawCalls_; }

private:
    Painter painter_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Container> overlay_;
    Millis lastFrame_;
    int drawCalls_ = 0;
    bool displayRunning_ = true;
    bool active_ = true;
    bool exited_ = false;
};

} // namespace qv
