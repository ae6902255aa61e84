#pragma once

#include "progress/save/SaveCipher.h"

#include <string>

namespace qv {

class Context;
class Files;
class MainModel;
class SaveReader;

/// Reads the save file at start and replaces it, whole, at every save point.
class SaveManager final {
public:
    static constexpr const char* FILE_NAME = "quorveldb.dat";

    SaveManager(Context& context, MainModel& model);

    /// A failure is logged and leaves the previous file as it was.
    void saveData();
    /// Sets the model's `appEverLaunched`. Without a readable file the reader holds nothing, and
    /// an unreadable one is moved aside first.
    SaveReader loadData();

private:
    SaveReader readFile() const;
    void moveUnreadableFileAside();

    MainModel& model_;
    Files& files_;
    SaveCipher cipher_;
    std::string path_;
    // While an unreadable file could not be moved aside, saving would destroy it.
    bool unreadableFileInPlace_ = false;
};

} // namespace qv
