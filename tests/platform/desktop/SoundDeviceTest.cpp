#include "platform/desktop/audio/SoundDevice.h"
#include "platform/desktop/HeldBackErrors.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace qv {
namespace {

/// What `deed` writes to the standard error, at the level of the descriptor as C libraries do.
std::string errorsOf(const std::function<void()>& deed) {
    const ScratchFolder scratch;
    const std::string path = scratch.path + "/errors";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    deed();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

void print(const char* line) {
    // As a C library does: straight to the descriptor, past stdio's buffer.
    EXPECT_GT(write(STDERR_FILENO, line, std::char_traits<char>::length(line)), 0);
}

TEST(HeldBackErrors, PassesOnWhatItHeldInOrderUnlessDropped) {
    EXPECT_EQ(errorsOf([] {
                  print("before\n");
                  {
                      const HeldBackErrors held;
                      print("held\n");
                      std::fputs("buffered\n", stderr);
                  }
                  print("after\n");
              }),
              "before\nheld\nbuffered\nafter\n");
    EXPECT_EQ(errorsOf([] {
                  HeldBackErrors held;
                  print("dropped\n");
                  held.drop();
                  print("after\n");
              }),
              "after\n");
}

TEST(SoundDevice, WithoutASoundCardOneLineSaysThatTheGamePlaysWithoutSound) {
    // A card that no machine has, through the one back end that names cards.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CARD", "NoSuchCard", 1);
    std::shared_ptr<SoundDevice> speakers;
    const std::string errors = errorsOf([&] { speakers = SoundDevice::openSpeakers(); });
    if (speakers) {
        GTEST_SKIP() << "this machine's sound system ignores the card that it is asked for";
    }
    EXPECT_EQ(errors, "There is no sound device, so the game plays without sound\n");
}

} // namespace
} // namespace qv
