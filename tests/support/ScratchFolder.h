#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qv {

/// A new folder on the real disk, which goes with all that is in it.
class ScratchFolder final {
public:
    ScratchFolder() : path(std::filesystem::temp_directory_path() / "quorvel-XXXXXX") {
        if (mkdtemp(path.data()) == nullptr) {
            throw std::runtime_error("Cannot make " + path);
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string path;
};

} // namespace qv
