/*
 * Reads, lists and writes files through the C library, POSIX calls and std::filesystem, and turns
 * their failures into exceptions. The two path methods place relative names under the
 * application's or the storage folder; the other methods take paths as they are given. Failing to
 * read or measure a file throws FileAccessError, while listing, writing, syncing, renaming and
 * removing throw FileError. Writing does not sync, so a caller that needs the bytes on the disk
 * before it goes on, for instance before a rename, has to call sync in between.
 */
#include "platform/desktop/DiskFiles.h"

#include "platform/core/FileError.h"
#include "platform/desktop/Handle.h"

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace qv {
namespace {

namespace fs = std::filesystem;
using OpenFile = Handle<std::FILE, std::fclose>;

// A path that nothing can be created under. Without a preference folder the game still runs, and
// each save reports its failure.
constexpr const char* NO_FOLDER = "/dev/null";

// To be called straight after the call that failed, since another library call in between may
// overwrite errno. The same holds for failToReach.
[[noreturn]] void failWithErrno(const std::string& path) {
    throw FileError(path, std::strerror(errno));
}

[[noreturn]] void failToReach(const std::string& path) {
    throw FileAccessError(path, std::strerror(errno));
}

OpenFile openFile(const std::string& path, const char* mode) {
    OpenFile file(std::fopen(path.c_str(), mode));
    if (!file) {
        failWithErrno(path);
    }
    return file;
}

void makeParentFolder(const std::string& path) {
    // If the folder cannot be made, opening the file says why.
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
}

/// Takes short writes and interruptions in its stride.
bool writeAll(int descriptor, std::string_view bytes) {
    // Of 10 bytes, a write that takes 4 leaves 6 for the next turn. An interrupted write returns
    // -1, which counts as 0 below, so the same bytes are tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

DiskFiles DiskFiles::installed(const std::string& maker, const std::string& application) {
    const Handle<char, SDL_free> base(SDL_GetBasePath());
    const Handle<char, SDL_free> preferences(SDL_GetPrefPath(maker.c_str(), application.c_str()));
    // SDL returns null when it cannot name a folder. The texts are copied into strings before the
    // two handles free them.
    return {base ? base.get() : ".", preferences ? preferences.get() : NO_FOLDER};
}

DiskFiles::DiskFiles(std::string applicationFolder, std::string storageFolder)
    : applicationFolder_(std::move(applicationFolder)), storageFolder_(std::move(storageFolder)) {
    // A write beyond the limit of a file's size would end the process, with the run unsaved and
    // the temporary file left behind. Ignored, the signal leaves the write failing as on a full
    // disk.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string DiskFiles::applicationPath(std::string_view relative) const {
    // Dropping the leading slash matters, because joining an absolute path would replace the
    // folder: "/a/b" under "/game" gives "/game/a/b", not "/a/b".
    return fs::path(applicationFolder_) / fs::path(relative).relative_path();
}

std::string DiskFiles::storagePath(std::string_view relative) const {
    return fs::path(storageFolder_) / fs::path(relative).relative_path();
}

bool DiskFiles::exists(const std::string& path) const {
    // A path that cannot be examined counts as absent instead of throwing.
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool DiskFiles::isFolder(const std::string& path) const {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::vector<FolderEntry> DiskFiles::list(const std::string& folder) const {
    std::vector<FolderEntry> entries;
    try {
        // Both stepping through the folder and asking for an entry's type may throw, so the one
        // handler covers them.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            entries.push_back({entry.path().filename(), entry.is_directory()});
        }
    } catch (const fs::filesystem_error& error) {
        throw FileError(folder, error.code().message());
    }
    // The system returns entries in no particular order; sorting makes the listing repeatable.
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

std::uintmax_t DiskFiles::size(const std::string& path) const {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error) {
        throw FileAccessError(path, error.message());
    }
    return bytes;
}

std::string DiskFiles::read(const std::string& path) const {
    const OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        failToReach(path);
    }
    // The length is measured once, after opening. A file that yields less than that throws, and an
    // empty file gives an empty string.
    std::string bytes(size(path), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        throw FileAccessError(path, "could not be read to its end");
    }
    return bytes;
}

std::unique_ptr<FileReader> DiskFiles::open(const std::string& path) const {
    class OnDisk final : public FileReader {
    public:
        OnDisk(OpenFile file, std::string path) : file_(std::move(file)), path_(std::move(path)) {
            // Has to come before any other use of the stream.
            std::setvbuf(file_.get(), nullptr, _IONBF, 0);
        }
        std::size_t read(std::span<char> into) override {
            const std::size_t count = std::fread(into.data(), 1, into.size(), file_.get());
            // A short count without an error is the end of the file, so the caller sees it as
            // fewer bytes than it asked for, or 0.
            if (count < into.size() && std::ferror(file_.get()) != 0) {
                throw FileAccessError(path_, "could not be read to its end");
            }
            return count;
        }

    private:
        OpenFile file_;
        std::string path_;
    };
    OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        failToReach(path);
    }
    return std::make_unique<OnDisk>(std::move(file), path);
}

void DiskFiles::write(const std::string& path, std::string_view bytes) {
    makeParentFolder(path);
    OpenFile file = openFile(path, "wb");
    // With a size of 0, fwrite returns 0 even though nothing failed, so empty content skips it. On
    // failure the handle still closes the file; otherwise it is released below, as a stream must
    // not be closed twice, even when fclose reports an error.
    const bool written =
        bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    // A full disk may show only when closing writes the last buffer.
    if (!written || std::fclose(file.release()) != 0) {
        failWithErrno(path);
    }
}

// Creates the file or fails: O_EXCL refuses a path that exists, be it only a symbolic link, so
// existing content is never overwritten.
void DiskFiles::writeNew(const std::string& path, std::string_view bytes) {
    makeParentFolder(path);
    constexpr mode_t READ_AND_WRITE = 0666;
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, READ_AND_WRITE);
    if (descriptor < 0) {
        failWithErrno(path);
    }
    const bool written = writeAll(descriptor, bytes);
    // Closing may change errno, so the reason for a failed write is kept first. The descriptor is
    // closed in either case.
    const int writeError = errno;
    if (::close(descriptor) != 0 || !written) {
        throw FileError(path, std::strerror(written ? errno : writeError));
    }
}

void DiskFiles::sync(const std::string& path) {
    // Opening for reading leaves the content alone, and fsync covers the file's data whichever
    // descriptor wrote it.
    const OpenFile file = openFile(path, "rb");
    if (fsync(fileno(file.get())) != 0) {
        failWithErrno(path);
    }
}

void DiskFiles::rename(const std::string& from, const std::string& to) {
    // An existing file at the target is replaced in one step, so others see either the old file or
    // the new one. Both paths must lie on the same file system.
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        failWithErrno(to);
    }
}

void DiskFiles::remove(const std::string& path) {
    // A file that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        failWithErrno(path);
    }
}

} // namespace qv
