/*
 * Turns an atlas's XML and picture into named textures on one shared page, in two stages. The
 * first parses the description and starts the decoding; the second waits for the bitmap, gives it
 * to the renderer and checks the regions against the resulting page. Errors from the first stage
 * are stored and surface in the second, so a caller handles failure in one place.
 */
#include "platform/display/TextureAtlas.h"

#include "platform/core/FileError.h"
#include "platform/host/Files.h"
#include "platform/host/Host.h"
#include "platform/host/Pictures.h"
#include "platform/host/Renderer.h"

#include <pugixml.hpp>

namespace qv {
namespace {

// The bake gives every atlas one plain white region whose name starts like this.
constexpr std::string_view WHITE_REGION_PREFIX = "white_";

Bitmap readPage(const Host& host, const std::string& path) {
    return host.pictures.decode(host.files.read(path), path);
}

} // namespace

AtlasDescription AtlasDescription::parse(std::string_view xml, const std::string& path) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw FileError(path, result.description());
    }
    const pugi::xml_node root = document.document_element();
    AtlasDescription description{.imagePath = root.attribute("imagePath").as_string(),
                                 .halfImagePath = root.attribute("halfImagePath").as_string(),
                                 .halfUpToScreenHeight =
                                     root.attribute("halfUpToScreenHeight").as_int()};
    if (description.imagePath.empty()) {
        throw FileError(path, "the atlas names no picture");
    }
    for (const pugi::xml_node node : root.children("SubTexture")) {
        const std::string name = node.attribute("name").as_string();
        const Rect region{node.attribute("x").as_double(), node.attribute("y").as_double(),
                          node.attribute("width").as_double(),
                          node.attribute("height").as_double()};
        // A missing x or y reads as 0 and passes. The negated comparison turns away NaN as well as
        // negative values.
        if (name.empty() || region.empty() || !(region.x >= 0 && region.y >= 0)) {
            throw FileError(path, "the texture \"" + name + "\" lacks a name or a region");
        }
        // When a name occurs twice, the later region replaces the earlier.
        description.regions[name] = region;
    }
    return description;
}

TextureAtlas::Loading TextureAtlas::startLoading(const Host& host, const std::string& path) {
    Loading loading(host);
    loading.path_ = path;
    try {
        loading.description_ = AtlasDescription::parse(host.files.read(path), path);
        // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the folder is empty;
        // "ui/a.xml" gives "ui/".
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        const AtlasDescription& description = loading.description_;
        loading.fullPicturePath_ = folder + description.imagePath;
        const bool halved = !description.halfImagePath.empty();
        loading.picture_ = host.pictures.readLater(
            host.files, halved ? folder + description.halfImagePath : loading.fullPicturePath_);
    } catch (...) {
        loading.failure_ = std::current_exception();
    }
    return loading;
}

TextureAtlas TextureAtlas::Loading::finish() {
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    const Host& host = *host_;
    TextureOptions options{.mipmaps = true};
    if (!description_.halfImagePath.empty()) {
        // The renderer may call this after the `Loading` is gone, so the lambda holds its own
        // copies of the host's references and of the path.
        options.halfOf = {description_.halfUpToScreenHeight,
                          [host, full = fullPicturePath_] { return readPage(host, full); }};
    }
    // `get` empties the future, so `finish` works only once. It also rethrows a failure to read or
    // decode the picture.
    auto page = host.renderer.createTexture(picture_.get(), std::move(options));
    for (const auto& [name, region] : description_.regions) {
        // Regions are in pixels of the full picture. With a half-size bitmap 512 wide, the page
        // still reports 1024, so the same check holds.
        if (region.right() > page->width || region.bottom() > page->height) {
            throw FileError(path_, "the texture \"" + name + "\" lies outside the picture");
        }
    }
    return {std::move(description_), std::move(page)};
}

TextureAtlas::TextureAtlas(AtlasDescription description, std::shared_ptr<GpuTexture> page)
    : description_(std::move(description)), page_(page) {
    const auto white = description_.regions.lower_bound(WHITE_REGION_PREFIX);
    // `lower_bound` gives the first name not before the prefix, which may be an unrelated one such
    // as "window", hence the second test. Without a match the white spot stays unset.
    if (white != description_.regions.end() && white->first.starts_with(WHITE_REGION_PREFIX)) {
        page->whiteSpot = page_.part(white->second).uv().centre();
    }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
    const auto found = description_.regions.find(name);
    return found == description_.regions.end() ? Texture{} : page_.part(found->second);
}

} // namespace qv
