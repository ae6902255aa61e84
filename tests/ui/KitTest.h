#pragma once

#include "app/layouts/LayoutsManager.h"
#include "support/GameTest.h"

namespace qv {

/// The booted game with an empty panel over it, measured in stage pixels, to try components on.
class KitTest : public GameTest {
protected:
    void SetUp() override {
        boot(veteran());
        panel = driver().stage().add<Container>();
    }

    std::shared_ptr<Container> panel;
};

} // namespace qv
