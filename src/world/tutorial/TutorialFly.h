#pragma once

#include "world/tutorial/TutorialStep.h"

namespace qv {

/// Shows the flying hint at the player's first glide, in whatever run that comes.
class TutorialFly final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    void update();
};

} // namespace qv
