#pragma once

#include "app/content/WorldElementEntry.h"
#include "view/layers/BasicLayer.h"

namespace qv {

class BlocksSubLayer;
class EffectsAirParticles;
class EffectsDoubleJump;
class EffectsHeroDust;
class EffectsLabels;
class EffectsSparksCollectable;
class EffectsSunRays;
class ElementsLayer;
class HeroSubLayer;
class NpcSubLayer;
class PowerUpSubLayer;
class WorldElementsGenerator;

/// The world itself, in world pixels: its ordered sublayers, and all that fills them.
class GroundLayer final : public BasicLayer {
public:
    static constexpr SceneryLayer LAY_REAR = SceneryLayer::Rear;
    static constexpr SceneryLayer LAY_MIDDLE = SceneryLayer::Middle;
    static constexpr SceneryLayer LAY_FRONT = SceneryLayer::Front;

    GroundLayer(Context& c, EngineContext& ec, Callback readyCallback);
    ~GroundLayer() override;

    void init() override;
    void update(double animSeconds) override;
    /// Hides the views that lie outside `area`, the visible part of the world.
    void updateClipping(const Rect& area);

    /// Puts a node on top of a scenery layer, or at its bottom if it is a big world image.
    void addToLayer(SceneryLayer layer, std::shared_ptr<Node> object);
    /// The world x of the screen's left edge.
    double leftEdge() const { return -x(); }

    std::unique_ptr<WorldElementsGenerator> worldElementsGenerator;
    std::unique_ptr<ElementsLayer> obstaclesAndItemsFactory;

    // The sublayers, from the back.
    std::shared_ptr<Container> airLayer;
    std::shared_ptr<Container> rearLayer;
    std::shared_ptr<BlocksSubLayer> blocksSubLayer;
    std::shared_ptr<Container> onBlocksSubLayer;
    std::shared_ptr<Container> middleLayer;
    std::shared_ptr<Container> platformLayer;
    std::shared_ptr<Container> obstaclesLayer;
    std::shared_ptr<Container> collectablesLayer;
    std::shared_ptr<Container> effectsLayer;
    std::shared_ptr<HeroSubLayer> heroSubLayer;
    std::shared_ptr<NpcSubLayer> npcSubLayer;
    std::shared_ptr<Container> frontLayer;
    std::shared_ptr<Container> effectsFrontLayer;
    std::shared_ptr<PowerUpSubLayer> powerUpSubLayer;

    std::unique_ptr<EffectsHeroDust> effectsDust;
    std::unique_ptr<EffectsSparksCollectable> effectsSparks;
    std::unique_ptr<EffectsLabels> effectsLabels;
    std::unique_ptr<EffectsDoubleJump> effectsDoubleJump;
    std::unique_ptr<EffectsAirParticles> effectsAir;
    std::unique_ptr<EffectsSunRays> effectsSunRays;

private:
    void doLoadBasicStage() override;

    template <class SubLayer = Container, class... Arguments>
    std::shared_ptr<SubLayer> addSubLayer(const char* name, Arguments&... arguments);
    static void clipChildren(const Container& layer, const Rect& area);
    /// The world x from which the ground is kept however far behind the view it lies.
    double groundKeptFrom() const;
};

} // namespace qv
