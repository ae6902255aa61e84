/*
 * Picks a language folder, reads its catalogues into one table and looks texts up in it. load
 * leads through deviceLanguage to loadLanguage, which posts one read per file and falls back to
 * the default language when the folder is missing or has no files. filesToLoad_ counts the posted
 * reads, and the last of them calls the callback. translate works on whatever has been merged so
 * far.
 */
#include "app/i18n/I18n.h"

#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "app/i18n/GetTextParser.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/host/Files.h"

#include <algorithm>

namespace qv {

void I18n::load(Callback done) {
    done_ = std::move(done);
    loadLanguage(deviceLanguage());
}

std::string I18n::deviceLanguage() const {
    const std::vector<std::string> preferred = c.device.languages();
    if (preferred.empty()) {
        return c.defaults().defaultLang;
    }
    Console::logInfo("Detected:", preferred.front());
    // The code becomes a path segment, so nothing but letters may pass.
    const std::string code = preferred.front().substr(0, preferred.front().find_first_of("-_.@"));
    const bool letters = !code.empty() && std::ranges::all_of(code, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    });
    return letters ? code : c.defaults().defaultLang;
}

void I18n::loadLanguage(const std::string& language) {
    const Files& files = c.runtime.host.files;
    const std::string& fallback = c.defaults().defaultLang;
    const std::string folder = files.applicationPath(c.defaults().i18nDir + language);
    if (!files.isFolder(folder)) {
        // This comparison ends the recursion: a missing default folder must not lead to the
        // default again.
        if (language == fallback) {
            Console::logError("No folder for the default language:", folder);
        } else {
            loadLanguage(fallback);
        }
        return;
    }
    currentLang = language;
    for (const FolderEntry& entry : files.list(folder)) {
        if (entry.isFolder) {
            continue;
        }
        const std::string path = folder + "/" + entry.name;
        Console::logInfo("Language file loading:", path);
        // The count goes up before the read is posted, and it relies on posted reads running after
        // this loop. A read that ran within it could bring the count to zero while files are still
        // to come.
        ++filesToLoad_;
        c.timers.post(*this, [this, path] {
            readCatalogue(path);
            if (--filesToLoad_ == 0) {
                // The member is emptied before the call, so the callback may itself start another
                // load.
                std::exchange(done_, nullptr)();
            }
        });
    }
    if (filesToLoad_ > 0) {
        return;
    }
    // An empty default folder still counts as loaded, and the texts then show as their keys. The
    // callback runs inside load in this case.
    if (language == fallback) {
        std::exchange(done_, nullptr)();
    } else {
        Console::logError("No MO files in the directory:", folder, "Loading the default lang");
        loadLanguage(fallback);
    }
}

// Failures to open or parse are logged and go no further, because an exception leaving here would
// skip the countdown in loadLanguage. One bad catalogue therefore costs only its own texts.
void I18n::readCatalogue(const std::string& path) {
    try {
        const std::string bytes = c.runtime.host.files.read(path);
        Console::logInfo("Language file loaded.");
        // Merging keeps what is there, so the first catalogue wins a conflict.
        table_.merge(GetTextParser::parse(bytes).translation);
    } catch (const FileError& error) {
        Console::logError("Can't open file.", error.what());
    } catch (const std::runtime_error& error) {
        Console::logError("Can't parse the url stream!", error.what(), path);
    }
}

std::string I18n::translate(std::string_view key,
                            std::initializer_list<std::string> arguments) const {
    // The empty key holds the catalogue's header, which is no text for the player.
    const auto found = key.empty() ? table_.end() : table_.find(key);
    // An entry with an empty translation counts as untranslated and shows its key.
    std::string text(found == table_.end() || found->second.empty() ? key : found->second);
    int index = 0;
    for (const std::string& argument : arguments) {
        const std::string placeholder = '%' + std::to_string(index++);
        // "Level %0 of %1" with 2 and 9 becomes "Level 2 of 9". The search goes on behind the
        // inserted argument, so an argument that contains its own placeholder cannot loop forever.
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + argument.size())) {
            text.replace(at, placeholder.size(), argument);
        }
    }
    return text;
}

} // namespace qv
