#pragma once

#include "platform/display/AnimationScheduler.h"
#include "platform/display/Image.h"

#include <vector>

namespace qv {

/// An image that runs through a list of textures of one size. It starts playing and looping.
class FrameClip : public Image, public Animatable {
public:
    /// Sent whenever the last frame has had its time.
    static constexpr Event<> COMPLETE{"complete"};

    /// Throws `std::invalid_argument` without frames.
    FrameClip(std::vector<Texture> frames, double fps);

    double fps() const { return fps_; }
    void setFps(double fps) { fps_ = fps; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return playing_ && !isComplete(); }
    bool isComplete() const { return !loop_ && position_ >= static_cast<double>(frames_.size()); }

    std::size_t numFrames() const { return frames_.size(); }
    std::size_t currentFrame() const;
    void setCurrentFrame(std::size_t frame);

    void advanceTime(double seconds) override;

private:
    std::vector<Texture> frames_;
    double fps_;
    // In frames from the start.
    double position_ = 0;
    bool loop_ = true;
    bool playing_ = true;
};

} // namespace qv
