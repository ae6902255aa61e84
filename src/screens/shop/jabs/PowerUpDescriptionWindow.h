#pragma once

#include "screens/BoardWindow.h"

namespace qv {

/// The title, picture and description of one power-up, over the jab inventory.
class PowerUpDescriptionWindow final : public BoardWindow {
public:
    PowerUpDescriptionWindow(Context& context, EngineContext& engineContext,
                             WindowsManager& manager);

    using BoardWindow::show;
    /// The id must be one of the content's.
    void show(int powerUpId);

private:
    static constexpr double EXIT_SCALE = 1.4;

    std::shared_ptr<Container> elemsHolder_;
};

} // namespace qv
