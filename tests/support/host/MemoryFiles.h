#pragma once

#include "platform/desktop/DiskFiles.h"

#include <map>
#include <set>

namespace qv {

/// The real application folder under a layer of fixtures, and private storage in memory. Nothing is
/// ever written to the disk.
class MemoryFiles final : public Files {
public:
    enum class Step { Read, Write, Sync, Rename };

    MemoryFiles();

    /// Adds a file to the application folder, or covers one that is there.
    void overlay(std::string_view relative, std::string bytes);
    /// Takes a file or a whole folder out of the application folder; overlays in it still show.
    void hide(std::string_view relative);

    /// Puts a file into private storage.
    void store(std::string_view relative, std::string bytes);
    /// Throws `FileError` for a file that private storage lacks.
    std::string stored(std::string_view relative) const;
    void clearStorage();

    /// The steps that fail in private storage. A failed write leaves half of its bytes behind.
    std::set<Step> failing;
    /// How many writes have been tried.
    int writes = 0;

    std::string applicationPath(std::string_view relative) const override;
    std::string storagePath(std::string_view relative) const override;
    bool exists(const std::string& path) const override;
    bool isFolder(const std::string& path) const override;
    std::vector<FolderEntry> list(const std::string& folder) const override;
    std::uintmax_t size(const std::string& path) const override;
    std::string read(const std::string& path) const override;
    void write(const std::string& path, std::string_view bytes) override;
    void writeNew(const std::string& path, std::string_view bytes) override;
    void sync(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    bool isHidden(const std::string& path) const;
    const std::string& inMemory(const std::string& path) const;
    void attempt(Step step, const std::string& path) const;

    DiskFiles disk_;
    std::map<std::string, std::string> memory_;
    std::vector<std::string> hidden_;
};

} // namespace qv
