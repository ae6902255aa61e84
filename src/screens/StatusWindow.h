#pragma once

#include "screens/BoardWindow.h"

namespace qv {

/// Shows one short message, and goes away by itself.
class StatusWindow final : public BoardWindow {
public:
    StatusWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void fillWithText(const std::string& text);
    /// A message that replaces another gets its own full time.
    void show() override;
    void hide() override;

private:
    static constexpr double TITLE_DROP = 20;
    // The field is this wide while the text is laid out, and then only as wide as its text and a
    // margin, centred on the board again.
    static constexpr Point MESSAGE_BOX{1000, 600};
    static constexpr double MESSAGE_MARGIN = 50;
    static constexpr double MESSAGE_SIZE = 0.95;

    std::shared_ptr<TextField> message_;
    Owner staying_;
};

} // namespace qv
