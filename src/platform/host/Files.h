#pragma once

#include "platform/core/FileError.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

/// A file read from its start, a piece at a time.
class FileReader {
public:
    virtual ~FileReader() = default;
    /// Fills `into` from where the last piece ended, and returns how much of it was filled: all
    /// of it but at the end of the file. Throws `FileAccessError`.
    virtual std::size_t read(std::span<char> into) = 0;
};

/// The file system. Paths are whole, with "/" between segments; a failure throws `FileError`, and
/// `FileAccessError` where a file's bytes could not be had at all.
class Files {
public:
    virtual ~Files() = default;

    /// The whole path of something installed with the application.
    virtual std::string applicationPath(std::string_view relative) const = 0;
    /// The whole path of something in the application's private storage.
    virtual std::string storagePath(std::string_view relative) const = 0;

    virtual bool exists(const std::string& path) const = 0;
    virtual bool isFolder(const std::string& path) const = 0;
    /// Sorted by name.
    virtual std::vector<FolderEntry> list(const std::string& folder) const = 0;
    /// In bytes, without reading them.
    virtual std::uintmax_t size(const std::string& path) const = 0;
    virtual std::string read(const std::string& path) const = 0;
    /// For a reader that need not hold the whole file at once. Here the file is read whole first.
    virtual std::unique_ptr<FileReader> open(const std::string& path) const {
        class WholeFile final : public FileReader {
        public:
            explicit WholeFile(std::string bytes) : bytes_(std::move(bytes)) {}
            std::size_t read(std::span<char> into) override {
                const std::size_t count = std::min(into.size(), bytes_.size() - at_);
                std::memcpy(into.data(), bytes_.data() + at_, count);
                at_ += count;
                return count;
            }

        private:
            std::string bytes_;
            std::size_t at_ = 0;
        };
        return std::make_unique<WholeFile>(read(path));
    }

    virtual void write(const std::string& path, std::string_view bytes) = 0;
    /// Creates a file that is not there yet, not even as a link, so that it can only be our own.
    virtual void writeNew(const std::string& path, std::string_view bytes) = 0;
    /// Returns once the file's bytes are on the disk.
    virtual void sync(const std::string& path) = 0;
    /// Takes the place of any file at `to`, in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file, or a link but not what it leads to. Nothing there is no failure.
    virtual void remove(const std::string& path) = 0;

    /// Gives the file new bytes so that a failure or a crash at any step leaves the old ones.
    void replace(const std::string& path, std::string_view bytes) {
        const std::string temporary = clearTemporary(path);
        try {
            writeNew(temporary, bytes);
            sync(temporary);
            rename(temporary, path);
        } catch (const FileError&) {
            // A full disk would keep what was begun, down to an empty file.
            removeQuietly(temporary);
            throw;
        }
    }

    /// Keeps an unreadable file under a name that no other file has, and returns that name.
    std::string moveAside(const std::string& path) {
        for (int number = 1;; ++number) {
            std::string aside = path + ".unreadable-" + std::to_string(number);
            if (!exists(aside)) {
                rename(path, aside);
                return aside;
            }
        }
    }

private:
    /// Frees a temporary name beside `path` and returns it. Whatever is there is left from a
    /// crash, or was put there to have us write elsewhere. What cannot be removed, such as a
    /// folder, is left alone, and the next name is tried.
    std::string clearTemporary(const std::string& path) {
        constexpr int MOST_NAMES = 8;
        for (int number = 0;; ++number) {
            std::string temporary = path + ".tmp";
            if (number > 0) {
                temporary += "-" + std::to_string(number);
            }
            try {
                remove(temporary);
                return temporary;
            } catch (const FileError&) {
                if (number + 1 == MOST_NAMES) {
                    throw;
                }
            }
        }
    }

    void removeQuietly(const std::string& path) {
        try {
            remove(path);
        } catch (const FileError&) {
            // The failure that brought us here is the one to report.
        }
    }
};

} // namespace qv
