#include "platform/desktop/video/UnpackedPng.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace qv {
namespace {

constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t HEADER_BYTES = 13;
constexpr std::uint8_t COLOUR_RGB = 2;
constexpr std::uint8_t COLOUR_RGBA = 6;
constexpr std::uint8_t NO_FILTER = 0;
constexpr std::size_t STORED_BLOCK_HEAD = 5;
constexpr std::size_t CHECKSUM_BYTES = 4;
// Room enough for any picture a texture can hold, and little enough that its size never overflows.
constexpr std::uint32_t LONGEST_SIDE = 1U << 15;

std::uint32_t bigEndian(const unsigned char* at) {
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
           std::uint32_t{at[3]};
}

/// The zlib stream's running checksum of what it holds.
class Adler32 {
public:
    void add(const unsigned char* bytes, std::size_t count) {
        // So many bytes can be summed before the sums must be reduced, without overflowing.
        constexpr std::size_t RUN = 5552;
        while (count > 0) {
            const std::size_t run = std::min(count, RUN);
            for (const unsigned char* end = bytes + run; bytes != end; ++bytes) {
                low_ += *bytes;
                high_ += low_;
            }
            low_ %= MODULUS;
            high_ %= MODULUS;
            count -= run;
        }
    }

    std::uint32_t value() const { return high_ << 16 | low_; }

private:
    static constexpr std::uint32_t MODULUS = 65521;
    std::uint32_t low_ = 1;
    std::uint32_t high_ = 0;
};

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::size_t channels = 0;
};

std::optional<Header> readHeader(const unsigned char* at) {
    const Header header{bigEndian(at), bigEndian(at + 4),
                        at[9] == COLOUR_RGBA  ? 4U
                        : at[9] == COLOUR_RGB ? 3U
                                              : 0U};
    // Depth, colour type, compression, filter method and interlacing.
    const bool plain =
        at[8] == 8 && header.channels != 0 && at[10] == 0 && at[11] == 0 && at[12] == 0;
    const bool sized = header.width > 0 && header.height > 0 && header.width <= LONGEST_SIDE &&
                       header.height <= LONGEST_SIDE;
    return plain && sized ? std::optional(header) : std::nullopt;
}

/// Fills the bitmap with the rows as the stored blocks give them, a block at a time.
class RowWriter {
public:
    RowWriter(Bitmap& bitmap, std::size_t channels)
        : bitmap_(bitmap), channels_(channels),
          rowBytes_(static_cast<std::size_t>(bitmap.width) * channels) {
        if (channels_ == 3) {
            row_.resize(rowBytes_);
        }
    }

    /// Returns false at a row that is filtered, or at more bytes than the picture holds.
    bool write(const unsigned char* bytes, std::size_t count) {
        while (count > 0) {
            if (column_ == 0) {
                if (rowsDone_ == static_cast<std::size_t>(bitmap_.height) || *bytes != NO_FILTER) {
                    return false;
                }
                ++bytes;
                --count;
                column_ = 1;
                continue;
            }
            const std::size_t offset = column_ - 1;
            const std::size_t step = std::min(count, rowBytes_ - offset);
            auto* target = channels_ == 4 ? rowStart() + offset : row_.data() + offset;
            std::memcpy(target, bytes, step);
            bytes += step;
            count -= step;
            column_ += step;
            if (column_ == rowBytes_ + 1) {
                finishRow();
            }
        }
        return true;
    }

    bool complete() const {
        return rowsDone_ == static_cast<std::size_t>(bitmap_.height) && column_ == 0;
    }

private:
    unsigned char* rowStart() {
        return reinterpret_cast<unsigned char*>(bitmap_.pixels.data() + rowsDone_ * bitmap_.width);
    }

    void finishRow() {
        if (channels_ == 3) {
            Pixel* out = bitmap_.pixels.data() + rowsDone_ * bitmap_.width;
            for (std::size_t from = 0; from < rowBytes_; from += 3, ++out) {
                *out = {row_[from], row_[from + 1], row_[from + 2], 255};
            }
        }
        ++rowsDone_;
        column_ = 0;
    }

    Bitmap& bitmap_;
    std::size_t channels_;
    std::size_t rowBytes_;
    std::vector<unsigned char> row_;
    std::size_t rowsDone_ = 0;
    // 0 before a row's filter byte, then 1 more than the bytes of the row written so far.
    std::size_t column_ = 0;
};

/// Bytes in memory.
class BytesSource {
public:
    explicit BytesSource(std::string_view bytes)
        : at_(reinterpret_cast<const unsigned char*>(bytes.data())), end_(at_ + bytes.size()) {}

    bool take(unsigned char* into, std::size_t count) {
        if (static_cast<std::size_t>(end_ - at_) < count) {
            return false;
        }
        std::memcpy(into, at_, count);
        at_ += count;
        return true;
    }

    /// Hands the next `count` bytes to `use`, in pieces; stops at the first piece it refuses.
    template <typename Use>
    bool pass(std::size_t count, Use&& use) {
        if (static_cast<std::size_t>(end_ - at_) < count || !use(at_, count)) {
            return false;
        }
        at_ += count;
        return true;
    }

private:
    const unsigned char* at_;
    const unsigned char* end_;
};

