#pragma once

#include "platform/display/Container.h"

namespace qv {

class Runtime;
class TextField;

/// A small panel with the frame rate, the memory in use and the number of draw calls.
class StatsOverlay final : public Container {
public:
    explicit StatsOverlay(Runtime& runtime);

private:
    void onFrame(double seconds);
    void show(double framesPerSecond);

    Runtime& runtime_;
    std::shared_ptr<TextField> figures_;
    int frames_ = 0;
    double seconds_ = 0;
};

} // namespace qv
