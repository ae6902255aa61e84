#pragma once

#include "support/GameRig.h"

#include <gmock/gmock.h>

namespace qv {

/// A fixture that is the game's rig. A test fails on any error line that it does not take out of
/// `errors()`; it is also the owner of the callbacks that it registers.
class GameTest : public testing::Test, public GameRig, public Owner {
protected:
    using GameRig::GameRig;

    /// The error lines so far, which then no longer fail the test.
    std::vector<std::string> takeErrors() { return std::exchange(errors(), {}); }

    void TearDown() override { EXPECT_THAT(errors(), testing::IsEmpty()); }
};

} // namespace qv
