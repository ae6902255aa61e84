#include "platform/PlatformFixtures.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/WorkerPool.h"
#include "platform/desktop/video/SdlPictures.h"
#include "platform/desktop/video/UnpackedPng.h"
#include "support/ScratchFolder.h"

#include <algorithm>

namespace qv {
namespace {

TEST(WorkerPool, HandsBackEachResultOrFailure) {
    WorkerPool pool(2);
    std::vector<std::future<int>> results;
    for (int i = 0; i < 20; ++i) {
        results.push_back(pool.submit([i] {
            if (i == 13) {
                throw std::runtime_error("thirteen");
            }
            return i * i;
        }));
    }
    for (int i = 0; i < 20; ++i) {
        if (i == 13) {
            EXPECT_THROW(results[i].get(), std::runtime_error);
        } else {
            EXPECT_EQ(results[i].get(), i * i);
        }
    }
}

TEST(WorkerPool, LeavesNoFutureWaitingWhenItGoes) {
    std::vector<std::future<int>> results;
    {
        WorkerPool pool(1);
        for (int i = 0; i < 50; ++i) {
            results.push_back(pool.submit([i] { return i; }));
        }
    }
    for (int i = 0; i < 50; ++i) {
        try {
            EXPECT_EQ(results[i].get(), i);
        } catch (const std::future_error& dropped) {
            EXPECT_EQ(dropped.code(), std::future_errc::broken_promise);
        }
    }
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes) {
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    return high << 16 | low;
}

std::string chunk(std::string_view kind, std::string_view data) {
    std::string whole = std::string(kind) + std::string(data);
    return bigEndian(static_cast<std::uint32_t>(data.size())) + whole + bigEndian(crc32(whole));
}

/// How a PNG of the bake's own form is written, or spoilt.
struct StoredForm {
    bool alpha = true;
    std::size_t blockBytes = 65535;
    /// The filter type of the second row.
    char secondRowFilter = 0;
    bool wrongChecksum = false;
    bool twoChunks = false;
};

/// Rows unfiltered, in stored deflate blocks, in one IDAT chunk: what the media bake writes.
std::string storedPng(const Bitmap& bitmap, const StoredForm& form = {}) {
    std::string rows;
    for (int y = 0; y < bitmap.height; ++y) {
        rows += y == 1 ? form.secondRowFilter : '\0';
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.at(x, y);
            rows += {static_cast<char>(pixel.r), static_cast<char>(pixel.g),
                     static_cast<char>(pixel.b)};
            if (form.alpha) {
                rows += static_cast<char>(pixel.a);
            }
        }
    }
    std::string stream = "\x78\x01";
    for (std::size_t at = 0; at < rows.size(); at += form.blockBytes) {
        const std::size_t size = std::min(form.blockBytes, rows.size() - at);
        const bool last = at + size == rows.size();
        stream += {static_cast<char>(last), static_cast<char>(size), static_cast<char>(size >> 8),
                   static_cast<char>(~size), static_cast<char>(~size >> 8)};
        stream += rows.substr(at, size);
    }
    stream += bigEndian(adler32(rows) + (form.wrongChecksum ? 1 : 0));
    const std::string header = bigEndian(bitmap.width) + bigEndian(bitmap.height) +
                               std::string{8, form.alpha ? '\6' : '\2', 0, 0, 0};
    const std::size_t half = form.twoChunks ? stream.size() / 2 : stream.size();
    std::string data = chunk("IDAT", stream.substr(0, half));
    if (form.twoChunks) {
        data += chunk("IDAT", stream.substr(half));
    }
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + data + chunk("IEND", "");
}

Bitmap noise(int width, int height, bool alpha) {
    Bitmap bitmap = filledBitmap(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const auto byte = [i](unsigned salt) { return static_cast<std::uint8_t>(i * salt % 251); };
        bitmap.pixels[i] = {byte(7), byte(13), byte(29), alpha ? byte(3) : std::uint8_t{255}};
    }
    return bitmap;
}

/// Hands the bytes out a few at a time.
class Trickle final : public FileReader {
public:
    Trickle(std::string bytes, std::size_t most) : bytes_(std::move(bytes)), most_(most) {}
    std::size_t read(std::span<char> into) override {
        const std::size_t count = std::min({into.size(), most_, bytes_.size() - at_});
        std::copy_n(bytes_.data() + at_, count, into.data());
        at_ += count;
        return count;
    }

private:
    std::string bytes_;
    std::size_t most_;
    std::size_t at_ = 0;
};

TEST(UnpackedPictures, AreReadWholeOrInPiecesHoweverTheirBlocksFallOnTheRows) {
    for (const bool alpha : {true, false}) {
        for (const std::size_t blockBytes : {7, 64, 65535}) {
            const Bitmap picture = noise(13, 9, alpha);
            const std::string bytes =
                storedPng(picture, {.alpha = alpha, .blockBytes = blockBytes});
            const auto whole = readUnpackedPng(bytes);
            Trickle trickle(bytes, 5);
            const auto inPieces = readUnpackedPng(trickle);
            ASSERT_TRUE(whole && inPieces) << alpha << " " << blockBytes;
            EXPECT_EQ(whole->width, 13);
            EXPECT_EQ(whole->pixels, picture.pixels) << alpha << " " << blockBytes;
            EXPECT_EQ(inPieces->pixels, picture.pixels) << alpha << " " << blockBytes;
        }
    }
}

TEST(UnpackedPictures, AnyOtherPngIsLeftToTheFullDecoderWhichNamesADamagedOne) {
    const Bitmap picture = noise(13, 9, true);
    const SdlPictures pictures;
    struct Case {
        const char* name;
        std::string bytes;
        bool sound;
    };
    const std::string whole = storedPng(picture);
    const Case cases[] = {
        {"deflated", pictures.encodePng(picture), true},
        {"in two chunks", storedPng(picture, {.twoChunks = true}), true},
        {"a filtered row", storedPng(picture, {.secondRowFilter = 1}), true},
        {"a wrong checksum", storedPng(picture, {.wrongChecksum = true}), false},
        {"cut short", whole.substr(0, whole.size() / 2), false},
    };
    for (const Case& each : cases) {
        EXPECT_FALSE(readUnpackedPng(each.bytes)) << each.name;
        Trickle trickle(each.bytes, 1000);
        EXPECT_FALSE(readUnpackedPng(trickle)) << each.name;
        if (each.sound) {
            // A filtered row is undone by the full decoder: the second row is taken as the
            // difference from the pixels on its left.
            const Bitmap read = pictures.decode(each.bytes, each.name);
            EXPECT_EQ(read.pixels.front(), picture.pixels.front()) << each.name;
            if (std::string_view(each.name) != "a filtered row") {
                EXPECT_EQ(read.pixels, picture.pixels) << each.name;
            }
        } else {
            EXPECT_THAT([&] { pictures.decode(each.bytes, each.name); }, throwsNaming(each.name));
        }
    }
}

class Decoding : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = files.applicationPath(name);
        files.write(path, bytes);
        return path;
    }

    ScratchFolder scratch;
    DiskFiles files{scratch.path, scratch.path};
    SdlPictures pictures{3};
};

