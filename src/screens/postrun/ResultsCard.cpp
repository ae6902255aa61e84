/*
 * Counts the run's figures up on the card, one stage at a time, driven by the frame event. countUp
 * resets the columns and starts listening; onFrame lets the swellings settle, asks isStepDue
 * whether enough ticks have passed, and lets step raise the current column. When a stage reaches
 * its target, step submits it, checks the record and moves on to the next. After the last stage
 * the card waits for the experience column to settle, stops listening and calls back.
 */
#include "screens/postrun/ResultsCard.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/i18n/I18n.h"
#include "platform/core/Numbers.h"
#include "progress/PlayerStatsTypes.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "screens/postrun/ResultColumn.h"
#include "ui/UiTexturesEnum.h"

#include <algorithm>
#include <cmath>

namespace qv {

ResultsCard::ResultsCard(Context& context, GameState& run) : c(context), run_(run) {
    const auto paper = add<ImageScaled>(c, UiTexturesEnum::CENTER_BOARD_IMG);
    paper->setWidth(SIZE.x);
    paper->setHeight(SIZE.y);
    paper->centrePivot();

    distance = add<ResultColumn>(c, c.i18n->tr("DISTANCE"), UiTexturesEnum::DISTANCE_M,
                                 PlayerStatsTypes::RUN_BEST_DIST);
    distance->setPosition(-UPPER_COLUMN.x, UPPER_COLUMN.y);
    coins = add<ResultColumn>(c, c.i18n->tr("COINS"), UiTexturesEnum::COIN_SMALL,
                              PlayerStatsTypes::RUN_BEST_COIN);
    coins->setPosition(UPPER_COLUMN.x, UPPER_COLUMN.y);
    experience = add<ResultColumn>(c, c.i18n->tr("EXPERIENCE"), UiTexturesEnum::STAR_IMG,
                                   PlayerStatsTypes::RUN_BEST_EXP);
    experience->setY(LOWER_COLUMN_Y);

    // Stages point into the columns, which the card's shared pointers keep alive, and into the
    // run's statistics, so the run must outlive the card. Experience stays last, as onFrame waits
    // for that column at the end.
    stages_ = {
        {distance.get(), &run.stats.distance, 0.12, 0.25,
         [&run] { run.gsc.achievements->postOnDistanceBoard(run.stats.distance); }},
        {coins.get(), &run.stats.coins, 0.15, 0.25,
         [&run] { run.gsc.achievements->postOnCoinsBoard(run.stats.coins); }},
        {experience.get(), &run.stats.exp, 0.05, 0.15, nullptr},
    };
}

void ResultsCard::countUp(Callback onCounted) {
    onCounted_ = std::move(onCounted);
    for (const Stage& stage : stages_) {
        // The run has been credited, its records among the rest.
        stage.column->reset(run_.credit->recordBefore(stage.column->recordKey()));
    }
    curStage_ = 0;
    curStagePause_ = TICKS_BEFORE_A_STAGE;
    frameTimestamp_ = c.clock.millis();
    on(ENTER_FRAME, this, &ResultsCard::onFrame);
}

void ResultsCard::onFrame() {
    const Millis now = c.clock.millis();
    const Millis elapsed = now - std::exchange(frameTimestamp_, now);
    for (const Stage& stage : stages_) {
        stage.column->settle();
    }
    if (curStage_ < stages_.size()) {
        // A frame counts as at least one tick, even a 5 ms one; 33 ms gives two. However long the
        // frame, it brings at most one step.
        if (isStepDue(std::max(1, static_cast<int>(elapsed / TICK)))) {
            step(stages_[curStage_]);
        }
    } else if (experience->isSettled()) {
        // Stops listening before calling back, so that a callback that starts another count keeps
        // its listener.
        off(ENTER_FRAME, this, &ResultsCard::onFrame);
        onCounted_();
    }
}

// A step is due when the counter crosses a multiple of three below zero. At one tick a frame it
// runs from 4 to 0, and since integer division rounds towards zero, -1 and -2 still count as 0;
// the first step comes on reaching -3, the seventh tick, and the next on -6.
bool ResultsCard::isStepDue(int ticks) {
    const int before = std::exchange(curStagePause_, curStagePause_ - ticks);
    return before <= 0 && curStagePause_ / TICKS_PER_STEP != before / TICKS_PER_STEP;
}

void ResultsCard::step(const Stage& stage) {
    ResultColumn& column = *stage.column;
    const int target = *stage.target;
    const int rest = target - column.value();
    // Large steps at first, then a steady minimum. A distance of 1000 takes 250, 187 and 140 from
    // the share of the rest, then 120 at a time from the share of the target, and a last 63.
    // Rounding the target's share up makes a step at least 1 for a positive target, so the count
    // ends.
    const int amount = truncate(
        std::max(std::ceil(target * stage.shareOfTarget), std::floor(rest * stage.shareOfRest)));
    column.setValue(column.value() + std::min(amount, rest));
    column.pop();
    c.s->p(SoundsEnum::UiCountUp);
    // A target of 0 has nothing left to count, so its stage ends on its first step.
    if (amount < rest) {
        return;
    }
    ++curStage_;
    curStagePause_ = TICKS_BEFORE_A_STAGE;
    if (stage.submit) {
        stage.submit();
    }
    column.checkRecord();
}

} // namespace qv
