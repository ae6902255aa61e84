#include "whole/ChildProcess.h"
#include "whole/GameOnDisk.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

namespace qv {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The real game, as far as its model, with a save on the real disk that no phone could hold.
class SaveBeyondMemory : public GameOnDisk {
protected:
    SaveBeyondMemory() {
        model().player.addCoins(77);
        model().saveManager.saveData();
        headless.device.errorLines.clear();
    }

    /// Starts again on the file, and saves as the game does when it ends.
    void startAndExit() {
        model().init();
        EXPECT_FALSE(model().appEverLaunched);
        model().saveBeforeExit();
    }

    std::uintmax_t sizeAside() const {
        return std::filesystem::file_size(savePath + ".unreadable-1");
    }
};

TEST_F(SaveBeyondMemory, ASparseFileOfSixtyFourGibibytesIsSetAsideUnread) {
    constexpr std::uintmax_t SIZE = 64ULL << 30;
    std::filesystem::resize_file(savePath, SIZE);
    startAndExit();
    EXPECT_EQ(sizeAside(), SIZE);
    EXPECT_THAT(headless.device.errorLines, Contains(HasSubstr("more than any save")));
    EXPECT_LT(std::filesystem::file_size(savePath), SaveManager::MOST_BYTES);
}

// A sanitizer's own memory does not live with a limit on the address space.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/// How much address space the process takes now.
rlim_t addressSpaceInUse() {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

TEST_F(SaveBeyondMemory, RunningOutOfMemoryOnNestedListsCountsAsADamagedFile) {
    // As JSON, each of these brackets takes some tens of bytes, far more than the room left.
    constexpr std::size_t BRACKETS = 15'000'000;
    constexpr rlim_t ROOM = 256 << 20;
    const SaveCipher cipher(headless.cipher, headless.device);
    disk.write(savePath, cipher.seal(std::string(BRACKETS, '[')));
    ChildProcess start([&] {
        const rlimit limit{addressSpaceInUse() + ROOM, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        startAndExit();
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    EXPECT_EQ(start.waitForEnd(), EXIT_SUCCESS);
    EXPECT_EQ(sizeAside(), BRACKETS + 16);
    EXPECT_LT(std::filesystem::file_size(savePath), SaveManager::MOST_BYTES);
}
#endif

} // namespace
} // namespace qv
