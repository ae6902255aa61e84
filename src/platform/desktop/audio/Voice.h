#pragma once

#include "platform/desktop/audio/Sounds.h"

#include <deque>
#include <functional>

namespace qv {

/// One playing of a sound: an OpenAL source, and the queue of buffers that keeps it going.
class Voice final {
public:
    Voice(const DecodedSound& effect, const PlayOptions& options);
    Voice(const StreamedSound& track, const PlayOptions& options,
          std::shared_ptr<SoundDevice> device);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool isTrack() const { return track_; }
    void setVolume(double volume);
    /// Tops the queue up. Returns false once everything has been heard.
    bool feed();

private:
    /// Gives the next buffer to be heard, or null at the end.
    using Supply = std::function<std::shared_ptr<SampleBuffer>()>;

    Voice(Supply supply, bool track, double volume);

    void fillQueue();
    int sourceValue(int property) const;

    Supply supply_;
    bool track_;
    unsigned source_ = 0;
    std::deque<std::shared_ptr<SampleBuffer>> queue_;
};

} // namespace qv
