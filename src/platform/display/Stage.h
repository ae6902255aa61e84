#pragma once

#include "platform/display/Container.h"

namespace qv {

class UncaughtErrors;

/// The top of the display tree, measured in device pixels: it sends out frames and touches.
class Stage final : public Container {
public:
    static constexpr Event<> RESIZE{"resize"};

    Stage(int width, int height, UncaughtErrors& errors);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void resize(int width, int height);

    /// Sends `ENTER_FRAME` to parents before children, and to siblings from the bottom up.
    void broadcastFrame(double seconds);
    void touch(int finger, TouchPhase phase, Point position);

    /// A finger that hits nothing else hits the stage.
    Node* hitTest(Point local) override;

private:
    bool collectFrameListeners(const std::shared_ptr<Node>& node);
    void beginTouch(int finger, Point position);

    int width_;
    int height_;
    UncaughtErrors& errors_;
    TouchEvent fingers_;
    std::vector<std::shared_ptr<Node>> frameListeners_;
};

} // namespace qv
