/*
 * Covers the way from bytes on the disk to pixels, and the worker pool that runs jobs on other
 * threads. The helpers write pictures in the baked form, a short header followed by a zstd frame,
 * and can spoil them in one chosen way. The tests read them back in pieces through a FileReader or
 * whole from a string, and compare pixels or the words of the error. Those that read on other
 * threads start all their reads first and then collect the futures in order.
 */
#include "platform/PlatformFixtures.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/WorkerPool.h"
#include "platform/desktop/video/BakedPicture.h"
#include "platform/desktop/video/SdlPictures.h"
#include "progress/AllocationTrap.h"
#include "support/Folders.h"
#include "support/ScratchFolder.h"

#include <zstd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace qv {
namespace {

// A job that throws must spoil its own future and no other: the jobs after the thirteenth still
// give their squares.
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

TEST(WorkerPool, FinishesTheWorkInHandAndBreaksThePromisesOfTheRestWhenItGoes) {
    // Both promises are declared before the pool, because the job that it runs refers to them.
    std::promise<void> release;
    std::promise<void> begun;
    std::vector<std::future<int>> results;
    // With a single worker, one job that blocks keeps all the later ones in the queue. The
    // optional lets the test destroy the pool at a moment of its choosing.
    std::optional<WorkerPool> pool(std::in_place, 1);
    results.push_back(pool->submit([&] {
        begun.set_value();
        release.get_future().wait();
        return -1;
    }));
    for (int i = 1; i < 50; ++i) {
        results.push_back(pool->submit([i] { return i; }));
    }
    // Without this wait the pool might go before its worker had taken the first job, which would
    // then be dropped with the rest and never return -1.
    begun.get_future().wait();
    // The work in hand is let go once the pool, going, has dropped the rest; should it never drop
    // them, in a while anyway, so that the test fails rather than waits for ever.
    std::thread releaser([&] {
        // The last future becomes ready when its promise is broken, which shows that the queue has
        // been dropped while the first job still blocks.
        results.back().wait_for(std::chrono::seconds(5));
        release.set_value();
    });
    pool.reset();
    releaser.join();
    EXPECT_EQ(results.front().get(), -1);
    for (int i = 1; i < 50; ++i) {
        // Asserted before get(), which would otherwise block on a future that nobody is going to
        // fulfil.
        ASSERT_EQ(results[i].wait_for(std::chrono::seconds(0)), std::future_status::ready) << i;
        try {
            results[i].get();
            ADD_FAILURE() << i << " was done after the pool had begun to go";
        } catch (const std::future_error& dropped) {
            EXPECT_EQ(dropped.code(), std::future_errc::broken_promise) << i;
        }
    }
}

/// How a picture in the bake's form is written, or spoilt.
struct BakedForm {
    // Asks zstd to end the frame with a checksum of the pixels.
    bool checksum = true;
    /// Added to the width that the header gives.
    int widerBy = 0;
    /// Added to the frame's length that the header gives.
    int longerBy = 0;
    /// Bytes cut off the frame's end, which the header's length leaves out too.
    std::size_t cutBy = 0;
    /// Of the frame, counted from its end.
    std::optional<std::size_t> flippedByte;
};

// Lowest byte first: 300 in 4 bytes becomes 2C 01 00 00.
std::string littleEndian(std::uint64_t value, std::size_t bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
        out += static_cast<char>(value >> (8 * i));
    }
    return out;
}

/// What the media bake writes for the game, but from a bitmap.
std::string baked(const Bitmap& bitmap, const BakedForm& form = {}) {
    const std::size_t pixelBytes = bitmap.pixels.size() * sizeof(Pixel);
    // ZSTD_compressBound gives the most that the pixels can take up when compressed. The string is
    // cut to the real length afterwards.
    std::string frame(ZSTD_compressBound(pixelBytes), '\0');
    ZSTD_CCtx* const context = ZSTD_createCCtx();
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, form.checksum ? 1 : 0);
    frame.resize(
        ZSTD_compress2(context, frame.data(), frame.size(), bitmap.pixels.data(), pixelBytes));
    ZSTD_freeCCtx(context);
    // The cut comes before the flip and before the header is written, so flippedByte counts from
    // the new end and the header's length agrees with what is left.
    frame.resize(frame.size() - form.cutBy);
    if (form.flippedByte) {
        frame[frame.size() - 1 - *form.flippedByte] ^= 0x10;
    }
    // The header is 24 bytes: 8 of signature, 4 of width, 4 of height and 8 of the frame's length.
    return "QVPIXELS" + littleEndian(bitmap.width + form.widerBy, 4) +
           littleEndian(bitmap.height, 4) + littleEndian(frame.size() + form.longerBy, 8) + frame;
}

