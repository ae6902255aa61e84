#pragma once

namespace qv {

class Runtime;

/// The ways in which a desktop ends a program behind its window's back, a hang-up and the loss of
/// the connection to the display, end the runtime as closing the window does, so that the
/// application still hears that it is exiting, on its own thread. One at a time.
class OutsideEnds final {
public:
    /// To be made on the thread that runs the runtime.
    explicit OutsideEnds(Runtime& runtime);
    ~OutsideEnds();
    OutsideEnds(const OutsideEnds&) = delete;
    OutsideEnds& operator=(const OutsideEnds&) = delete;

    /// Ends the runtime if a hang-up has come, and the process too once the display is lost.
    /// Asked at every turn of the host's loop.
    void serve();

    /// What Xlib calls when the connection to the display is lost, on whichever thread was in
    /// Xlib. It never returns: the process ends once the runtime has ended on its own thread.
    static int onDisplayLost(void* display);
};

} // namespace qv
