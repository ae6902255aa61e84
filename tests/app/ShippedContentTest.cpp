/*
 * Follows the references between the shipped content files and checks that each leads to something
 * that exists: elements, textures, animations, collectables, obstacles and garments. The fixture
 * boots the real game, and the tests then walk the loaded lists from the world, the levels and the
 * shop down to the names they use. Small helpers hold the checks that several lists share and
 * print the id that failed. Checks mostly use EXPECT, so one run reports all broken references,
 * and ASSERT only where the next lines need the pointer.
 */
#include "app/assets/Assets.h"
#include "app/assets/Resources.h"
#include "app/assets/SkeletonAssets.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentAnimations.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentCustomization.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentMissions.h"
#include "app/content/ContentObstacles.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/ContentWorldElements.h"
#include "app/content/ModuleEntry.h"
#include "app/content/NpcEntry.h"
#include "app/content/PlatformEntry.h"
#include "app/content/SerieEntry.h"
#include "app/content/WorldContent.h"
#include "platform/skeleton/Skeleton.h"
#include "support/GameTest.h"
#include "ui/UiTexturesEnum.h"

namespace qv {
namespace {

/// Starting the game reads every content file, atlas, skeleton and sound; these tests follow the
/// references that only a later moment of play would. An unknown texture logs an error.
class ShippedContent : public GameTest {
protected:
    ShippedContent() { boot(); }

    Content& content() { return *c().cnt; }
    // The tests cover the world with id "1". at() throws if the content has no such world.
    const WorldContent& world() { return content().cntWorld->priv.at("1"); }

    // Returns nothing to look at: a texture that isn't found fails the test here.
    void expectTexture(const std::string& name) { EXPECT_TRUE(c().assets->getScaledTexture(name)); }
    void expectElement(const std::string& id) {
        EXPECT_NE(content().cntWorldElements->getObjectById(id), nullptr) << id;
    }
    // Works with any pointer-like reader whose getById gives a null pointer for an unknown id.
    template <class Reader>
    static void expectIn(const Reader& reader, const std::string& id) {
        EXPECT_NE(reader->getById(id), nullptr) << id;
    }

