/*
 * Revives the run as it starts: it tells the run's credit that play goes on, releases the hero,
 * and counts the second chance in the statistics and achievements.
 */
#include "run/powerups/PowerUpResurrect.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameState.h"
#include "run/GameStats.h"
#include "run/RunCredit.h"
#include "run/hero/HeroState.h"

namespace qv {

void PowerUpResurrect::init() {
    PowerUp::init();
    gsc_.gameState->credit->runGoesOn();
    hero().releaseHero();
    c_.s->p(SoundsEnum::PowerRessurection);
    ++stats().secondChanceTimes;
    report(AchievementTypes::USE_SECOND_CHANCE_X_TIMES);
}

} // namespace qv
