#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <map>
#include <string>
#include <vector>

namespace qv {

class Context;

/// Chooses the resolution of each texture folder, and knows which atlas holds which texture.
class ContentScaledAssetsMap final : public Owner {
public:
    explicit ContentScaledAssetsMap(Context& c) : c(c) {}

    void addDirToQueue(std::string folder);
    /// Reads the atlas descriptions of the queued folders, last queued first. The first folder's
    /// scale is chosen before this returns.
    void startLoading(double layoutScale, Callback done);

    /// The path of the atlas that holds the texture; an unknown name is logged and gives "".
    const std::string& getAtlasNameForTexture(std::string_view texture) const;
    /// An unknown texture is shown as the default one, and so has that one's scale.
    double getAtlasScaleForTexture(std::string_view texture) const;
    double getAtlasScale(std::string_view atlasPath) const;
    /// The atlases whose descriptions have been read.
    const std::vector<std::string>& atlasPaths() const { return atlasPaths_; }

    /// The resolution folder chosen for the latest folder, which is the first queued once the
    /// callback has come; none before.
    const std::string& chosenFolder() const { return chosenFolder_; }
    /// The scale chosen for the latest folder.
    double finalScaleNum = 1;

private:
    void loadNextFolder();
    void startFolder(const std::string& folder);
    void readDescription(const std::string& atlasPath);

    Context& c;
    std::vector<std::string> pathsToCheck_;
    double layoutScale_ = 1;
    Callback completeCallback_;
    int loadersNum_ = 0;
    std::string chosenFolder_;
    std::map<std::string, std::string, std::less<>> mapAssetToAtlasName_;
    std::map<std::string, double, std::less<>> atlasScales_;
    std::vector<std::string> atlasPaths_;
};

} // namespace qv
