/*
 * Turns the bytes of a picture into a bitmap, and a bitmap into PNG bytes. The baked form is tried
 * first, and only what that reader declines goes through SDL_image, whose surface is brought to
 * one pixel layout and then copied into a bitmap. Reading later follows the same path, in a job on
 * a worker when there are workers and through the base class when there are none.
 */
#include "platform/desktop/video/SdlPictures.h"

#include "platform/core/FileError.h"
#include "platform/desktop/video/BakedPicture.h"
#include "platform/desktop/video/Surface.h"

#include <SDL_image.h>

namespace qv {
namespace {

using Stream = Handle<SDL_RWops, SDL_FreeRW>;

Surface loadSurface(std::string_view bytes, const std::string& path) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const bool png = stream && IMG_isPNG(stream.get());
    if (!png && !(stream && IMG_isJPG(stream.get()))) {
        throw FileError(path, "is neither a PNG nor a JPEG picture");
    }
    // The format checks put the stream back where it was, so the loader begins at the first byte.
    // Neither loader closes the stream; its handle frees it.
    Surface surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
    // bitmapOf copies the pixels as they lie in memory, so palettes, greys and plain RGB must
    // become four bytes in the order red, green, blue, alpha.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
        throw FileError(path, SDL_GetError());
    }
    return surface;
}

// The string is borrowed and must outlive the stream. Only `write` is set, so the stream must not
// be read, sought or closed.
Stream streamAppendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW());
    if (!stream) {
        throw std::bad_alloc();
    }
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes; fewer than `count` would mean a
        // failure.
        return count;
    };
    return stream;
}

Bitmap bitmapOf(const Surface& surface) {
    // Rows of four-byte pixels need no padding, so the surface is one run of them.
    const auto* first = static_cast<const Pixel*>(surface->pixels);
    const std::size_t count = static_cast<std::size_t>(surface->w) * surface->h;
    return {surface->w, surface->h, {first, first + count}};
}

} // namespace

SdlPictures::SdlPictures(unsigned threads) {
    if (threads > 0) {
        // Loaded here, on one thread, so that the decoders need not load them themselves.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        workers_.emplace(threads);
    }
}

Bitmap SdlPictures::decode(std::string_view bytes, const std::string& path) const {
    if (auto baked = readBakedPicture(bytes, path)) {
        return std::move(*baked);
    }
    return bitmapOf(loadSurface(bytes, path));
}

std::string SdlPictures::encodePng(const Bitmap& bitmap) const {
    std::string bytes;
    const Surface surface = surfaceOver(bitmap);
    // The 0 keeps SDL_image from closing the stream. Its handle is a temporary that lasts until
    // this condition has been worked out, and frees it then.
    if (!surface || IMG_SavePNG_RW(surface.get(), streamAppendingTo(bytes).get(), 0) != 0) {
        throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
    }
    return bytes;
}

std::future<Bitmap> SdlPictures::readLater(const Files& files, const std::string& path) const {
    if (!workers_) {
        return Pictures::readLater(files, path);
    }
    // The job keeps its own copy of the path but only a reference to `files`, which must therefore
    // outlive it.
    return workers_->submit([&files, path] {
        if (auto baked = readBakedPicture(*files.open(path), files.size(path), path)) {
            return std::move(*baked);
        }
        std::string bytes = files.read(path);
        const Surface surface = loadSurface(bytes, path);
        // Let go of before the pixels are copied, so that fewer copies of a picture coexist.
        std::string().swap(bytes);
        return bitmapOf(surface);
    });
}

} // namespace qv
