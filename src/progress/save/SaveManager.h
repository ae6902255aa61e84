#pragma once

#include "progress/save/SaveCipher.h"

#include <cstdint>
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
    /// Thousands of times the largest save that play leads to. A larger file is set aside unread,
    /// and no larger one is written.
    static constexpr std::uintmax_t MOST_BYTES = 16 * 1024 * 1024;

    SaveManager(Context& context, MainModel& model);

    /// A failure is logged and leaves the previous file as it was. Nothing is saved before the
    /// model has read what it loaded, nor over a file that could not be read at all.
    void saveData();
    /// Sets the model's `appEverLaunched`. Without a sound file the reader holds nothing, and a
    /// damaged one is moved aside first; one that could not be read is left where it is.
    SaveReader loadData();
    /// The model holds what was loaded, or a new player's values, so it may be saved from now on.
    void modelComplete() { modelComplete_ = true; }
    /// For a file whose JSON the model could not take in: the file counts as damaged, as one that
    /// does not parse, and is moved aside. Clears the model's `appEverLaunched`.
    void setDamagedFileAside();

private:
    SaveReader readFile() const;
    bool mayWrite();
    void moveUnreadableFileAside();

    MainModel& model_;
    Files& files_;
    SaveCipher cipher_;
    std::string path_;
    // While an unreadable file could not be moved aside, saving would destroy it.
    bool unreadableFileInPlace_ = false;
    // The player's progress may well be in a file that this start could not read.
    bool fileOutOfReach_ = false;
    bool modelComplete_ = false;
};

} // namespace qv
