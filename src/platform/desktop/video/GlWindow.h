#pragma once

#include "platform/core/Bitmap.h"
#include "platform/desktop/video/Letterbox.h"

#include <memory>
#include <string>

namespace qv {

/// A resizable window whose OpenGL ES 2.0 context is current for as long as it lives. There is one
/// at a time.
class GlWindow final {
public:
    enum class Place {
        OnDisplay,
        /// Drawn in memory; needs no display.
        Offscreen,
    };

    /// Throws `std::runtime_error` when there is no window or no context to be had.
    GlWindow(const std::string& title, PixelSize size, Place place);
    ~GlWindow();

    /// In the units of the mouse's position.
    PixelSize size() const;
    /// More than `size` on a high-density display.
    PixelSize pixelSize() const;
    /// Of the display that the window is on; 0 when unknown.
    int refreshRate() const;

    void setIcon(const Bitmap& icon);
    /// Returns whether `present` now waits for the display.
    bool setVsync(bool on);
    /// Returns once all that has been drawn is in the picture.
    void finishDrawing();
    /// Shows what has been drawn.
    void present();

    /// A second context that shares the window's textures, to fill them on another thread.
    class SharedContext {
    public:
        virtual ~SharedContext() = default;
        /// On the thread that is to use it; returns whether it could be made current there.
        virtual bool makeCurrent() = 0;
        /// On that thread, when it is done.
        virtual void release() = 0;
    };
    /// Nothing where such a context cannot be current beside the window's own.
    std::unique_ptr<SharedContext> shareContext();

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
};

} // namespace qv
