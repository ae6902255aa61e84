/*
 * Saves the model as one enciphered JSON file and loads it again, taking care not to overwrite a
 * file that could not be read. Loading leaves flags that later saves obey: fileOutOfReach_ stops
 * them, while unreadableFileInPlace_ makes them move the old file away first. saveData() gathers
 * three records, seals them, checks the size and only then touches the disk, so an earlier failure
 * leaves the previous save as it was.
 */
#include "progress/save/SaveManager.h"

#include "app/Console.h"
#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/core/JsonWriter.h"
#include "platform/host/Files.h"
#include "progress/MainModel.h"
#include "progress/save/SaveReader.h"

namespace qv {

namespace {

/// Returns whether the record's text was sound.
bool putSaveRecord(JsonWriter& root, const std::string& name, const std::string& text) {
    try {
        root.parsed(name, text);
        return true;
    } catch (const std::exception& error) {
        Console::logError("Corrupted json string got at " + name + ".serializeToJson(). Details:",
                          error.what());
        return false;
    }
}

} // namespace

// path_ is worked out through files_, so files_ must be declared before it in the class.
SaveManager::SaveManager(Context& context, MainModel& model)
    : model_(model), files_(context.runtime.host.files),
      cipher_(context.runtime.host.cipher, context.device), path_(files_.storagePath(FILE_NAME)) {}

void SaveManager::saveData() {
    if (!mayWrite()) {
        return;
    }
    JsonWriter root;
    bool sound = putSaveRecord(root, "player", model_.player.serializeToJson());
    // Unlike &&, &= still evaluates the right side, so each corrupt record is logged and not just
    // the first.
    sound &= putSaveRecord(root, "settings", model_.settings.serializeToJson());
    sound &= putSaveRecord(root, "store", model_.store.serializeToJson());
    if (!sound) {
        Console::logError("Save procedure interrupted due to an error in obtaining JSON");
        return;
    }
    const std::string file = cipher_.seal(root.str());
    // readFile() refuses anything above the same limit, so writing such a file would replace a
    // readable save with an unreadable one.
    if (file.size() > MOST_BYTES) {
        Console::logError(
            "The save is too large to be read again, so it is not written:", file.size(), "bytes");
        return;
    }
    Console::logInfo("Saving gamestate...");
    Console::logInfo("Plik: " + path_);
    try {
        // Must come before replace(), which would otherwise destroy the file to be kept. If the
        // move throws, replace() is not reached and the flag stays set for the next attempt.
        moveUnreadableFileAside();
        files_.replace(path_, file);
    } catch (const std::runtime_error& error) {
        Console::logError("Couldn't save the game:", error.what());
    }
}

SaveReader SaveManager::loadData() {
    Console::logInfo("Plik: " + path_);
    model_.appEverLaunched = false;
    if (!files_.exists(path_)) {
        return {};
    }
    try {
        SaveReader data = readFile();
        model_.appEverLaunched = true;
        return data;
    } catch (const FileAccessError& error) {
        // The file may be perfectly good, so it is not moved, and mayWrite() refuses saves from
        // here on. This handler has to precede the one for std::exception, which leads to the file
        // being set aside.
        fileOutOfReach_ = true;
        Console::logError("Couldn't read the save file; it is left as it is and not saved over:",
                          error.what());
        return {};
    } catch (const std::exception& error) {
        // Memory may run out on a file that is sound as JSON but far beyond any save.
        Console::logError("Couldn't load JSON object from file due to error: " +
                          std::string(error.what()));
    }
    setDamagedFileAside();
    return {};
}

void SaveManager::setDamagedFileAside() {
    model_.appEverLaunched = false;
    // Raised before the move is tried, so that a failed move is repeated by the next save.
    unreadableFileInPlace_ = true;
    try {
        moveUnreadableFileAside();
    } catch (const FileError& error) {
        Console::logError("Couldn't move the unreadable save file aside:", error.what());
    }
}

SaveReader SaveManager::readFile() const {
    // The size is checked before reading, so an oversized file is never taken into memory. Exactly
    // MOST_BYTES is allowed, as in saveData().
    if (const std::uintmax_t size = files_.size(path_); size > MOST_BYTES) {
        throw FileError(path_, "holds " + std::to_string(size) + " bytes, more than any save");
    }
    const std::string text = cipher_.open(files_.read(path_));
    try {
        // Text that parses to something other than an object falls through to the same error as
        // text that does not parse.
        if (SaveReader data(Json::parse(text, path_)); data.isObject()) {
            return data;
        }
    } catch (const FileError&) {
        // The parser's message would quote deciphered noise.
    }
    throw FileError(path_, "holds no JSON object under this device's key");
}

bool SaveManager::mayWrite() {
    // Saving a partly loaded model would replace the player's stored progress with whatever had
    // been read so far.
    if (!modelComplete_) {
        Console::logError("The game is not saved, for its model did not finish loading");
        return false;
    }
    if (fileOutOfReach_) {
        Console::logInfo("Not saving over", path_, "which could not be read at the start");
        return false;
    }
    return true;
}

void SaveManager::moveUnreadableFileAside() {
    if (!unreadableFileInPlace_) {
        return;
    }
    if (files_.exists(path_)) {
        Console::logError("The unreadable save file is kept as", files_.moveAside(path_));
    }
    // Reached when the move succeeded or no file was there; either way nothing is left to protect.
    unreadableFileInPlace_ = false;
}

} // namespace qv