    void expectModuleItem(const ModuleItem& item) {
        using enum ModuleItem::Type;
        // An item whose type wasn't recognised fails here, since none of the branches below would
        // look at it.
        EXPECT_NE(item.type, Unknown);
        if (item.type == Block) {
            // Blocks are referred to by number and must be among those of this world, as it isn't
            // enough that the block is defined somewhere.
            EXPECT_THAT(world().blocks, testing::Contains(item.blockId));
        } else if (item.type == Scenery) {
            expectElement(item.id);
        } else if (item.type == Collectable) {
            expectIn(content().cntCollectables, item.id);
        } else if (item.type == Obstacle) {
            expectIn(content().cntObstacles, item.id);
        } else if (item.type == Platform) {
            expectIn(content().cntPlatforms, item.id);
        }
    }
};

TEST_F(ShippedContent, EverythingTheWorldNamesExists) {
    for (const auto& row : world().worldElements) {
        expectElement(row.id);
    }
    for (const auto& row : world().modules) {
        expectIn(content().cntModules, row.id);
    }
    // Series on the ground and in the air have rows of the same type and go through the same
    // check. The same holds for the obstacles below.
    for (const auto& rows : {world().collectableSeries, world().airCollsSeries}) {
        for (const auto& row : rows) {
            expectIn(content().cntCollectableSeries, row.seriesId);
        }
    }
    for (const auto& rows : {world().obstacles, world().airObstacles}) {
        for (const auto& row : rows) {
            const ObstacleEntry* obstacle = content().cntObstacles->getById(row.obstacleId);
            // Stops the test, because the lines below read the entry. An obstacle has to have an
            // element to be drawn, a picture for the interface and an action that is defined.
            ASSERT_NE(obstacle, nullptr) << row.obstacleId;
            expectElement(obstacle->elementId);
            expectTexture(obstacle->uiAsset);
            EXPECT_TRUE(content().cntObstacles->getActionForTypeId(obstacle->runtime.action));
        }
    }
    for (const PlatformEntry& platform : content().cntPlatforms->array) {
        expectElement(platform.elementId);
    }
    for (const WorldElementEntry& element : content().cntWorldElements->elements) {
        // An element without an animation passes. Only one that names an animation needs its
        // frames.
        EXPECT_TRUE(!element.anim || content().cntAnimations->getVectForAnim(element.anim->id));
    }
    for (const ModuleEntry& module : content().cntModules->array) {
        // The items don't know their module, so the trace adds its id to a failure.
        SCOPED_TRACE(module.id);
        for (const ModuleItem& item : module.assets) {
            expectModuleItem(item);
        }
    }
}

TEST_F(ShippedContent, EveryBlockAndFrameAnimationHasItsPictures) {
    const ContentAssets& assets = *content().cntAssets;
    for (const int id : world().blocks) {
        const GroundEntry* block = assets.groundById(id);
        // Ends the test at an unknown block, as its texture and connectors are read next.
        ASSERT_NE(block, nullptr) << id;
        expectTexture(block->texName);
        // The connectors name the blocks that may follow this one, so each has to be defined as
        // well.
        for (const int next : block->endConnectors) {
            EXPECT_NE(assets.groundById(next), nullptr) << id << " leads to " << next;
        }
    }
    for (const GroundAddon& addon : assets.addons.kinds) {
        expectTexture(addon.asset);
    }
    for (const AnimationEntry& animation : content().cntAnimations->array) {
        // The frames are asked for by id, so an animation that is listed but has no pictures shows
        // up here.
        EXPECT_NE(content().cntAnimations->getVectForAnim(animation.id), nullptr) << animation.id;
    }
}

TEST_F(ShippedContent, EverythingThatLevelsMissionsAndShopsShowExists) {
    // Levels are numbered from 1, and the last one equals the count, hence the inclusive bound.
    for (int number = 1; number <= content().cntLevelUp->count(); ++number) {
        SCOPED_TRACE(number);
        const LevelEntry& level = content().cntLevelUp->level(number);
        // Both lists hold ids of collectables, so they are looked up in the same reader.
        for (const auto& ids : {level.collectables, level.JABs}) {
            for (const std::string& id : ids) {
                expectIn(content().cntCollectables, id);
            }
        }
        for (const std::string& id : level.obstacles) {
            expectIn(content().cntObstacles, id);
        }
        for (const std::string& id : level.enemies) {
            // Pursuers are kept in a map by id, so the key is checked instead of a getById call.
            EXPECT_TRUE(content().cntNpc->priv.contains(id)) << id;
        }
        for (const std::string& picture : level.infos) {
            EXPECT_TRUE(c().staticData->getResourceTexture(picture)) << picture;
        }
    }
    for (const CollectableEntry& item : content().cntCollectables->array) {
        // A collectable has a picture for either value of the flag, and both have to exist.
        EXPECT_TRUE(c().assets->getCollectableTex(item, false)) << item.id;
        EXPECT_TRUE(c().assets->getCollectableTex(item, true)) << item.id;
    }
    for (const auto& [id, powerUp] : content().cntPowerUp->entries) {
        expectTexture(powerUp.asset);
        // The picture for the interface is optional, and the ordinary one stands in for it, so
        // without one the same texture is simply checked twice.
        expectTexture(powerUp.assetUi.value_or(powerUp.asset));
    }
    for (const MissionEntry* mission : content().cntMission->missions) {
        const char* icon = UiTexturesEnum::byName(mission->asset);
        // Missions refer to an icon by the name of a constant, which is first turned into a
        // texture name. An unknown name gives null and must not reach expectTexture.
        ASSERT_NE(icon, nullptr) << mission->asset;
        expectTexture(icon);
    }
}

TEST_F(ShippedContent, TheSkeletonsHaveEveryAnimationAndGarment) {
    for (const auto& [id, npc] : content().cntNpc->priv) {
        const auto skeleton = c().skeletonAssets->getSkeletonData(npc.json);
        // Optional and required names are put into one list of optionals. An absent optional one
        // is skipped, while the last four always hold a name and so are always looked up.
        for (const std::optional<std::string>& name : {npc.animationWalk,
                                                       npc.animationJump,
                                                       npc.animationSlip,
                                                       npc.animationPuzzled,
                                                       npc.animationBush,
                                                       npc.animationPrepareToAttack,
                                                       {npc.animationRun},
                                                       {npc.animationIdle},
                                                       {npc.animationFailure},
                                                       {npc.animationSuccess}}) {
            EXPECT_TRUE(!name || skeleton->findAnimation(*name)) << *name;
        }
    }

    // One skeleton wears all garments in turn. Only whether an attachment is found matters, so
    // nothing has to be taken off in between.
    Skeleton chicken(c().skeletonAssets->getSkeletonData("chickenJson"));
    for (const CustomizationEntry& item : content().cntCustomizations->customizations) {
        // Hats name their own slot, and bodies go on the trunk slot. Any other type is treated as
        // footwear, which must fit the left and the right foot, so a garment drawn for one foot
        // only fails.
        const bool fits = item.type == "hats" ? chicken.setAttachment(item.slot, item.asset)
                          : item.type == "bodies"
                              ? chicken.setAttachment("slot_korpus", item.asset)
                              : chicken.setAttachment("slot_stopa_L", item.asset) &&
                                    chicken.setAttachment("slot_stopa_R", item.asset);
        EXPECT_TRUE(fits) << item.asset;
        // Being attachable isn't enough: the garment's picture is looked up separately under the
        // same name.
        EXPECT_TRUE(c().skeletonAssets->getTexture(item.asset));
    }
}

} // namespace
} // namespace qv
