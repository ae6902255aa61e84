/*
 * Passes the application's coming and going on to the engine, the music and the sounds.
 * `Engine::init` registers the listeners for each run, which adds no duplicates because the
 * dispatcher ignores a repeated subscription.
 */
#include "engine/EngineContext.h"

#include "app/Context.h"
#include "app/audio/Music.h"
#include "app/audio/Sounds.h"
#include "engine/Engine.h"
#include "platform/Runtime.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "view/Camera.h"
#include "view/loading/Dependency.h"

namespace qv {

EngineContext::EngineContext(Context& c, Engine& owner)
    : engine(&owner), enginePort(&owner), dependency(std::make_unique<Dependency>(c)), c_(c) {}

// Defaulted here, where the types behind the `unique_ptr` members are complete; the header only
// declares them.
EngineContext::~EngineContext() = default;

void EngineContext::registerListeners() {
    c_.runtime.on(Runtime::ACTIVATE, this, &EngineContext::onActivate);
    c_.runtime.on(Runtime::DEACTIVATE, this, &EngineContext::onDeactivate);
}

void EngineContext::unregisterListeners() {
    c_.runtime.off(Runtime::ACTIVATE, this, &EngineContext::onActivate);
    c_.runtime.off(Runtime::DEACTIVATE, this, &EngineContext::onDeactivate);
}

void EngineContext::onActivate() {
    // The engine hears only of the return, so the pause window opens then and not on leaving.
    engine->suspend(true);
    c_.music->suspend(true);
    c_.s->suspend(true);
}

void EngineContext::onDeactivate() {
    c_.music->suspend(false);
    c_.s->suspend(false);
    c_.runtime.host.audio.stopAll();
}

} // namespace qv
