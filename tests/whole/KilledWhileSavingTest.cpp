#include "whole/ChildProcess.h"
#include "whole/GameOnDisk.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>

#include <atomic>

namespace qv {
namespace {

/// The real game, as far as its model, on the real disk.
class KilledWhileSaving : public GameOnDisk {
protected:
    KilledWhileSaving() { model().saveManager.saveData(); }
    ~KilledWhileSaving() override { munmap(coinsSaved, sizeof *coinsSaved); }

    void saveForEver() {
        while (true) {
            model().player.addCoins(1);
            model().saveManager.saveData();
            *coinsSaved = model().player.getCoins();
        }
    }

    int coinsAtNextStart() {
        model().init();
        EXPECT_TRUE(model().appEverLaunched);
        EXPECT_THAT(headless.device.errorLines, testing::IsEmpty());
        return model().player.getCoins();
    }

    /// Shared with the children: the balance in the last save that they completed.
    std::atomic<int>* coinsSaved = static_cast<std::atomic<int>*>(mmap(
        nullptr, sizeof *coinsSaved, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KilledWhileSaving, AtAnyMomentLeavesThePreviousSaveOrTheNewOne) {
    for (int round = 0; round < 150 && !HasFailure(); ++round) {
        const int before = *coinsSaved = model().player.getCoins();
        ChildProcess saver([this] { saveForEver(); });
        ASSERT_TRUE(
            eventually([&] { return *coinsSaved > before; }, std::chrono::microseconds(50)));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 13));
        saver.signal(SIGKILL);
        ASSERT_EQ(saver.waitForEnd(), SIGKILL);

        EXPECT_THAT(coinsAtNextStart() - *coinsSaved, testing::AnyOf(0, 1)) << "round " << round;
    }
}

// Chance seldom hits the write itself. The kernel does: it kills at the limit of a file's size.
TEST_F(KilledWhileSaving, InTheMiddleOfTheWriteLeavesThePreviousSave) {
    model().player.addCoins(77);
    model().saveManager.saveData();
    const rlim_t size = disk.read(disk.storagePath(SaveManager::FILE_NAME)).size();
    for (rlim_t written = 0; written < size && !HasFailure(); written += 24) {
        ChildProcess saver([&] {
            const rlimit limit{written, written};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
            saveForEver();
        });
        ASSERT_EQ(saver.waitForEnd(), SIGKILL);

        EXPECT_EQ(coinsAtNextStart(), 77) << "after " << written << " bytes";
    }
}

} // namespace
} // namespace qv
