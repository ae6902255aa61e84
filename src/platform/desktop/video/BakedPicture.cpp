/*
 * Turns a baked picture into a bitmap, refusing bad input as early as it can. `readBakedPicture`
 * takes the fixed header from the start of the file, compares its frame length with the file's,
 * and hands the rest to `decompress`. That checks the frame's own header before it allocates the
 * pixels, then feeds the frame through a small buffer. Bytes in memory take the same path through
 * `MemoryReader`.
 */
#include "platform/desktop/video/BakedPicture.h"

// For ZSTD_d_stableOutBuffer, which lets the frame be decompressed straight into the bitmap
// instead of through a window of the library's own, and for ZSTD_getFrameHeader.
#define ZSTD_STATIC_LINKING_ONLY
#include <zstd.h>

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace qv {
namespace {

// These 8 bytes are followed by the width and height in 4 each and the frame's length in 8, which
// makes the 24 of `BakedPictureHeader::BYTES`.
constexpr std::string_view MAGIC = "QVPIXELS";
// Room enough for any picture a texture can hold, and little enough that its size never overflows.
constexpr std::uint32_t LONGEST_SIDE = 1U << 15;
constexpr std::size_t BUFFER_BYTES = 128 * 1024;

// Goes from the last byte to the first, so the bytes 00 02 give 512. The cast to unsigned keeps a
// byte above 127 from spreading its sign over the higher bits.
std::uint64_t littleEndian(const char* at, std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(at[i]);
    }
    return value;
}

/// Reads until `into` is full or the file ends; returns how much was read.
std::size_t fill(FileReader& file, std::span<char> into) {
    std::size_t filled = 0;
    // The 1 only lets the loop begin: `piece` is overwritten before it is added. A read of 0 bytes
    // means the end of the file.
    for (std::size_t piece = 1; piece > 0 && filled < into.size(); filled += piece) {
        piece = file.read(into.subspan(filled));
    }
    return filled;
}

/// Bytes in memory, handed out as a file's would be.
class MemoryReader final : public FileReader {
public:
    explicit MemoryReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t read(std::span<char> into) override {
        // Once the bytes are used up this gives 0, which `fill` takes as the end.
        const std::size_t count = std::min(into.size(), bytes_.size());
        std::memcpy(into.data(), bytes_.data(), count);
        bytes_.remove_prefix(count);
        return count;
    }

private:
    std::string_view bytes_;
};

using DecompressionContext = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

DecompressionContext decompressorInto(const std::string& path) {
    DecompressionContext context(ZSTD_createDCtx(), &ZSTD_freeDCtx);
    if (!context) {
        throw std::bad_alloc();
    }
    // With this set, the library needs the same output buffer at every call, so the bitmap's
    // pixels must not be moved or resized until the frame is done.
    if (ZSTD_isError(ZSTD_DCtx_setParameter(context.get(), ZSTD_d_stableOutBuffer, 1))) {
        throw FileError(path, "this Zstandard library cannot decompress into a bitmap");
    }
    return context;
}

/// Checks the frame's own header against the picture's before any pixel is decompressed.
void checkFrame(const BakedPictureHeader& header, std::string_view start, std::size_t pixelBytes,
                const std::string& path) {
    ZSTD_frameHeader frame{};
    const std::size_t result = ZSTD_getFrameHeader(&frame, start.data(), start.size());
    // Zero is success. A small positive number is how many bytes the header needs, and errors are
    // very large numbers, so one test catches both.
    if (result > 0) {
        throw FileError(path, ZSTD_isError(result) ? "holds no Zstandard frame of pixels"
                                                   : "is cut short in its frame's header");
    }
    // A frame that does not state its size is refused here as well, since the library's mark for
    // an unknown size matches no picture.
    if (frame.frameType != ZSTD_frame || frame.frameContentSize != pixelBytes) {
        throw FileError(path, fmt::format("has a header of {} by {} pixels, but its frame holds "
                                          "another number of bytes",
                                          header.width, header.height));
    }
    // The library compares the checksum when the frame ends, so requiring one lets damage show as
    // an error instead of as wrong pixels.
    if (frame.checksumFlag == 0) {
        throw FileError(path, "has a frame without a checksum");
    }
}

Bitmap decompress(FileReader& file, const BakedPictureHeader& header, const std::string& path) {
    std::vector<char> buffer(BUFFER_BYTES);
    std::size_t filled = fill(file, buffer);
    // The bytes of the frame that have not yet been decompressed.
    std::uint64_t left = header.frameBytes;
    // Widened before multiplying, as an int could overflow: 640 by 480 pixels take 1228800 bytes.
    const std::size_t pixelBytes =
        std::size_t{static_cast<std::uint32_t>(header.width)} * header.height * sizeof(Pixel);
    checkFrame(header, {buffer.data(), filled}, pixelBytes, path);

    Bitmap bitmap{header.width, header.height,
                  std::vector<Pixel>(pixelBytes / sizeof(Pixel), Pixel{})};
    const DecompressionContext context = decompressorInto(path);
    ZSTD_outBuffer out{bitmap.pixels.data(), pixelBytes, 0};
    // The library returns 0 once the frame is complete and written out; the 1 only starts the
    // loop.
    for (std::size_t result = 1; result != 0;) {
        if (filled == 0) {
            throw FileError(path, "is cut short in its pixels");
        }
        const std::size_t taken = static_cast<std::size_t>(std::min<std::uint64_t>(filled, left));
        ZSTD_inBuffer in{buffer.data(), taken, 0};
        // One call may use only part of the input, so it is repeated until the buffer is spent or
        // the frame ends.
        while (in.pos < in.size && result != 0) {
            result = ZSTD_decompressStream(context.get(), &out, &in);
            if (ZSTD_isError(result)) {
                throw FileError(path,
                                fmt::format("has damaged pixels: {}", ZSTD_getErrorName(result)));
            }
        }
        left -= in.pos;
        if (result != 0) {
            // The buffer is spent here and can be overwritten. If the stated length is used up
            // while the frame still wants more, 0 makes the next round report it as cut short.
            filled = left > 0 ? fill(file, buffer) : 0;
        } else if (in.pos != taken || left != 0) {
            // With a stated length of 1000 and a frame that ends after 990, 10 bytes are left over
            // and the file is refused.
            throw FileError(path, "holds more than its picture");
        }
    }
    return bitmap;
}

} // namespace

