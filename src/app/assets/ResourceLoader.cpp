/*
 * Loads a file in two steps that a subclass can replace: `begin()` runs at once and `read()` in a
 * posted task. Success sets the flag and calls back, while a `FileError` is logged and does
 * neither. The picture loader starts decoding in the first step, collects the bitmap in the second
 * and makes a texture of it on request.
 */
#include "app/assets/ResourceLoader.h"

#include "app/Console.h"
#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/host/Files.h"
#include "platform/host/Pictures.h"

namespace qv {

Bitmap readPicture(const Host& host, const std::string& path) {
    const std::string whole = host.files.applicationPath(path);
    return host.pictures.decode(host.files.read(whole), whole);
}

std::string ResourceLoader::nameFromPath(const std::string& path) {
    const std::string file = path.substr(path.rfind('/') + 1);
    // Cuts at the first dot, so "media/a.b.png" gives "a".
    return file.substr(0, file.find('.'));
}

ResourceLoader::ResourceLoader(Context& c, std::string path, Callback loadedCallback)
    : path(std::move(path)), c(c), loadedCallback_(std::move(loadedCallback)) {}

void ResourceLoader::load() {
    Console::logInfo("Path:", c.runtime.host.files.applicationPath(path));
    begin();
    c.timers.post(*this, [this] {
        try {
            read();
        } catch (const FileError& error) {
            Console::logError("Error:", error.what());
            return;
        }
        // Set before the callback, because owners ask `loaded()` there to see whether their whole
        // batch is in.
        loaded_ = true;
        loadedCallback_();
    });
}

void ResourceLoader::read() {
    const Files& files = c.runtime.host.files;
    text_ = files.read(files.applicationPath(path));
}

const Texture& ResourceBitmapLoader::texture(bool mipmaps) {
    // `mipmaps` counts only in the call that creates the texture. Before the picture is loaded,
    // the result is an empty texture.
    if (!texture_ && loaded()) {
        texture_ = Texture(c.runtime.host.renderer.createTexture(std::exchange(bitmap_, {}),
                                                                 {.mipmaps = mipmaps}));
    }
    return texture_;
}

void ResourceBitmapLoader::begin() {
    const Host& host = c.runtime.host;
    decoding_ = host.pictures.readLater(host.files, host.files.applicationPath(path));
}

void ResourceBitmapLoader::read() {
    if (!decoding_.valid()) {
        begin();
    }
    // Waits for the decoding if it is still running, and rethrows its error here. The exchange
    // leaves an invalid future, so a repeated load decodes afresh.
    bitmap_ = std::exchange(decoding_, {}).get();
}

} // namespace qv
