/*
 * Keeps two stores for a run: a count of unused jabs by id, and the power-ups at work. An id leads
 * to a content entry, the entry's action to a factory in a fixed table, and the factory to an
 * object with a fresh game id. Window requests move jabs between the player's stock and the run,
 * or start them; a picked-up power-up bypasses the counts. Ended power-ups stay listed until the
 * sweep that closes `update`, so ending one never destroys it in the middle of its own call.
 */
#include "run/powerups/PowerUpCollection.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/GStats.h"
#include "app/content/Content.h"
#include "app/content/ContentPowerUps.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameStateContext.h"
#include "run/buses/Mediator.h"
#include "run/powerups/ModifierPowerUps.h"
#include "run/powerups/PowerUpBanana.h"
#include "run/powerups/PowerUpClock.h"
#include "run/powerups/PowerUpGrenade.h"
#include "run/powerups/PowerUpResurrect.h"
#include "run/powerups/PowerUpSnack.h"
#include "run/powerups/PowerUpTornado.h"
#include "world/missions/Missions.h"

namespace qv {
namespace {

// Gives all kinds one signature, so that the table below can hold plain function pointers.
template <class Kind>
std::unique_ptr<PowerUp> makePowerUp(Context& c, GameStateContext& gsc, EngineContext& ec,
                                     const PowerUpEntry& entry, int gameId) {
    return std::make_unique<Kind>(c, gsc, ec, entry, gameId);
}

struct PowerUpKind {
    std::string_view action;
    // `PowerUp` serves here only to name the pointer type; nothing is called.
    decltype(&makePowerUp<PowerUp>) make;
};

// The keys are compared character for character with the entry's action, so a key may change only
// together with the content.
constexpr PowerUpKind POWER_UP_KINDS[] = {
    {"npc", makePowerUp<PowerUpNpcMask>},     {"clock", makePowerUp<PowerUpClock>},
    {"worm", makePowerUp<PowerUpWorm>},       {"battery", makePowerUp<PowerUpBattery>},
    {"banana", makePowerUp<PowerUpBanana>},   {"magness", makePowerUp<PowerUpMagnet>},
    {"tornado", makePowerUp<PowerUpTornado>}, {"grenade", makePowerUp<PowerUpGrenade>},
    {"speed", makePowerUp<PowerUpSpeed>},     {"snack", makePowerUp<PowerUpSnack>},
    {"coins", makePowerUp<PowerUpCoins>},     {"ressurect", makePowerUp<PowerUpResurrect>},
};

/// Logs, and gives null, when there is none.
const PowerUpKind* findPowerUpKind(const PowerUpEntry* entry) {
    // A null entry is looked up as a default view, which equals none of the keys, so an unknown id
    // takes the same logged path as an unknown action.
    const std::string_view action = entry ? entry->action : std::string_view();
    const auto* const kind = std::ranges::find(POWER_UP_KINDS, action, &PowerUpKind::action);
    if (kind == std::end(POWER_UP_KINDS)) {
        Console::logError("No power up found for action:", action);
        return nullptr;
    }
    return kind;
}

} // namespace

PowerUpCollection::PowerUpCollection(Context& c, GameStateContext& gsc, EngineContext& ec)
    : c_(c), gsc_(gsc), ec_(ec) {
    WndToGameStateMediator& requests = ec.hudMediator->wndToState;
    requests.on(WndToGameStateMediator::USE_POWER_UP, this, &PowerUpCollection::usePowerUp);
    requests.on(WndToGameStateMediator::ADD_POWER_UP, this, &PowerUpCollection::addPowerUp);
    requests.on(WndToGameStateMediator::RECLAIM_POWER_UP, this, &PowerUpCollection::reclaimPowerUp);
    // The windows subscribe later, so the jabs are back before any of them saves.
    ec.hudMediator->stateToWnd.on(GameStateToWndMediator::GAME_OVER, this,
                                  &PowerUpCollection::reclaimPowerUps);
    c.mainModel->on(MainModel::BEFORE_EXIT_SAVE, this, &PowerUpCollection::reclaimPowerUps);
}

// The counts are handed back rather than cleared: an id keeps its place in the inventory with a
// count of zero. Game ids start again, so the first power-up of the run gets 1.
void PowerUpCollection::init() {
    reclaimPowerUps();
    runScope_.cancelCallbacks();
    activePowerUps_.clear();
    gameIds_ = 0;
}

void PowerUpCollection::update() {
    // By index, because an update may start another power-up; that one waits for the next step.
    for (std::size_t i = 0, count = activePowerUps_.size(); i < count; ++i) {
        // If the list grows during this call, only the owning pointers move; the power-up whose
        // `update` is running stays where it is.
        activePowerUps_[i]->update();
    }
    std::erase_if(activePowerUps_, [](const auto& powerUp) { return powerUp->hasEnded(); });
}

// The one place where an id enters the inventory. Ids without a known kind are refused here, which
// is what lets `usePowerUp` and `useOnStartPowerUps` dereference the entry and the new object
// unchecked.
void PowerUpCollection::addPowerUp(int id) {
    if (findPowerUpKind(entryOf(id))) {
        ++inventory_[id];
        c_.mainModel->player.powerUps.removePowerUp(id);
    }
}

void PowerUpCollection::reclaimPowerUp(int id) {
    if (hasPowerUp(id)) {
        --inventory_[id];
        c_.mainModel->player.powerUps.addPowerUp(id);
    }
}

void PowerUpCollection::reclaimPowerUps() {
    for (const auto& [id, count] : inventory_) {
        // `count` refers to the map's own value, which `reclaimPowerUp` lowers: a count of 2 makes
        // two calls and then stops. The key stays, so the iteration remains valid.
        while (count > 0) {
            reclaimPowerUp(id);
        }
    }
}

int PowerUpCollection::getPowerUpCount(int id) const {
    const auto found = inventory_.find(id);
    return found == inventory_.end() ? 0 : found->second;
}

void PowerUpCollection::usePowerUp(int id) {
    if (!hasPowerUp(id)) {
        return;
    }
    --inventory_[id];
    std::unique_ptr<PowerUp> jab = createPowerUpByAction(id);
    jab->init();
    // A jab that ends within its `init`, as the grenade does, is not listed and is destroyed on
    // return, so it must leave no callback that refers to itself.
    if (!jab->hasEnded()) {
        activePowerUps_.push_back(std::move(jab));
    }
    announceUse(id);
    c_.gstats->trackEvent("game", "jabPowerupUse", entryOf(id)->name);
}

// Uses one jab of each automatic kind, not all of them: a count of 3 becomes 2. Kinds with a count
// of zero fall out in `usePowerUp`.
void PowerUpCollection::useOnStartPowerUps() {
    for (const auto& [id, count] : inventory_) {
        if (entryOf(id)->useAutomaticallyOnStart) {
            usePowerUp(id);
        }
    }
}

void PowerUpCollection::useCollectablePowerUp(int id) {
    PowerUp* powerUp = findActive(id);
    if (!powerUp) {
        std::unique_ptr<PowerUp> made = createPowerUpByAction(id);
        if (!made) {
            return;
        }
        // Listed before `init`, unlike a jab. One already at work gets `init` again on the same
        // object, so the kinds must bear repeated starts; the snack, for one, adds to what is
        // left.
        powerUp = activePowerUps_.emplace_back(std::move(made)).get();
    }
    powerUp->init();
    announceUse(id);
    c_.gstats->trackEvent("game", "gotCollectablePowerup", entryOf(id)->action);
}

// Only announces. Erasing here would destroy the power-up while its `end` may still be running;
// `update` does that later.
void PowerUpCollection::removePowerUp(int gameId) {
    const auto listed = std::ranges::find(activePowerUps_, gameId, &PowerUp::gameId);
    if (listed != activePowerUps_.end()) {
        ec_.hudMediator->stateToWnd.powerUpEnd(**listed);
    }
}

const PowerUpEntry* PowerUpCollection::entryOf(int id) const {
    return c_.cnt->cntPowerUp->getById(id);
}

std::unique_ptr<PowerUp> PowerUpCollection::createPowerUpByAction(int id) {
    const PowerUpEntry* const entry = entryOf(id);
    const PowerUpKind* const kind = findPowerUpKind(entry);
    // A kind is found only for an entry that is not null, so the dereference holds. A failed
    // lookup uses up no game id.
    return kind ? kind->make(c_, gsc_, ec_, *entry, ++gameIds_) : nullptr;
}

PowerUp* PowerUpCollection::findActive(int id) const {
    const auto found = std::ranges::find_if(activePowerUps_, [id](const auto& powerUp) {
        // One that has ended but is not yet swept does not count, so a pick-up in that moment
        // starts a new object.
        return powerUp->baseId == id && !powerUp->hasEnded();
    });
    return found == activePowerUps_.end() ? nullptr : found->get();
}

void PowerUpCollection::announceUse(int id) {
    ec_.hudMediator->stateToWnd.animatePowerUp(id);
    gsc_.missions->dispatch(MissionTypes::USE_POWER_UP, id);
}

} // namespace qv
