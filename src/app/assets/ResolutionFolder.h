#pragma once

#include <string>
#include <vector>

namespace qv {

class Files;

/// A folder of pictures at one resolution; its name ends in the scale times 100, in three digits.
struct ResolutionFolder {
    /// Those inside a folder of the application, by rising scale. A missing folder, a misnamed
    /// subfolder and the lack of any are logged.
    static std::vector<ResolutionFolder> listIn(const Files& files, const std::string& folder);

    std::string path;
    double scale = 1;
};

} // namespace qv
