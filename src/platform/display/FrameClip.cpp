/*
 * Plays a list of textures by moving a fractional frame position on with time and showing the
 * texture it falls in. The constructor refuses an empty list, so there is a last frame to clamp
 * to. A clip that does not loop comes to rest at a position equal to the frame count.
 */
#include "platform/display/FrameClip.h"

#include "platform/core/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace qv {
namespace {

const Texture& firstOf(const std::vector<Texture>& frames) {
    if (frames.empty()) {
        throw std::invalid_argument("A frame clip needs at least one frame");
    }
    return frames.front();
}

} // namespace

// The base is built first, so the check and the read of the first frame happen before the list is
// moved.
FrameClip::FrameClip(std::vector<Texture> frames, double fps)
    : Image(firstOf(frames)), frames_(std::move(frames)), fps_(fps) {}

void FrameClip::stop() {
    pause();
    setCurrentFrame(0);
}

std::size_t FrameClip::currentFrame() const {
    return std::min(truncate<std::size_t>(position_), frames_.size() - 1);
}

void FrameClip::setCurrentFrame(std::size_t frame) {
    position_ = static_cast<double>(std::min(frame, frames_.size() - 1));
    setTexture(frames_[currentFrame()]);
}

void FrameClip::advanceTime(double seconds) {
    if (!isPlaying() || !(seconds > 0)) {
        return;
    }
    const auto length = static_cast<double>(frames_.size());
    position_ += seconds * fps_;
    const bool passedEnd = position_ >= length;
    // Four frames at 10 fps: from 3.5, a step of 0.1 seconds gives 4.5, which wraps to 0.5 and
    // shows frame 0. A step across several loops still sends one `COMPLETE`.
    if (passedEnd) {
        position_ = loop_ ? std::fmod(position_, length) : length;
    }
    setTexture(frames_[currentFrame()]);
    if (passedEnd) {
        dispatch(COMPLETE);
    }
}

} // namespace qv
