// Any bytes, as a save file and as the text inside one, load into a model that saves a file which
// loads again, unchanged and without complaint.

#include "JsonMutator.h"
#include "progress/MainModel.h"
#include "support/GameRig.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qv {
namespace {

void loadAndSave(GameRig& game) {
    // The scene points into the model that it started with, so that one is only set aside.
    std::unique_ptr<MainModel>& model = game.c().mainModel;
    auto original = std::exchange(model, std::make_unique<MainModel>(game.c()));
    model->init();
    model->saveManager.saveData();
    model = std::move(original);
}

/// Whether the save has been shown to read back unchanged. What a save reads back as depends on its
/// text alone, and most inputs save as one that was seen before: all that the cipher turns into
/// noise save as a new player's, and so do many texts that differ only in what the game ignores.
/// The table of digests is made once and forgets at random, since memory that grew with the
/// inputs would have libFuzzer search the heap for a leak after each.
bool isProven(const std::string& save) {
    constexpr std::size_t REMEMBERED = 1 << 16;
    static std::vector<std::size_t> proven(REMEMBERED);
    const std::size_t digest = std::hash<std::string>()(save);
    return std::exchange(proven[digest % REMEMBERED], digest) == digest;
}

void checkStoredFile(GameRig& game) {
    loadAndSave(game);
    const std::string first = game.savedJson();
    game.errors().clear();
    if (!isProven(first)) {
        loadAndSave(game);
        if (!game.errors().empty() || game.savedJson() != first) {
            throw std::logic_error("The game does not read back what it saved: " + first);
        }
    }
    game.host.files.clearStorage();
}

} // namespace
} // namespace qv

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static qv::GameRig game;
    [[maybe_unused]] static const bool booted = (game.boot(), true);

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    game.host.files.store(qv::SaveManager::FILE_NAME, bytes);
    qv::checkStoredFile(game);
    game.setSave(bytes);
    qv::checkStoredFile(game);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    return qv::mutateJson(data, size, room, seed);
}
