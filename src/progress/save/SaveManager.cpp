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

SaveManager::SaveManager(Context& context, MainModel& model)
    : model_(model), files_(context.runtime.host.files),
      cipher_(context.runtime.host.cipher, context.device), path_(files_.storagePath(FILE_NAME)) {}

void SaveManager::saveData() {
    JsonWriter root;
    bool sound = putSaveRecord(root, "player", model_.player.serializeToJson());
    sound &= putSaveRecord(root, "settings", model_.settings.serializeToJson());
    sound &= putSaveRecord(root, "store", model_.store.serializeToJson());
    if (!sound) {
        Console::logError("Save procedure interrupted due to an error in obtaining JSON");
        return;
    }
    Console::logInfo("Saving gamestate...");
    Console::logInfo("Plik: " + path_);
    try {
        moveUnreadableFileAside();
        files_.replace(path_, cipher_.seal(root.str()));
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
    } catch (const std::runtime_error& error) {
        Console::logError("Couldn't load JSON object from file due to error: " +
                          std::string(error.what()));
    }
    unreadableFileInPlace_ = true;
    try {
        moveUnreadableFileAside();
    } catch (const FileError& error) {
        Console::logError("Couldn't move the unreadable save file aside:", error.what());
    }
    return {};
}

SaveReader SaveManager::readFile() const {
    const std::string text = cipher_.open(files_.read(path_));
    try {
        if (SaveReader data(Json::parse(text, path_)); data.isObject()) {
            return data;
        }
    } catch (const FileError&) {
        // The parser's message would quote deciphered noise.
    }
    throw FileError(path_, "holds no JSON object under this device's key");
}

void SaveManager::moveUnreadableFileAside() {
    if (!unreadableFileInPlace_) {
        return;
    }
    if (files_.exists(path_)) {
        Console::logError("The unreadable save file is kept as", files_.moveAside(path_));
    }
    unreadableFileInPlace_ = false;
}

} // namespace qv
