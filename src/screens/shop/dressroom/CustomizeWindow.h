#pragma once

#include "screens/BoardWindow.h"

namespace qv {

/// The dressroom: the way to the hats, the bodies and the shoes. It saves each time it closes.
class CustomizeWindow final : public BoardWindow {
public:
    CustomizeWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    void hide() override;

private:
    static constexpr double ENTRY_SPACING = 315;
    static constexpr double ENTRY_RISE = 30;
    static constexpr double LABEL_DROP = 130;
    static constexpr double ENTRY_SCALE = 0.8;
    static constexpr double LABEL_SIZE = 0.8;

    /// Column 0 is the middle of the board.
    void addEntry(int column, std::string_view texture, std::string_view label,
                  void (WindowsManager::*enter)());
};

} // namespace qv