std::optional<BakedPictureHeader> readBakedPictureHeader(std::string_view start,
                                                         const std::string& path) {
    // Tested before the length, so a short file of another form gives nothing, while one that has
    // the mark but not the full 24 bytes throws.
    if (!start.starts_with(MAGIC)) {
        return std::nullopt;
    }
    if (start.size() < BakedPictureHeader::BYTES) {
        throw FileError(path, "is cut short in its header");
    }
    // Kept in 64 bits until the range is checked, so that a huge value cannot turn negative as an
    // int.
    const std::uint64_t width = littleEndian(start.data() + MAGIC.size(), 4);
    const std::uint64_t height = littleEndian(start.data() + MAGIC.size() + 4, 4);
    if (width == 0 || height == 0 || width > LONGEST_SIDE || height > LONGEST_SIDE) {
        throw FileError(path, fmt::format("has a header of {} by {} pixels", width, height));
    }
    return BakedPictureHeader{static_cast<int>(width), static_cast<int>(height),
                              littleEndian(start.data() + MAGIC.size() + 8, 8)};
}

std::optional<Bitmap> readBakedPicture(FileReader& file, std::uintmax_t fileBytes,
                                       const std::string& path) {
    std::array<char, BakedPictureHeader::BYTES> start{};
    const std::size_t read = fill(file, start);
    const auto header = readBakedPictureHeader({start.data(), read}, path);
    if (!header) {
        return std::nullopt;
    }
    // A shorter header has already thrown, so the subtraction cannot wrap for a true file length.
    // A file of 1024 bytes must state a frame of 1000.
    if (fileBytes - BakedPictureHeader::BYTES != header->frameBytes) {
        throw FileError(path,
                        fmt::format("has {} bytes after its header, which gives {}",
                                    fileBytes - BakedPictureHeader::BYTES, header->frameBytes));
    }
    return decompress(file, *header, path);
}

std::optional<Bitmap> readBakedPicture(std::string_view bytes, const std::string& path) {
    MemoryReader reader(bytes);
    return readBakedPicture(reader, bytes.size(), path);
}

} // namespace qv
