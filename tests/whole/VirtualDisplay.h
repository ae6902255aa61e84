#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Geometry.h"
#include "whole/ChildProcess.h"

namespace qv {

/// An X server without a monitor, with a mouse and a keyboard to work and a screen to look at.
class VirtualDisplay final {
public:
    /// The server keeps its screen in a file in `folder`.
    VirtualDisplay(const std::string& folder, int width, int height);

    /// What DISPLAY must be.
    const std::string& name() const { return name_; }
    /// Two are equal if nothing on the screen has changed between them.
    std::string snapshot() const;
    /// The area is in whole pixels.
    Bitmap look(const Rect& area) const;
    void click(Point at) const;
    void pressKey(const std::string& key) const;
    /// Ends the server, as when a desktop session ends or its connection breaks.
    void close();

private:
    void xdotool(const std::string& arguments) const;

    std::string folder_;
    int width_;
    int height_;
    ChildProcess server_;
    std::string name_;
};

} // namespace qv
