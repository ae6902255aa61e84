#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

/// The file system. Paths are whole, with "/" between segments; a failure throws `FileError`.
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
    virtual std::string read(const std::string& path) const = 0;

    virtual void write(const std::string& path, std::string_view bytes) = 0;
    /// Returns once the file's bytes are on the disk.
    virtual void sync(const std::string& path) = 0;
    /// Takes the place of any file at `to`, in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;

    /// Gives the file new bytes so that a failure or a crash at any step leaves the old ones.
    void replace(const std::string& path, std::string_view bytes) {
        const std::string temporary = path + ".tmp";
        write(temporary, bytes);
        sync(temporary);
        rename(temporary, path);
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
};

} // namespace qv