// Not random, so that a failure repeats. Each channel runs through its values with a period of 251
// pixels, and pixel 1 is {7, 13, 29, 3}. As the widths used here are not multiples of 251,
// neighbouring rows differ and a shifted row would show.
Bitmap noise(int width, int height) {
    Bitmap bitmap = filledBitmap(width, height);
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        const auto byte = [i](unsigned salt) { return static_cast<std::uint8_t>(i * salt % 251); };
        bitmap.pixels[i] = {byte(7), byte(13), byte(29), byte(3)};
    }
    return bitmap;
}

/// Hands the bytes out a few at a time.
class Trickle final : public FileReader {
public:
    Trickle(std::string bytes, std::size_t most) : bytes_(std::move(bytes)), most_(most) {}
    std::size_t read(std::span<char> into) override {
        // The smallest of the room offered, the piece allowed and what remains. Ten bytes with a
        // most of 4 come as 4, 4, 2 and then 0, which marks the end.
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

TEST(BakedPictures, AreReadWholeOrInPiecesOfAnySize) {
    // Larger than the reader's buffer, so that the frame comes in several pieces.
    const Bitmap picture = noise(400, 300);
    const std::string bytes = baked(picture);
    // Pieces of 7 bytes split even the 24 bytes of the header, while the last size hands over
    // everything that the reader has room for.
    for (const std::size_t piece : {std::size_t{7}, std::size_t{4096}, bytes.size()}) {
        Trickle trickle(bytes, piece);
        const auto read = readBakedPicture(trickle, bytes.size(), "p.png");
        ASSERT_TRUE(read) << piece;
        EXPECT_EQ(read->width, 400);
        EXPECT_EQ(read->height, 300);
        EXPECT_TRUE(read->pixels == picture.pixels) << piece;
    }
    EXPECT_TRUE(readBakedPicture(bytes, "p.png")->pixels == picture.pixels);
}

TEST(BakedPictures, ADamagedOneIsRefusedNamingItsFileMostlyBeforeItsPixelsAreTaken) {
    const Bitmap picture = noise(300, 200);
    const std::string whole = baked(picture);
    const std::size_t frameStart = BakedPictureHeader::BYTES;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
        // Whether the fault shows only once the pixels are being decompressed.
        bool seenInThePixels = false;
    };
    // The reader is told the size of the file, so a length in the header that disagrees with it
    // shows at once. A frame cut by cutBy has a header that agrees, and is found out only in
    // decompressing. Flipping byte 0 from the end hits the checksum, which zstd puts last, while
    // byte 200 lies among the compressed pixels. The width of none replaces bytes 8 to 11 and
    // keeps the rest from byte 12.
    const Case cases[] = {
        {"cut in the header", whole.substr(0, 20), "cut short in its header"},
        {"cut in the frame's header", whole.substr(0, frameStart + 3), "bytes after its header"},
        {"cut in the pixels", whole.substr(0, whole.size() / 2), "bytes after its header"},
        {"cut where the header says", baked(picture, {.cutBy = 20}), "cut short in its pixels",
         true},
        {"a longer frame in the header", baked(picture, {.longerBy = 1}), "bytes after its header"},
        {"a wrong width in the header", baked(picture, {.widerBy = 1}), "301 by 200"},
        {"a width of none", "QVPIXELS" + littleEndian(0, 4) + whole.substr(12), "0 by 200"},
        {"no checksum", baked(picture, {.checksum = false}), "without a checksum"},
        {"a failed checksum", baked(picture, {.flippedByte = 0}), "checksum", true},
        {"damaged pixels", baked(picture, {.flippedByte = 200}), "damaged pixels", true},
    };
    for (const Case& each : cases) {
        // The pixels' memory, which a fault that the headers show must not cost.
        std::optional<AllocationTrap> pixels;
        if (!each.seenInThePixels) {
            // Made anew for each case, so that one case cannot spring the trap of another.
            pixels.emplace(picture.pixels.size() * sizeof(Pixel), 1);
        }
        Trickle trickle(each.bytes, 1000);
        EXPECT_THAT([&] { readBakedPicture(trickle, each.bytes.size(), each.name); },
                    testing::ThrowsMessage<FileError>(testing::AllOf(
                        testing::HasSubstr(each.name), testing::HasSubstr(each.reason))));
        EXPECT_FALSE(pixels && pixels->sprung()) << each.name;
    }
}

TEST(BakedPictures, AnyOtherPictureIsLeftToTheFullDecoderWhichNamesADamagedOne) {
    const Bitmap picture = noise(13, 9);
    const SdlPictures pictures;
    const std::string png = pictures.encodePng(picture);
    // A picture in another form is no error here: the result is empty, and decode() goes on to
    // handle it.
    EXPECT_FALSE(readBakedPicture(png, "p.png"));
    EXPECT_EQ(pictures.decode(png, "p.png").pixels, picture.pixels);
    EXPECT_EQ(pictures.decode(baked(picture), "b.png").pixels, picture.pixels);
    EXPECT_THAT([&] { pictures.decode(png.substr(0, png.size() / 2), "cut.png"); },
                throwsNaming("cut.png"));
    EXPECT_THAT([&] { pictures.decode(baked(picture, {.flippedByte = 0}), "sum.png"); },
                throwsNaming("sum.png"));
}

TEST(BakedPictures, EveryPictureOfTheBakeButThePhotographsIsInTheFormThatIsReadFast) {
    const DiskFiles files(buildFolder(), buildFolder());
    // Within this test the count hides the function of the same name.
    int baked = 0;
    int photographs = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(buildFolder() + "/media")) {
        const std::string path = entry.path().string();
        if (entry.is_directory()) {
            continue;
        }
        if (entry.path().extension() == ".jpg") {
            ++photographs;
        } else if (entry.path().extension() == ".png") {
            // The opened reader is a temporary that lives until the end of this statement, long
            // enough for the whole picture to be read.
            const auto read = readBakedPicture(*files.open(path), files.size(path), path);
            ASSERT_TRUE(read) << path;
            EXPECT_EQ(read->pixels.size(), std::size_t(read->width) * read->height) << path;
            ++baked;
        } else {
            EXPECT_THAT((std::vector<std::string>{".mo", ".json", ".xml", ".mp3", ".fnt", ".txt"}),
                        testing::Contains(entry.path().extension().string()))
                << path << " is a kind of file that this test does not know";
        }
    }
    // Keeps the test from passing on a media folder in which the loop found next to nothing.
    EXPECT_GT(baked, 20);
    EXPECT_EQ(photographs, 3) << "the splash's theme, at three sizes";
}