/// A file, through a buffer small enough to stay in the processor's cache.
class FileSource {
public:
    explicit FileSource(FileReader& file) : file_(file), buffer_(BUFFER_BYTES) {}

    bool take(unsigned char* into, std::size_t count) {
        return pass(count, [&into](const unsigned char* piece, std::size_t size) {
            into = std::copy_n(piece, size, into);
            return true;
        });
    }

    template <typename Use>
    bool pass(std::size_t count, Use&& use) {
        while (count > 0) {
            if (at_ == filled_ && !refill()) {
                return false;
            }
            const std::size_t size = std::min(count, filled_ - at_);
            if (!use(buffer_.data() + at_, size)) {
                return false;
            }
            at_ += size;
            count -= size;
        }
        return true;
    }

private:
    static constexpr std::size_t BUFFER_BYTES = 128 * 1024;

    bool refill() {
        filled_ = file_.read({reinterpret_cast<char*>(buffer_.data()), buffer_.size()});
        at_ = 0;
        return filled_ > 0;
    }

    FileReader& file_;
    std::vector<unsigned char> buffer_;
    std::size_t at_ = 0;
    std::size_t filled_ = 0;
};

/// Reads one IDAT chunk of `length` bytes: a zlib stream of stored blocks.
template <typename Source>
bool readStoredBlocks(Source& source, std::size_t length, RowWriter& rows) {
    std::array<unsigned char, STORED_BLOCK_HEAD> head{};
    // The zlib header: deflate, a valid check, and no preset dictionary.
    if (length < 2 || !source.take(head.data(), 2) || (head[0] & 0x0F) != 8 ||
        (head[0] << 8 | head[1]) % 31 != 0 || (head[1] & 0x20) != 0) {
        return false;
    }
    length -= 2;
    Adler32 checksum;
    const auto write = [&](const unsigned char* bytes, std::size_t count) {
        checksum.add(bytes, count);
        return rows.write(bytes, count);
    };
    for (bool last = false; !last;) {
        if (length < STORED_BLOCK_HEAD || !source.take(head.data(), STORED_BLOCK_HEAD)) {
            return false;
        }
        last = (head[0] & 1) != 0;
        const unsigned kind = (head[0] >> 1) & 3;
        const unsigned size = head[1] | unsigned{head[2]} << 8;
        const unsigned complement = head[3] | unsigned{head[4]} << 8;
        length -= STORED_BLOCK_HEAD;
        if (kind != 0 || (size ^ complement) != 0xFFFF || length < size ||
            !source.pass(size, write)) {
            return false;
        }
        length -= size;
    }
    std::array<unsigned char, CHECKSUM_BYTES> stored{};
    return length == CHECKSUM_BYTES && source.take(stored.data(), CHECKSUM_BYTES) &&
           bigEndian(stored.data()) == checksum.value() && rows.complete();
}

template <typename Source>
std::optional<Bitmap> readFrom(Source& source) {
    std::array<unsigned char, SIGNATURE.size()> signature{};
    if (!source.take(signature.data(), signature.size()) ||
        !std::equal(signature.begin(), signature.end(), SIGNATURE.begin(), SIGNATURE.end(),
                    [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return std::nullopt;
    }
    std::optional<Header> header;
    std::optional<Bitmap> bitmap;
    const auto skip = [](const unsigned char*, std::size_t) { return true; };
    for (std::array<unsigned char, 8> head{}; source.take(head.data(), head.size());) {
        const std::size_t length = bigEndian(head.data());
        const std::string_view kind(reinterpret_cast<const char*>(head.data() + 4), 4);
        if (kind == "IHDR") {
            std::array<unsigned char, HEADER_BYTES> fields{};
            if (header || length != HEADER_BYTES || !source.take(fields.data(), fields.size()) ||
                !(header = readHeader(fields.data()))) {
                return std::nullopt;
            }
        } else if (kind == "IDAT") {
            // A picture of more than one chunk is left to the full decoder.
            if (!header || bitmap) {
                return std::nullopt;
            }
            bitmap.emplace(Bitmap{static_cast<int>(header->width), static_cast<int>(header->height),
                                  std::vector<Pixel>(std::size_t{header->width} * header->height)});
            RowWriter rows(*bitmap, header->channels);
            if (!readStoredBlocks(source, length, rows)) {
                return std::nullopt;
            }
        } else if (kind == "IEND") {
            return bitmap;
        } else if (kind == "PLTE" || (kind[0] & 0x20) == 0 || !source.pass(length, skip)) {
            // A critical chunk that this reader does not know, or the file ends.
            return std::nullopt;
        }
        // The chunk's own checksum: the stream's covers what matters.
        if (!source.pass(CHECKSUM_BYTES, skip)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<Bitmap> readUnpackedPng(std::string_view bytes) {
    BytesSource source(bytes);
    return readFrom(source);
}

std::optional<Bitmap> readUnpackedPng(FileReader& file) {
    FileSource source(file);
    return readFrom(source);
}

} // namespace qv
