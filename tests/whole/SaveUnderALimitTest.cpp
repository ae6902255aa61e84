#include "whole/ChildProcess.h"
#include "whole/GameOnDisk.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <filesystem>
#include <iostream>

namespace qv {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

/// The real game, as far as its model, on the real disk.
class SaveUnderALimit : public GameOnDisk {
protected:
    SaveUnderALimit() { model().saveManager.saveData(); }

    /// Lets the game run for a while, as between two save points.
    void playOn() {
        for (int frame = 0; frame < 100; ++frame) {
            headless.clock.advance(16);
            runtime.runTurns();
            runtime.advanceFrame();
        }
    }

    /// What went wrong in a child, where no expectation can be reported.
    static void check(bool holds, const char* what, int& failures) {
        if (!holds) {
            std::cerr << "in the limited game: " << what << '\n';
            ++failures;
        }
    }
};

// As `ulimit -f` in the shell that starts the game: the kernel refuses to write beyond the limit.
TEST_F(SaveUnderALimit, ASaveBeyondItFailsAsOnAFullDiskAndTheGameGoesOn) {
    const std::string before = disk.read(savePath);
    ChildProcess limited([&] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = before.size() / 2;
        setrlimit(RLIMIT_FSIZE, &limit);
        std::vector<std::string>& errors = headless.device.errorLines;
        errors.clear();

        model().saveManager.saveData();
        int failures = 0;
        check(testing::Value(errors,
                             Contains(AllOf(HasSubstr("Couldn't save the game:"),
                                            HasSubstr(savePath), HasSubstr("File too large")))),
              "the failure is not logged as a failed save", failures);
        check(disk.read(savePath) == before, "the previous save is not kept", failures);
        check(!std::filesystem::exists(savePath + ".tmp"), "the temporary file is left", failures);

        playOn();
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        errors.clear();
        model().saveManager.saveData();
        check(errors.empty() && disk.read(savePath) != before, "the next save fails", failures);
        std::_Exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    });
    const std::optional<int> status = limited.waitForEnd();
    ASSERT_TRUE(status);
    EXPECT_FALSE(WIFSIGNALED(*status)) << "killed by " << strsignal(WTERMSIG(*status));
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == EXIT_SUCCESS);
}

} // namespace
} // namespace qv
