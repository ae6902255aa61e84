/*
 * Runs an Xvfb server as a child process and lets a test watch its screen and work its mouse and
 * keyboard. The constructor waits for the display number, which becomes the name that each xdotool
 * call gets as DISPLAY. Looking needs no connection, since the server keeps its screen in a file
 * that is read anew each time.
 */
#include "whole/VirtualDisplay.h"

#include "platform/core/Numbers.h"
#include "platform/desktop/DiskFiles.h"

#include <fmt/core.h>

#include <stdexcept>

namespace qv {

// `exec` puts Xvfb in the shell's place, so the signal in close() reaches the server itself.
VirtualDisplay::VirtualDisplay(const std::string& folder, int width, int height)
    : folder_(folder), width_(width), height_(height),
      server_(fmt::format("exec Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 {1}x{2}x24 "
                          "-fbdir '{0}' 3>'{0}/display'",
                          folder, width, height)) {
    // The server picks a free number, and writes it once it takes connections.
    const DiskFiles files(folder, folder);
    const std::string path = folder + "/display";
    // Without the closing newline, a number only partly written could pass for the whole.
    const auto ready = [&] { return files.exists(path) && files.read(path).ends_with('\n'); };
    eventually([&] { return ready() || server_.hasEnded(); });
    // The wait also ends when the server has died, so the file decides.
    if (!ready()) {
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + std::to_string(std::stoi(files.read(path)));
}

std::string VirtualDisplay::snapshot() const {
    return DiskFiles(folder_, folder_).read(folder_ + "/Xvfb_screen0");
}

Bitmap VirtualDisplay::look(const Rect& area) const {
    // The file ends with the rows of pixels: blue, green, red and a spare byte.
    const std::string dump = snapshot();
    // Counted from the end, whatever the header's length: at 320 by 180, the pixels are the last
    // 230,400 bytes.
    const std::size_t start = dump.size() - 4L * width_ * height_;
    Bitmap seen{truncate(area.width), truncate(area.height), {}};
    for (int y = truncate(area.top()); y < area.bottom(); ++y) {
        for (int x = truncate(area.left()); x < area.right(); ++x) {
            const auto byte = [&](int index) -> std::uint8_t {
                return dump.at(start + 4L * (y * width_ + x) + index);
            };
            seen.pixels.push_back({byte(2), byte(1), byte(0), 0xFF});
        }
    }
    return seen;
}

void VirtualDisplay::click(Point at) const {
    xdotool(fmt::format("mousemove {:.0f} {:.0f} mousedown 1 mouseup 1", at.x, at.y));
}

void VirtualDisplay::pressKey(const std::string& key) const {
    xdotool("key " + key);
}

void VirtualDisplay::close() {
    server_.signal(SIGKILL);
    server_.waitForEnd();
}

void VirtualDisplay::xdotool(const std::string& arguments) const {
    if (ChildProcess(fmt::format("DISPLAY={} exec xdotool {}", name_, arguments)).waitForEnd() !=
        0) {
        throw std::runtime_error("xdotool failed at: " + arguments);
    }
}

} // namespace qv
