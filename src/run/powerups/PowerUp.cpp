/*
 * Runs the common life of a power-up: init() fixes its place, level and starting time, update()
 * ends it once the duration is over, and end() marks it and asks the collection to remove it.
 * Kinds extend these three and call back into them. The hero, the modifiers and the statistics are
 * looked up through the run's shared context at each use.
 */
#include "run/powerups/PowerUp.h"

#include "app/Context.h"
#include "app/content/PowerUpEntry.h"
#include "platform/core/Numbers.h"
#include "progress/MainModel.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/powerups/PowerUpCollection.h"

namespace qv {

PowerUp::PowerUp(Context& c, GameStateContext& gsc, EngineContext& ec, const PowerUpEntry& entry,
                 int id)
    : baseId(entry.id), gameId(id), c_(c), gsc_(gsc), ec_(ec), entry_(entry) {}

void PowerUp::init() {
    setPowerUpPosition();
    // Player levels count from 1 and the lists from 0: level 3 reads index 2, and levels 0 and 1
    // both read index 0.
    level_ = static_cast<std::size_t>(std::max(c_.mainModel->player.powerUpLevel(baseId) - 1, 0));
    const bool running = started_ && !hasExpired();
    // The level must be set by now, since duration() depends on it. With a duration of 5000, a
    // restart at 4000 moves a start of 1000 to 6000.
    lastUpdate_ = running ? lastUpdate_ + duration() : c_.now;
    started_ = true;
}

void PowerUp::update() {
    if (hasExpired()) {
        end();
    }
}

void PowerUp::end() {
    ended_ = true;
    gsc_.powerUp->removePowerUp(gameId);
}

Millis PowerUp::duration() const {
    return atLevel(entry_.durationTime);
}

bool PowerUp::hasExpired() const {
    return c_.now - lastUpdate_ >= duration();
}

void PowerUp::setPowerUpPosition() {
    x = truncate(hero().getXOnStage());
    y = truncate(hero().getYOnStage());
}

void PowerUp::report(int achievementType) const {
    gsc_.achievements->update(achievementType);
}

HeroState& PowerUp::hero() const {
    return *gsc_.hero;
}

HeroPowerUpParams& PowerUp::modifiers() const {
    return hero().powerUpParams;
}

GameStats& PowerUp::stats() const {
    return gsc_.gameState->stats;
}

} // namespace qv
