/*
 * Wraps one libmpg123 handle as a source of stereo frames. The constructor fixes the output format
 * and refuses a file without a positive length, so the other methods can count on a known rate.
 */
#include "platform/desktop/audio/Mp3Decoder.h"

#include "platform/core/FileError.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace qv {

Mp3Decoder::Mp3Decoder(const std::string& path) : handle_(mpg123_new(nullptr, nullptr)) {
    mpg123_param(handle_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Stereo even for a mono file: the mixer would place mono in a room and make it quieter.
    if (mpg123_open_fixed(handle_.get(), path.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) !=
        MPG123_OK) {
        const bool missing = mpg123_errcode(handle_.get()) == MPG123_BAD_FILE;
        throw FileError(path, missing ? "cannot be opened" : "is no mp3 sound");
    }
    long rate = 0;
    if (mpg123_getformat(handle_.get(), &rate, nullptr, nullptr) != MPG123_OK ||
        mpg123_length(handle_.get()) <= 0) {
        throw FileError(path, "holds no sound");
    }
    rate_ = static_cast<int>(rate);
}

double Mp3Decoder::seconds() const {
    // The length is in frames: 441000 of them at 44100 a second give 10 seconds.
    return static_cast<double>(mpg123_length(handle_.get())) / rate_;
}

void Mp3Decoder::seek(double seconds) {
    // Times before the start go to frame 0; half a second at 44100 is frame 22050.
    mpg123_seek(handle_.get(), std::max<off_t>(0, truncate<off_t>(seconds * rate_)), SEEK_SET);
}

std::size_t Mp3Decoder::read(std::vector<std::int16_t>& samples, std::size_t frames) {
    constexpr std::size_t FRAME_BYTES = CHANNELS * sizeof(std::int16_t);
    const std::size_t start = samples.size();
    // Grown to give the decoder room, then cut back below to the whole frames that came: 240 bytes
    // are 60 frames, or 120 samples.
    samples.resize(start + frames * CHANNELS);
    // A damaged file simply ends where the damage starts.
    std::size_t bytes = 0;
    mpg123_read(handle_.get(), samples.data() + start, frames * FRAME_BYTES, &bytes);
    samples.resize(start + bytes / FRAME_BYTES * CHANNELS);
    return bytes / FRAME_BYTES;
}

} // namespace qv
