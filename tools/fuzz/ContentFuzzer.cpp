// Whatever a content file holds, the game reads it or names the file and the key that it cannot
// use, and does not fail in any other way. An input is the file's name on a line of its own, then
// the text that stands in for it; seeds/content is made of the shipped files by ./dev fuzz.

#include "JsonMutator.h"
#include "support/GameRig.h"

#include "app/content/Content.h"
#include "app/content/ContentEnums.h"
#include "platform/core/FileError.h"

#include <cstdint>
#include <string_view>

namespace qv {
namespace {

constexpr std::string_view CONTENT_FOLDER = "content/";

/// A game that has started, whose content folder then holds only the atlas names, which every
/// other file waits for. The readers do not look at each other's files, so that each input can be
/// read by the start-up's own readers, afresh, without the other files: reading them all took
/// about ten times as long as most inputs.
class StartedGame {
public:
    StartedGame() {
        game_.boot();
        atlasNames_ = files().read(files().applicationPath(ContentEnums::ATLAS_NAMES_JSON));
        files().hide(CONTENT_FOLDER);
        files().overlay(ContentEnums::ATLAS_NAMES_JSON, atlasNames_);
    }

    /// Reads the content folder with the file at `path` in it, as the start-up does, up to where
    /// the readers are done.
    void read(const std::string& path, std::string text) {
        files().overlay(path, std::move(text));
        try {
            Content content(game_.c(), [] {});
            content.init();
            game_.driver().settle();
        } catch (const FileError&) {
            // Content that a reader cannot use stops the start-up, and says why. Any other error
            // that escapes is a finding.
        }
        // An empty file costs nothing to refuse.
        files().overlay(path, path == ContentEnums::ATLAS_NAMES_JSON ? atlasNames_ : "");
        game_.errors().clear();
        game_.driver().errors.clear();
    }

private:
    MemoryFiles& files() { return game_.host.files; }

    GameRig game_;
    std::string atlasNames_;
};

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
    static qv::StartedGame game;
    game.read(std::string(qv::CONTENT_FOLDER) + std::string(name),
              std::string(input.substr(lineEnd + 1)));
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
