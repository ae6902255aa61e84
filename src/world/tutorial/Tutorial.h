#pragma once

#include "world/tutorial/TutorialFly.h"
#include "world/tutorial/TutorialIntro.h"
#include "world/tutorial/TutorialPlay.h"

namespace qv {

/// The guided first run and the hint at the first glide, as the rest of the run sees them.
class Tutorial final {
public:
    Tutorial(Context& c, GameStateContext& gsc, EngineContext& ec);

    void init();
    void update();

    /// From the preparation of the guided run until its last step is done.
    bool isLaunched() const { return tutorialIntro_.isLaunched() || tutorialPlay_.isLaunched(); }
    /// The id of the next module to lay.
    std::string getModuleName() { return tutorialPlay_.getModuleName(); }
    /// A touch has begun on the world.
    void dispatchTap() { tutorialIntro_.dispatchTap(); }
    /// The hero has cleared a block.
    void jumpOverObstacle() { tutorialPlay_.jumpOverObstacle(); }

private:
    TutorialPlay tutorialPlay_;
    TutorialIntro tutorialIntro_;
    TutorialFly tutorialFly_;
};

} // namespace qv
