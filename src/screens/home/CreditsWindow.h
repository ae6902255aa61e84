/*
 * Declares a board whose contents are placed once from the constants below: groups by shares of
 * the board, lines by drops from their heading. After that it reacts only to being closed and to a
 * tap on its header.
 */
#pragma once

#include "screens/BoardWindow.h"

#include <initializer_list>

namespace qv {

/// Names the makers and the version. Its header is a secret button.
class CreditsWindow final : public BoardWindow {
public:
    CreditsWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void hide() override;

private:
    static constexpr BoardLook LOOK{.scale = {0.85, 0.85}, .marginAbove = 80};
    static constexpr double HEADER_SCALE = 0.65;
    // Widens the picture alone; with HEADER_SCALE on top, the plank shows at about 0.75 of its
    // natural width.
    static constexpr double HEADER_PLANK_STRETCH = 1.15;
    static constexpr double HEADER_DROP = 15;
    static constexpr double CLOSE_SCALE = 0.8;
    // Where each heading stands, in shares of the board.
    static constexpr Point DEVELOPMENT_AT{0.33, 0.21};
    static constexpr Point GRAPHICS_AT{0.72, 0.21};
    static constexpr Point COMPANY_AT{0.5, 0.55};
    static constexpr double HEADING_SIZE = 0.52;
    static constexpr double LINE_SIZE = 0.38;
    static constexpr double HEADING_GAP = 12;
    static constexpr double LINE_PITCH = 50;
    // Granted for each tap on the header while a debug console exists.
    static constexpr int DEBUG_COINS = 500;

    void addGroup(Point share, const char* heading, std::initializer_list<std::string> lines);
    // Returns the placed field so that a caller can style it further, as addGroup does to colour
    // the heading.
    std::shared_ptr<TextField> addLine(Point share, double drop, const std::string& text,
                                       double size);
    std::string siteAddress() const;
    void onHeaderTapped();
};

} // namespace qv
