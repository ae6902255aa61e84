/*
 * Finds the subfolders whose names end in a three-digit percentage and returns them sorted by
 * scale, so that callers can choose by position. Problems are logged and not thrown, so a caller
 * has to expect an empty list.
 */
#include "app/assets/ResolutionFolder.h"

#include "app/Console.h"
#include "platform/host/Files.h"

#include <algorithm>
#include <charconv>

namespace qv {
namespace {

constexpr std::size_t SCALE_DIGITS = 3;
constexpr const char* FOLDER_ERROR = "Error while processing a scaled assets path:";

/// 0 for a name that does not end in a scale.
double scaleOfName(const std::string& name) {
    const char* end = name.data() + name.size();
    unsigned percent = 0;
    // The length test keeps the pointer inside the name, and reaching `end` proves that all three
    // characters are digits. "hd050" gives 0.5, while "hd5x0" stops at the x and gives 0. A name
    // ending in "000" also gives 0 and is treated as misnamed.
    const bool named =
        name.size() >= SCALE_DIGITS && std::from_chars(end - SCALE_DIGITS, end, percent).ptr == end;
    return named ? percent / 100.0 : 0;
}

} // namespace

std::vector<ResolutionFolder> ResolutionFolder::listIn(const Files& files,
                                                       const std::string& folder) {
    const std::string whole = files.applicationPath(folder);
    if (!files.isFolder(whole)) {
        Console::logError(FOLDER_ERROR, folder,
                          files.exists(whole) ? "It's not a directory!" : "It doesn't exists");
        return {};
    }
    std::vector<ResolutionFolder> found;
    for (const FolderEntry& entry : files.list(whole)) {
        const ResolutionFolder candidate{folder + "/" + entry.name, scaleOfName(entry.name)};
        // Plain files are passed over silently; only a folder without a scale is logged.
        if (entry.isFolder && candidate.scale > 0) {
            found.push_back(candidate);
        } else if (entry.isFolder) {
            Console::logError(FOLDER_ERROR, candidate.path, "Its name gives no scale!");
        }
    }
    if (found.empty()) {
        Console::logError(FOLDER_ERROR, folder, "It holds no resolution!");
    }
    // Folders of equal scale keep the order in which they were listed.
    std::ranges::stable_sort(found, {}, &ResolutionFolder::scale);
    return found;
}

} // namespace qv