TEST_F(Decoding, PicturesReadOnOtherThreadsComeWholeAndInOrder) {
    std::vector<Bitmap> written;
    std::vector<std::future<Bitmap>> reads;
    for (int i = 0; i < 12; ++i) {
        Bitmap bitmap = filledBitmap(40 + i, 30, {std::uint8_t(20 * i), 0, 100, 255});
        bitmap.pixels[i] = {1, 2, 3, 4};
        // Half of them in the form that the bake writes, which is read as it comes off the disk.
        const std::string bytes = i % 2 == 0 ? pictures.encodePng(bitmap) : storedPng(bitmap);
        reads.push_back(pictures.readLater(files, write("p" + std::to_string(i) + ".png", bytes)));
        written.push_back(std::move(bitmap));
    }
    for (int i = 0; i < 12; ++i) {
        const Bitmap read = reads[i].get();
        EXPECT_EQ(read.width, written[i].width);
        EXPECT_EQ(read.pixels, written[i].pixels) << i;
    }
}

TEST_F(Decoding, AFileThatCannotBeReadFailsWhenItsPictureIsAskedFor) {
    const std::string missing = files.applicationPath("missing.png");
    const std::string text = write("text.png", "not a picture");
    std::future<Bitmap> fromMissing = pictures.readLater(files, missing);
    std::future<Bitmap> fromText = pictures.readLater(files, text);
    EXPECT_THAT([&] { fromMissing.get(); }, throwsNaming(missing));
    EXPECT_THAT([&] { fromText.get(); }, throwsNaming(text));
}

} // namespace
} // namespace qv
