#include "run/powerups/PowerUpResurrect.h"

#include "app/Context.h"
#include "app/audio/Sounds.h"
#include "app/audio/SoundsEnum.h"
#include "progress/achievements/AchievementTypes.h"
#include "run/GameStats.h"
#include "run/hero/HeroState.h"

namespace qv {

void PowerUpResurrect::init() {
    PowerUp::init();
    hero().releaseHero();
    c_.s->p(SoundsEnum::PowerRessurection);
    ++stats().secondChanceTimes;
    report(AchievementTypes::USE_SECOND_CHANCE_X_TIMES);
}

} // namespace qv
