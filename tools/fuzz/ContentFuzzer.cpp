// Whatever a content file holds, the game reads it or names the file and the key that it cannot
// use, and does not fail in any other way. An input is the file's name on a line of its own, then
// the text that stands in for it; seeds/content is made of the shipped files by ./dev fuzz.

#include "JsonMutator.h"
#include "support/GameRig.h"

#include "platform/core/FileError.h"
#include "platform/core/Owner.h"
#include "platform/core/UncaughtErrors.h"

#include <cstdint>
#include <string_view>

namespace qv {
namespace {

constexpr Millis MOST_LOADING_TIME = 500;

/// Plays the start-up one turn at a time, only until the content is in or has stopped it: what
/// comes after reads the content through its readers, which is the business of other tests.
void loadContent(GameRig& game) {
    game.launch();
    Runtime& runtime = game.driver().runtime();
    game.driver().tolerateErrors = true;
    const Owner watcher;
    std::exception_ptr escaped;
    runtime.errors.listen(
        UncaughtErrors::UNCAUGHT_ERROR, watcher,
        [&escaped](const std::exception_ptr& error) { escaped = escaped ? escaped : error; });
    const Millis end = game.host.clock.millis() + MOST_LOADING_TIME;
    while (!(game.app().context() && game.c().i18n) && runtime.timers.nextDeadline() &&
           game.host.clock.millis() < end) {
        game.host.clock.advance(1);
        runtime.timers.fireDue();
    }
    if (escaped) {
        std::rethrow_exception(escaped);
    }
}

} // namespace
} // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view name = input.substr(0, lineEnd);
    if (lineEnd == std::string_view::npos || name.empty() ||
        name.find_first_of("/\\") != std::string_view::npos) {
        return -1;
    }
    qv::GameRig game;
    game.host.files.overlay("content/" + std::string(name), std::string(input.substr(lineEnd + 1)));
    try {
        qv::loadContent(game);
    } catch (const qv::FileError&) {
        // Content that a reader cannot use stops the start-up, and says why. Any other error that
        // escapes is a finding.
    }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t text = input.find('\n') + 1;
    if (text == 0 || text >= room) {
        return size;
    }
    return text + qv::mutateJson(data + text, size - text, room - text, seed);
}
