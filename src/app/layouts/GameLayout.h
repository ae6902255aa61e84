#pragma once

#include "app/layouts/BaseLayout.h"

namespace qv {

/// The scene in which the game runs: the engine with the windows above it. It drives the first
/// start and every replay.
class GameLayout final : public BaseLayout {
public:
    using BaseLayout::BaseLayout;

private:
    // Lets the first frames of a fresh scene be drawn before its cover goes.
    static constexpr Millis UNCOVER_DELAY = 350;

    void loadScene() override;
    void allReady();

    Owner uncovering_;
};

} // namespace qv
