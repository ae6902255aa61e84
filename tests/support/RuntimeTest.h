#pragma once

#include "support/Driver.h"

#include <gmock/gmock.h>

namespace qv {

/// A fixture with a running, empty stage. It is the owner of the callbacks that a test registers.
class RuntimeTest : public testing::Test, public Owner {
protected:
    explicit RuntimeTest(const HeadlessOptions& options = {}) : host(options) {}

    HeadlessHost host;
    Driver driver{host};
    Runtime& runtime = driver.runtime();
    Stage& stage = driver.stage();
};

} // namespace qv
