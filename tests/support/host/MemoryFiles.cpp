/*
 * Layers files in memory over the application folder on disk, and keeps private storage in memory
 * alone. A lookup tries memory first, then the disk unless the path is hidden; changes touch only
 * memory. Keys are normalised paths, so each access to the map must normalise its path too. Reads,
 * writes, syncs and renames first pass through one check that can make them fail for a test.
 */
#include "support/host/MemoryFiles.h"

#include "platform/core/FileError.h"
#include "support/Folders.h"

#include <algorithm>
#include <filesystem>

namespace qv {
namespace {

// No real folder can have this path.
constexpr const char* STORAGE_FOLDER = "/dev/null/storage";

/// One spelling for each file, as the disk has.
std::string normalPath(const std::string& path) {
    return std::filesystem::path(path).lexically_normal();
}

// The closing slash makes prefix tests stop at whole names: "media/a/" is no prefix of
// "media/ab/".
std::string withSlash(const std::string& path) {
    return normalPath(path + "/");
}

} // namespace

MemoryFiles::MemoryFiles() : disk_(buildFolder(), STORAGE_FOLDER) {}

void MemoryFiles::overlay(std::string_view relative, std::string bytes) {
    memory_[normalPath(applicationPath(relative))] = std::move(bytes);
}

// Only the disk is masked, because memory is searched without asking `isHidden`.
void MemoryFiles::hide(std::string_view relative) {
    hidden_.push_back(withSlash(applicationPath(relative)));
}

void MemoryFiles::store(std::string_view relative, std::string bytes) {
    memory_[normalPath(storagePath(relative))] = std::move(bytes);
}

std::string MemoryFiles::stored(std::string_view relative) const {
    return inMemory(storagePath(relative));
}

void MemoryFiles::clearStorage() {
    const std::string storage = storagePath("");
    std::erase_if(memory_, [&](const auto& file) { return file.first.starts_with(storage); });
}

std::string MemoryFiles::applicationPath(std::string_view relative) const {
    return disk_.applicationPath(relative);
}

std::string MemoryFiles::storagePath(std::string_view relative) const {
    return disk_.storagePath(relative);
}

bool MemoryFiles::exists(const std::string& path) const {
    return memory_.contains(normalPath(path)) || isFolder(path) ||
           (!isHidden(path) && disk_.exists(path));
}

bool MemoryFiles::isFolder(const std::string& path) const {
    const std::string prefix = withSlash(path);
    // Keys are sorted, so if any file lies under the prefix, the first key not below it is one.
    // Storage counts as a folder even when empty.
    const auto inside = memory_.lower_bound(prefix);
    return prefix == withSlash(STORAGE_FOLDER) ||
           (inside != memory_.end() && inside->first.starts_with(prefix)) ||
           (!isHidden(path) && disk_.isFolder(path));
}

std::vector<FolderEntry> MemoryFiles::list(const std::string& folder) const {
    if (!isFolder(folder)) {
        throw FileError(folder, "No such folder");
    }
    const std::string prefix = withSlash(folder);
    std::set<std::string> names;
    if (disk_.isFolder(folder)) {
        for (const FolderEntry& entry : disk_.list(folder)) {
            names.insert(entry.name);
        }
    }
    for (const auto& [path, bytes] : memory_) {
        if (path.starts_with(prefix)) {
            // Keeps just the next part of the path: under "a/", the file "a/b/c.txt" gives "b".
            // For a file directly inside, `find` returns `npos`, and `substr` takes the rest.
            names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
        }
    }
    std::vector<FolderEntry> entries;
    for (const std::string& name : names) {
        // Drops the disk's hidden names, unless an overlay brings them back.
        if (exists(prefix + name)) {
            entries.push_back({name, isFolder(prefix + name)});
        }
    }
    return entries;
}

std::uintmax_t MemoryFiles::size(const std::string& path) const {
    // Asking for a size counts as reading, so it fails along with `Step::Read`.
    attempt(Step::Read, path);
    const bool onDisk = !memory_.contains(normalPath(path)) && !isHidden(path);
    return onDisk ? disk_.size(path) : inMemory(path).size();
}

std::string MemoryFiles::read(const std::string& path) const {
    attempt(Step::Read, path);
    const bool onDisk = !memory_.contains(normalPath(path)) && !isHidden(path);
    return onDisk ? disk_.read(path) : inMemory(path);
}

void MemoryFiles::write(const std::string& path, std::string_view bytes) {
    ++writes;
    std::string& file = memory_[normalPath(path)];
    // Half goes in before the step that may throw: a failed write of 5 bytes leaves the first 2,
    // and the old contents are gone.
    file = bytes.substr(0, bytes.size() / 2);
    attempt(Step::Write, path);
    file = bytes;
}

void MemoryFiles::writeNew(const std::string& path, std::string_view bytes) {
    // Looks in memory only; a file that exists just on disk does not stop the write.
    if (memory_.contains(normalPath(path))) {
        throw FileError(path, "File exists");
    }
    write(path, bytes);
}

void MemoryFiles::sync(const std::string& path) {
    attempt(Step::Sync, path);
    // Called for its exception: syncing a file that memory lacks fails.
    inMemory(path);
}

void MemoryFiles::rename(const std::string& from, const std::string& to) {
    attempt(Step::Rename, to);
    // Taken out before anything changes, so a missing source leaves the target as it was.
    std::string bytes = inMemory(from);
    memory_.erase(normalPath(from));
    memory_[normalPath(to)] = std::move(bytes);
}

void MemoryFiles::remove(const std::string& path) {
    // A missing file is no error, and a disk file that was covered shows again.
    memory_.erase(normalPath(path));
}

bool MemoryFiles::isHidden(const std::string& path) const {
    return std::ranges::any_of(
        hidden_, [&](const std::string& prefix) { return withSlash(path).starts_with(prefix); });
}

const std::string& MemoryFiles::inMemory(const std::string& path) const {
    const auto found = memory_.find(normalPath(path));
    if (found == memory_.end()) {
        throw FileAccessError(path, "No such file or directory");
    }
    return found->second;
}

void MemoryFiles::attempt(Step step, const std::string& path) const {
    // Paths outside private storage never fail here, whatever `failing` holds.
    if (failing.contains(step) && path.starts_with(STORAGE_FOLDER)) {
        throw FileAccessError(path, "Input/output error");
    }
}

} // namespace qv
