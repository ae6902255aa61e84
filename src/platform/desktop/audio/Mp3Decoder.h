#pragma once

#include "platform/desktop/Handle.h"

#include <mpg123.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

/// Reads an mp3 file as interleaved 16-bit stereo, without the silence that its encoder added.
class Mp3Decoder final {
public:
    static constexpr std::size_t CHANNELS = 2;

    /// Throws `FileError`.
    explicit Mp3Decoder(const std::string& path);

    /// Frames a second; a frame is one sample of each channel.
    int rate() const { return rate_; }
    double seconds() const;
    void seek(double seconds);
    /// Appends up to this many frames, and returns how many: fewer only at the end of the file.
    std::size_t read(std::vector<std::int16_t>& samples, std::size_t frames);

private:
    Handle<mpg123_handle, mpg123_delete> handle_;
    int rate_ = 0;
};

} // namespace qv
