#pragma once

#include "platform/host/Files.h"

namespace qv {

/// The real file system.
class DiskFiles final : public Files {
public:
    /// The executable's folder, and the user's preference folder for this maker and application.
    static DiskFiles installed(const std::string& maker, const std::string& application);

    DiskFiles(std::string applicationFolder, std::string storageFolder);

    std::string applicationPath(std::string_view relative) const override;
    std::string storagePath(std::string_view relative) const override;

    bool exists(const std::string& path) const override;
    bool isFolder(const std::string& path) const override;
    std::vector<FolderEntry> list(const std::string& folder) const override;
    std::uintmax_t size(const std::string& path) const override;
    std::string read(const std::string& path) const override;
    /// Reads straight from the disk, with no buffer but the caller's.
    std::unique_ptr<FileReader> open(const std::string& path) const override;

    void write(const std::string& path, std::string_view bytes) override;
    void writeNew(const std::string& path, std::string_view bytes) override;
    void sync(const std::string& path) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& path) override;

private:
    std::string applicationFolder_;
    std::string storageFolder_;
};

} // namespace qv
