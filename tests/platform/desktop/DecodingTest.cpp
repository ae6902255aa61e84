#include "platform/PlatformFixtures.h"
#include "platform/desktop/DiskFiles.h"
#include "platform/desktop/WorkerPool.h"
#include "platform/desktop/video/SdlPictures.h"
#include "support/ScratchFolder.h"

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
        reads.push_back(pictures.readLater(
            files, write("p" + std::to_string(i) + ".png", pictures.encodePng(bitmap))));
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
