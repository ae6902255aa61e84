// Whatever a save holds, the whole game starts on it and gets into a run. This is thousands of
// times slower than the model alone, but it is the windows and the run that use the values.

#include "JsonMutator.h"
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

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return qv::mutateJson(data, size, room, seed);
}
