#pragma once

namespace qv {

class Runtime;

/// The ways in which a desktop ends a program behind its window's back, a hang-up and the loss of
/// the connection to the display, end the runtime as closing the window does, so that the
/// application still hears that it is exiting. One at a time.
class OutsideEnds final {
public:
    explicit OutsideEnds(Runtime& runtime);
    ~OutsideEnds();
    OutsideEnds(const OutsideEnds&) = delete;
    OutsideEnds& operator=(const OutsideEnds&) = delete;

    /// Ends the runtime if a hang-up has come. Asked at every turn of the host's loop.
    void serve();
};

} // namespace qv
