#pragma once

#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/WorldContent.h"
#include "engine/Engine.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/ports/CameraPort.h"
#include "support/ContentPatch.h"
#include "support/GameTest.h"
#include "view/WorldView.h"
#include "view/layers/GroundLayer.h"
#include "world/ElementsGeneratorProxy.h"
#include "world/ground/Blocks.h"
#include "world/ground/Modules.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/Obstacles.h"

namespace qv {

/// The booted game, whose generators a test calls itself. Such calls put the ground out of step
/// with its views, so no frame may follow them.
class GeneratorTest : public GameTest {
protected:
    using GameTest::GameTest;

    Blocks& ground() { return *gsc().blocks; }
    Collectables& items() { return *gsc().collectables; }
    ElementsGeneratorProxy& filler() { return *gsc().elementsGeneratorProxy; }
    HeroState& hero() { return *gsc().hero; }
    WorldContent& world() { return ec().gameState->world; }
    const CollectableEntry& item(std::string_view id) {
        return *c().cnt->cntCollectables->getById(id);
    }

    void patchWorld(const std::string& keys) {
        patchContent(host, "worlds.json", R"({"1": )" + keys + "}");
    }

    /// Boots into level, empty ground, with the world's keys changed as given.
    void bootBare(int level = 1, const std::string& worldKeys = "{}") {
        useBareFlatWorld(host);
        patchWorld(worldKeys);
        boot(veteran(level));
    }

    /// Moves the view to the right, as the camera would, which generates what comes into reach.
    void scroll(double distance) {
        ec().worldView->scrollTo(-distance, 0);
        ec().worldView->update(0);
    }

    void putFootAt(Point foot) {
        hero().x = foot.x - hero().downOffsets.front().x;
        hero().y = foot.y - hero().downOffsets.front().y;
        hero().updateCollisionPoints();
    }

    template <class Model>
    static std::vector<std::string> idsOf(const std::vector<Model*>& models) {
        std::vector<std::string> ids;
        for (const Model* model : models) {
            ids.push_back(model->cntId);
        }
        return ids;
    }
};

} // namespace qv
