#pragma once

#include "platform/core/Owner.h"

#include <memory>

namespace qv {

class Camera;
class CameraPort;
class Context;
class Dependency;
class Engine;
class EnginePort;
class FlightHud;
class GameState;
class HudPort;
class WorldView;
class WorldViewPort;
struct Mediator;

/// The record through which windows, views and run objects reach the engine's parts. It also
/// answers the application's going to the background and coming back.
class EngineContext final : public Owner {
public:
    EngineContext(Context& c, Engine& owner);
    ~EngineContext();

    void registerListeners();
    void unregisterListeners();

    Engine* const engine;
    /// The engine as the simulation sees it.
    EnginePort* const enginePort;
    std::unique_ptr<Dependency> dependency;

    // Made in this order once the world's assets are loaded, and kept for every run.
    std::unique_ptr<Mediator> hudMediator;
    std::unique_ptr<GameState> gameState;
    std::unique_ptr<Camera> camera;
    std::shared_ptr<WorldView> worldView;

    // The camera, the world view and the windows as the simulation sees them. All three are set
    // before the first run is prepared.
    CameraPort* cameraPort = nullptr;
    WorldViewPort* worldViewPort = nullptr;
    HudPort* hudPort = nullptr;
    /// The run's overlay as the world view sees it, once the windows are built.
    FlightHud* flightHud = nullptr;

private:
    void onActivate();
    void onDeactivate();

    Context& c_;
};

} // namespace qv
