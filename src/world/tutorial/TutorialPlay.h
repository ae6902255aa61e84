#pragma once

#include "platform/core/Units.h"
#include "world/tutorial/TutorialStep.h"

#include <string>

namespace qv {

/// Teaches the jump, the held jump and the jump over a box, each on a pair of modules of its own,
/// while the country woman keeps her distance.
class TutorialPlay final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

    void init();
    /// The intro is over.
    void start();
    void update();
    void jumpOverObstacle();
    /// The two modules of the present lesson in turn.
    std::string getModuleName();
    bool isLaunched() const { return isLaunched_; }

private:
    enum class Lesson { Jump, HeldJump, Box };

    /// Its name in the player's record.
    static constexpr const char* NAME = "tutorialPlay";
    static constexpr int COINS_FOR_JUMP = 4;
    static constexpr int COINS_FOR_HELD_JUMP = 9;
    static constexpr Millis FINISHED_WINDOW_DELAY = 1000;

    void checkLesson();
    void enterLesson(Lesson lesson);
    void startChase();

    bool isLaunched_ = false;
    Lesson lesson_ = Lesson::Jump;
    /// Which of the lesson's two modules was laid last.
    bool secondModuleLaid_ = false;
    /// How far behind the hero the woman is held; 0 while she is not.
    double savedDistance_ = 0;
    /// The run's coins when the lesson began.
    int coinsSave_ = 0;
};

} // namespace qv
