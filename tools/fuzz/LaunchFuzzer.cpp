// Whatever a save holds, the whole game starts on it and gets into a run. This is thousands of
// times slower than the model alone, but it is the windows and the run that use the values.

#include "support/GameRig.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr qv::Millis PLAY_TIME = 300;
    qv::GameRig game;
    game.boot({reinterpret_cast<const char*>(data), size});
    game.startRun();
    game.advance(PLAY_TIME);
    game.driver().runtime().exit();
    return 0;
}