class Decoding : public testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = files.applicationPath(name);
        files.write(path, bytes);
        return path;
    }

    // The order matters: the files are rooted in the scratch folder, and the pictures, declared
    // last, are destroyed before the files that their reads were given.
    ScratchFolder scratch;
    DiskFiles files{scratch.path, scratch.path};
    SdlPictures pictures{3};
};

TEST_F(Decoding, PicturesReadOnOtherThreadsComeWholeAndInOrder) {
    std::vector<Bitmap> written;
    std::vector<std::future<Bitmap>> reads;
    for (int i = 0; i < 12; ++i) {
        // Width, colour and the place of the odd pixel all depend on i, so a result handed to the
        // wrong future is noticed. The odd pixel is nearly clear, and its colour would be lost if
        // it were multiplied by its alpha on the way.
        Bitmap bitmap = filledBitmap(40 + i, 30, {std::uint8_t(20 * i), 0, 100, 255});
        bitmap.pixels[i] = {1, 2, 3, 4};
        // Half of them in the form that the bake writes, which is read as it comes off the disk.
        const std::string bytes = i % 2 == 0 ? pictures.encodePng(bitmap) : baked(bitmap);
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
    // Starting the read must not throw, even for a file that does not exist. The error, with the
    // path in it, waits in the future.
    std::future<Bitmap> fromMissing = pictures.readLater(files, missing);
    std::future<Bitmap> fromText = pictures.readLater(files, text);
    EXPECT_THAT([&] { fromMissing.get(); }, throwsNaming(missing));
    EXPECT_THAT([&] { fromText.get(); }, throwsNaming(text));
}

} // namespace
} // namespace qv
