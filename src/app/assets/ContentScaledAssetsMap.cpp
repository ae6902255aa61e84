/*
 * Works through the queued texture folders one at a time, picks a resolution in each and reads its
 * atlas descriptions, to learn which atlas holds a texture and at what scale. Control circles
 * between the methods: a folder posts one read for each atlas and counts it in `loadersNum_`, and
 * a finished read counts down and asks for the next folder. That folder starts only at a count of
 * zero, and with the queue empty as well the completion callback runs.
 */
#include "app/assets/ContentScaledAssetsMap.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/assets/ResolutionFolder.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/host/Files.h"

namespace qv {
namespace {

/// The largest scale below the layout's, or else the smallest. Of several resolutions the largest
/// is never taken.
const ResolutionFolder& chooseResolution(const std::vector<ResolutionFolder>& rising,
                                         double layoutScale) {
    // Needs a list that is not empty and is sorted by rising scale. With 0.25, 0.5 and 1, a layout
    // scale of 0.6 moves on to 0.5, and 0.3 stays at 0.25. A layout scale of 2 also ends at 0.5,
    // because the first condition stops one short of the last entry. A single folder is taken as
    // it is.
    std::size_t chosen = 0;
    while (chosen + 2 < rising.size() && rising[chosen + 1].scale < layoutScale) {
        ++chosen;
    }
    return rising[chosen];
}

} // namespace

void ContentScaledAssetsMap::addDirToQueue(std::string folder) {
    pathsToCheck_.push_back(std::move(folder));
}

void ContentScaledAssetsMap::startLoading(double layoutScale, Callback done) {
    layoutScale_ = layoutScale;
    completeCallback_ = std::move(done);
    loadNextFolder();
}

const std::string& ContentScaledAssetsMap::getAtlasNameForTexture(std::string_view texture) const {
    static const std::string NO_ATLAS;
    const auto found = mapAssetToAtlasName_.find(texture);
    if (found == mapAssetToAtlasName_.end()) {
        Console::logError("Trying to get unrecognized asset", texture);
        return NO_ATLAS;
    }
    return found->second;
}

double ContentScaledAssetsMap::getAtlasScaleForTexture(std::string_view texture) const {
    auto found = mapAssetToAtlasName_.find(texture);
    if (found == mapAssetToAtlasName_.end()) {
        // The latest folder's scale serves only when even the default texture has not been mapped.
        // Unlike the name lookup, this logs nothing.
        found = mapAssetToAtlasName_.find(Assets::DEFAULT_TEXTURE_NAME);
    }
    return found == mapAssetToAtlasName_.end() ? finalScaleNum : getAtlasScale(found->second);
}

double ContentScaledAssetsMap::getAtlasScale(std::string_view atlasPath) const {
    const auto found = atlasScales_.find(atlasPath);
    return found == atlasScales_.end() ? finalScaleNum : found->second;
}

void ContentScaledAssetsMap::loadNextFolder() {
    // A loop, because a folder that yields no atlas leaves the count at zero, and no posted read
    // would come to carry on with the next one.
    while (loadersNum_ == 0 && !pathsToCheck_.empty()) {
        const std::string folder = std::move(pathsToCheck_.back());
        pathsToCheck_.pop_back();
        startFolder(folder);
    }
    if (loadersNum_ == 0) {
        // The member is emptied before the call, so the callback may start another loading without
        // its new callback being lost.
        std::exchange(completeCallback_, nullptr)();
    }
}

void ContentScaledAssetsMap::startFolder(const std::string& folder) {
    const Files& files = c.runtime.host.files;
    const std::vector<ResolutionFolder> resolutions = ResolutionFolder::listIn(files, folder);
    if (resolutions.empty()) {
        return;
    }
    const ResolutionFolder& chosen = chooseResolution(resolutions, layoutScale_);
    chosenFolder_ = chosen.path;
    for (const FolderEntry& entry : files.list(files.applicationPath(chosen.path))) {
        if (entry.isFolder) {
            const std::string atlasPath = chosen.path + "/" + entry.name;
            atlasScales_[atlasPath] = chosen.scale;
            ++loadersNum_;
            c.timers.post(*this, [this, atlasPath] { readDescription(atlasPath); });
        }
    }
    // A folder without atlases leaves the earlier scale in place, although `chosenFolder_` has
    // already changed.
    if (loadersNum_ > 0) {
        finalScaleNum = chosen.scale;
    } else {
        Console::logError("No atlas in the resolution folder:", chosen.path);
    }
}

void ContentScaledAssetsMap::readDescription(const std::string& atlasPath) {
    const Files& files = c.runtime.host.files;
    const std::string location = files.applicationPath(Atlas::descriptionPath(atlasPath));
    AtlasDescription description;
    try {
        description = AtlasDescription::parse(files.read(location), location);
    } catch (const FileError& error) {
        Console::logError("CRITICAL ERROR: Can't load XML file for map:", error.what());
        throw std::runtime_error("Can't load XML file for map: " + location);
    }
    Console::logInfo("XML file for map loaded successfuly:", location);
    atlasPaths_.push_back(atlasPath);
    for (const auto& [name, region] : description.regions) {
        // A later description overwrites an earlier one. As folders are taken from the back of the
        // queue, the folder queued first wins when two hold the same texture name.
        mapAssetToAtlasName_[name] = atlasPath;
    }
    // Must come before the call below, which starts nothing while a read is still counted.
    --loadersNum_;
    loadNextFolder();
}

} // namespace qv
