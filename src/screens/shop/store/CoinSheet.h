#pragma once

#include "ui/buttons/BaseButton.h"

namespace qv {

class Context;

/// The poster of one of the store's offers; all of it is one silent button.
class CoinSheet final : public BaseButton {
public:
    CoinSheet(Context& c, ButtonCallback callback, int count, const std::string& caption);

    /// Takes the highlight off a press that has turned into a drag.
    void unmark();

private:
    // Heights are shares of the poster's.
    static constexpr double PICTURE_Y = 0.43;
    static constexpr double COUNT_Y = 0.71;
    static constexpr double CAPTION_Y = 0.84;
    static constexpr double COIN_SCALE = 0.34;
    static constexpr double COUNT_SIZE = 0.5;
    static constexpr double CAPTION_SIZE = 0.33;

    void downContents() override;
    void resetContents() override { unmark(); }

    std::shared_ptr<Node> card_;
    std::shared_ptr<Node> picture_;
};

} // namespace qv
