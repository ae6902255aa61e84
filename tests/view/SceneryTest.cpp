/*
 * Checks what grows on the ground and how a single picture of it is sized, placed and moved. One
 * fixture leaves the world a single element, sends a block at a far x through the generator and
 * reads the result back from the rear, middle and front layers; its setup has to run before a
 * block is decorated. The other builds pictures straight from their descriptions and measures them
 * against a plain image of the same texture, which takes out the scaling of the atlas. Cases about
 * random ranges fix the draw first.
 */
#include "app/assets/ImageScaled.h"
#include "app/content/ContentAnimations.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentObstacles.h"
#include "app/content/ContentWorldElements.h"
#include "platform/display/FrameClip.h"
#include "progress/MainModel.h"
#include "run/pursuers/NpcCollection.h"
#include "run/pursuers/NpcSecondaryState.h"
#include "ui/labels/LabelAloneComp.h"
#include "view/WorldViewTest.h"
#include "view/elements/FrameClipAnim.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "view/elements/WorldElementsGenerator.h"
#include "view/layers/BlockView.h"
#include "world/obstacles/Obstacles.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenery : public WorldViewTest {
protected:
    static constexpr int FLAT = 1;
    static constexpr int BROW = 2;
    static constexpr int SLOPE = 3;
    static constexpr int CLIFF_FOOT = 23;
    static constexpr int MIRRORED_SLOPE = 14;
    // Far to the right of what the start of the run has put into the layers, so x alone tells a
    // block's images from those.
    static constexpr double BLOCK_X = 100'000;

    /// A world whose every slot gets this element, where it fits.
    void beginWith(const std::string& id) {
        useBareFlatWorld(host);
        patchContent(host, "worlds.json", R"({"1": {"worldElements": [{"id": ")" + id + R"("}]}})");
        boot(veteran(30));
        takeOver();
        generator().setDensity(0);
        decorate(FLAT);
        generator().setDensity(1);
    }

    WorldElementsGenerator& generator() { return *ground().worldElementsGenerator; }

    /// The images that a block of this kind gets, from the left.
    std::vector<Node*> decorate(int groundId) {
        // Every block here stands at the same x, so what an earlier call grew has to go first or
        // it would be counted again.
        generator().init();
        NumberGenerator draws(host.random);
        BlockView block(c(), *c().cnt->cntAssets->groundById(groundId), draws);
        block.setPosition(BLOCK_X, 0);
        generator().process(block);

        std::vector<Node*> images;
        // The layers own the images and a later call may take them back, so results have to be
        // read before that. Images at the same x come in no particular order.
        for (const auto& layer : {ground().rearLayer, ground().middleLayer, ground().frontLayer}) {
            for (const auto& child : layer->children()) {
                if (child->x() >= BLOCK_X) {
                    images.push_back(child.get());
                }
            }
        }
        std::ranges::sort(images, {}, &Node::x);
        return images;
    }
};

TEST_F(Scenery, LargeElementsKeepApartAndAwayFromCliffs) {
    beginWith("Skala1");
    EXPECT_THAT(decorate(BROW), IsEmpty());
    EXPECT_THAT(decorate(CLIFF_FOOT), IsEmpty());
    // Even flat ground stays bare before the counter is set to 0. Growing one then raises it to 8,
    // the next block stays bare and the one after takes one again.
    EXPECT_THAT(decorate(FLAT), IsEmpty());
    gsc().blocks->dontAllowFallBlocksForNumSegments = 0;
    EXPECT_EQ(decorate(FLAT).size(), 1U);
    EXPECT_EQ(gsc().blocks->dontAllowFallBlocksForNumSegments, 8);
    EXPECT_THAT(decorate(FLAT), IsEmpty());
    EXPECT_EQ(decorate(FLAT).size(), 1U);
}

TEST_F(Scenery, AMirroredBlockTurnsItsSlotsRound) {
    beginWith("Trawa1");
    // Both blocks get the same draw, so random sizes and offsets cancel out in the comparison.
    host.random.fixed = 0.5;
    const Node& first = *decorate(SLOPE).front();
    // Copied out now, because the next decorate may reuse the node.
    const Point plain{first.x() - BLOCK_X, first.y()};
    const double tilt = first.rotation();

    const Node& last = *decorate(MIRRORED_SLOPE).back();
    // The leftmost picture becomes the rightmost: one 100 units into the slope stands 406 units
    // into the mirrored block and 129 higher.
    EXPECT_EQ(last.position(), (Point{BLOCK_X + 506 - plain.x, plain.y - 129}));
    EXPECT_GT(tilt, 0);
    EXPECT_EQ(last.rotation(), -tilt);
}

TEST_F(Scenery, TheFoxHidesInADancingBushClearOfObstacles) {
    beginWith("Krzak1");
    gsc().npcs->setChances(0, 1);
    putFootAt(BLOCK_X - 3000, 0);
    // The obstacle sits in the first part of the block. All three bushes still grow, but the fox
    // has to take the last one.
    gsc().obstacles->putObstacleAtPoint(*c().cnt->cntObstacles->getById("Pulapka"), BLOCK_X + 84,
                                        56, 0, 1);
    const std::vector<Node*> bushes = decorate(FLAT);
    ASSERT_EQ(bushes.size(), 3U);
    ASSERT_EQ(gsc().npcs->activeNpcs.size(), 1U);
    const CharacterState& fox = *gsc().npcs->activeNpcs.front();
    EXPECT_NEAR(fox.x + fox.downOffsets[0].x, bushes[2]->x(), 1);
    // It leaps out from among the leaves, a quarter of the bush's size up and in.
    const auto& bush = dynamic_cast<const WorldAssetViewScaled&>(*bushes[2]);
    // y grows downwards, so up is negative. A bush 200 by 120 gives 75 and -30.
    EXPECT_NEAR(fox.animX, bush.w / 4 + 25, 1e-9);
    EXPECT_NEAR(fox.animY, -bush.h / 4, 1e-9);
    EXPECT_EQ(bushes[0]->skewX(), 0);
    EXPECT_NE(bushes[2]->skewX(), 0);
}

TEST_F(Scenery, TheRecordIsMarkedOnceEvenWhereNothingGrows) {
    beginWith("Trawa1");
    player().statistics.setIntValue(PlayerStatsTypes::RUN_BEST_DIST, 300);
    // The record is stored before init, so that the new run starts with it.
    c().engine->init();
    generator().setDensity(0);
    EXPECT_THAT(decorate(FLAT), IsEmpty());

    // Ten metres short of the record, at 333 units to the metre: 96,570 against 99,900.
    ec().gameState->stats.currDistance(290 * 333);
    const std::vector<Node*> marker = decorate(FLAT);
    ground().setPosition(-BLOCK_X, 500);
    EXPECT_EQ(marker.size(), 2U);
    EXPECT_THAT(shownTexts(*ground().frontLayer), ElementsAre("300M"));
    EXPECT_EQ(decorate(FLAT).size(), 1U) << "only the label, which lasts for the run";
}

TEST_F(Scenery, ABushKeepsOffNarrowSlotsAndBansFallsForFiveBlocks) {
    beginWith("Krzak1");
    // At 0 to begin with, so that a change can be put down to a bush. A refused bush leaves it at
    // 0, and three grown ones set it to 5, not 15.
    gsc().blocks->dontAllowFallBlocksForNumSegments = 0;
    EXPECT_THAT(decorate(BROW), IsEmpty()) << "its slots are narrow";
    EXPECT_EQ(gsc().blocks->dontAllowFallBlocksForNumSegments, 0);
    EXPECT_EQ(decorate(FLAT).size(), 3U);
    EXPECT_EQ(gsc().blocks->dontAllowFallBlocksForNumSegments, 5);
}

TEST_F(Scenery, SceneryGoesOnceItsRightEdgeHasPassedTheScreensLeftEdge) {
    beginWith("Trawa1");
    const std::vector<Node*> grass = decorate(FLAT);
    ASSERT_FALSE(grass.empty());
    // The pictures of the first slot, of which the one reaching furthest right goes last.
    const Node* widest = nullptr;
    for (const Node* picture : grass) {
        if (picture->x() == grass.front()->x() &&
            (!widest || picture->x() + picture->width() > widest->x() + widest->width())) {
            widest = picture;
        }
    }
    const double rightEdge = widest->x() + widest->width();
    // A block further on, with nothing to grow, only clears what lies behind.
    generator().setDensity(0);
    NumberGenerator draws(host.random);
    BlockView next(c(), *c().cnt->cntAssets->groundById(FLAT), draws);
    next.setPosition(2 * BLOCK_X, 0);
    // With a right edge at 100,080 this puts the edge one unit inside the screen, and the later
    // shift puts it one unit outside.
    ground().setX(-(rightEdge - 1));
    // The generator is called directly, as decorate would start with init and clear the grass by
    // itself.
    generator().process(next);
    EXPECT_NE(widest->parent(), nullptr);
    ground().setX(-(rightEdge + 1));
    generator().process(next);
    EXPECT_EQ(widest->parent(), nullptr);
}

TEST_F(Scenery, TheRecordMarkerStandsOnItsSlotWithTheDistanceTiltedOnItsBoard) {
    beginWith("Trawa1");
    player().statistics.setIntValue(PlayerStatsTypes::RUN_BEST_DIST, 300);
    c().engine->init();
    ec().gameState->stats.currDistance(290 * 333);
    // Only the marker, and no grass on the block's other slots.
    generator().setDensity(0);
    const std::vector<Node*> marker = decorate(FLAT);
    ASSERT_EQ(marker.size(), 2U);
    const GroundSlot& slot = c().cnt->cntAssets->slotsOf(FLAT).front();
    const Point standsAt{BLOCK_X + slot.x, slot.y - 8};
    // Picture and label holder stand at the same point, so their order is open and the type has to
    // tell them apart.
    const auto picture = std::ranges::find_if(
        marker, [](Node* node) { return dynamic_cast<WorldAssetViewScaled*>(node) != nullptr; });
    ASSERT_NE(picture, marker.end());
    EXPECT_EQ((*picture)->position(), standsAt);
    EXPECT_NEAR((*picture)->rotation(), slot.rotation * PI / 180, 1e-9);
    const WorldPicture& board = *c().cnt->cntWorldElements->getObjectById("MartwyKurczak")->front;
    // With a described size of 0.8 and an atlas at 0.5 the scale is 1.6, which a random size would
    // break.
    EXPECT_NEAR((*picture)->scaleX(), board.sc / board.atlasScale, 1e-9) << "no random size";

    Node* holder = *picture == marker[0] ? marker[1] : marker[0];
    ASSERT_NE(holder->asContainer(), nullptr);
    EXPECT_EQ(holder->position(), standsAt);
    EXPECT_NEAR(holder->rotation(), (slot.rotation - 3.3) * PI / 180, 1e-9);
    const Node& label = *holder->asContainer()->children().front();
    const LabelAloneComp plain(c(), "300M");
    EXPECT_NEAR(label.scaleX(), 0.65 * plain.scaleX(), 1e-9);
    EXPECT_NEAR(label.x(), 5, 1e-9);
    // A label 40 high ends up at y -130, well above the foot of the marker.
    EXPECT_NEAR(label.y(), label.height() / 2 - 150, 1e-9);
}

/// Pictures of the world as its content describes them, placed by hand.
class WorldPictures : public WorldViewTest {
protected:
    void SetUp() override {
        boot(veteran());
        takeOver();
    }

    /// A shipped picture with a pivot and a size of its own.
    const WorldPicture& shippedPicture() {
        // Takes the first part, in content order, whose size and pivot would show in a measurement
        // if they were ignored. With none it throws, since a plainer picture would let such
        // mistakes pass.
        for (const WorldElementEntry& element : c().cnt->cntWorldElements->elements) {
            for (const auto* part : {&element.rear, &element.mid, &element.front}) {
                if (*part && (*part)->sc != 1 && (*part)->pX != 0 && (*part)->pY != 0) {
                    return **part;
                }
            }
        }
        throw std::logic_error("no picture has a pivot and a size");
    }

    /// The pictures that these descriptions of a worldElements.json read to.
    std::vector<WorldPicture> read(const std::string& parts) {
        // The file is put in place before the reader loads it, and settling lets the load finish
        // before the elements are read.
        host.files.overlay("content/fixture.json", R"({"elements": [)" + parts + "]}");
        ContentWorldElements reader(c(), "content/fixture.json");
        reader.load([] {});
        driver().settle();
        std::vector<WorldPicture> pictures;
        for (const WorldElementEntry& element : reader.elements) {
            // Each description must have a mid part, as it is dereferenced unchecked. The copy
            // outlives the reader.
            pictures.push_back(*element.mid);
        }
        return pictures;
    }
};

TEST_F(WorldPictures, SceneryGrowsAndSinksByChanceWithinItsDescriptionsRanges) {
    const std::string tex = shippedPicture().tex;
    const std::vector<WorldPicture> pictures =
        read(R"({"id": "plain", "mid": {"tex": ")" + tex + R"("}},
                {"id": "big", "mid": {"tex": ")" +
             tex + R"(", "big": 1}},
                {"id": "tuned", "mid": {"tex": ")" +
             tex +
             R"(", "sc": 2, "rScaleRange": 0.2, "yOff": -30, "yOffRange": 10}},
                {"id": "steady", "mid": {"tex": ")" +
             tex + R"(", "rScaleRange": 0, "yOff": 12, "yOffRange": 0}})");
    struct Case {
        double scaleRange;
        double lowestOffset;
        double highestOffset;
    };
    // One row per description, in the same order. The ranges are full widths: tuned has -30 with a
    // range of 10, hence -35 to -25. The first two give no ranges, so their rows hold the
    // defaults, with big pictures varying less in size.
    const Case cases[] = {{0.5, -25, 25}, {0.3, -25, 25}, {0.2, -35, -25}, {0, 12, 12}};
    ASSERT_EQ(pictures.size(), std::size(cases));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const WorldPicture& description = pictures[i];
        WorldAssetViewScaled picture("scenery", c(), description);
        const ImageScaled plain(c(), tex);
        for (const double draw : {0.0, 0.5, 1.0}) {
            // The same draw serves size and offset. For tuned, 1.0 gives a size of 1 + 0.5 * 0.2 =
            // 1.1 and an offset of -25.
            host.random.fixed = draw;
            picture.init(500, 800, 30);
            const double size = picture.scaleX() / plain.scaleX() / description.sc;
            EXPECT_NEAR(size, 1 + (draw - 0.5) * cases[i].scaleRange, 1e-9) << i << " " << draw;
            EXPECT_NEAR(picture.scaleY(), picture.scaleX(), 1e-9) << i;
            const double offset =
                cases[i].lowestOffset + draw * (cases[i].highestOffset - cases[i].lowestOffset);
            EXPECT_NEAR(picture.y() - 800, offset, 1e-9) << i << " " << draw;
            EXPECT_NEAR(picture.rotation(), PI / 6, 1e-12) << i;
        }
    }
}

TEST_F(WorldPictures, AFixedPictureHasItsDescriptionsSizePivotAndAngle) {
    const WorldPicture& description = shippedPicture();
    WorldAssetViewScaled picture("scenery", c(), description);
    const ImageScaled plain(c(), description.tex);
    // A draw away from the middle would shift size and height, so exact values show that a given
    // size switches chance off.
    host.random.fixed = 0.9;
    picture.init(500, 800, -45, 1.5, 0.5);
    EXPECT_EQ(picture.position(), (Point{500, 800}));
    EXPECT_NEAR(picture.rotation(), -PI / 4, 1e-12);
    EXPECT_NEAR(picture.orignalRotation, -PI / 4, 1e-12);

    picture.init(500, 800, 0, 1.5, 0.5);
    const Rect box = picture.bounds();
    EXPECT_NEAR(box.width, plain.width() * description.sc * 1.5, 1e-6);
    EXPECT_NEAR(box.height, plain.height() * description.sc * 0.5, 1e-6);
    // The pivot is given in pixels of the picture at full size.
    EXPECT_NEAR(box.x, 500 - description.pX * description.sc * 1.5, 1e-6);
    // With a pivot of 40, a described size of 0.5 and a height factor of 0.5, the top is 10 above
    // 800, at 790.
    EXPECT_NEAR(box.y, 800 - description.pY * description.sc * 0.5, 1e-6);
    EXPECT_NEAR(picture.w, box.width, 1e-9);
    EXPECT_NEAR(picture.h, box.height, 1e-9);
}

TEST_F(WorldPictures, AHidingPlaceDancesFiveDegreesEachWayAtAThirdOfASecondUntilPlacedAgain) {
    const WorldPicture& description = shippedPicture();
    WorldAssetViewScaled picture("scenery", c(), description);
    const ImageScaled plain(c(), description.tex);
    // Starts at 1.5 so that the dance's return to plain size can be seen.
    picture.init(500, 800, 0, 1.5, 1.5);
    picture.skewBouncingDanceAnimationStart(true);
    // Only the making up for the atlas is left of its size.
    EXPECT_NEAR(picture.scaleX(), plain.scaleX(), 1e-9);

    constexpr double SWING = 0.33;
    // 33 ticks of 0.01 make one swing, so the 66 below go there and back. The height is read on
    // each tick because its extremes need not fall on the ends of a swing.
    constexpr double TICK = SWING / 33;
    const double skew = 5 * PI / 180;
    EXPECT_NEAR(picture.skewX(), skew, 1e-9);
    double leastHeight = INFINITY;
    double mostHeight = 0;
    for (int tick = 1; tick <= 66; ++tick) {
        c().tweens.advance(TICK);
        leastHeight = std::min(leastHeight, picture.scaleY());
        mostHeight = std::max(mostHeight, picture.scaleY());
        if (tick == 33) {
            EXPECT_NEAR(picture.skewX(), -skew, 1e-6) << "one swing over";
        }
    }
    EXPECT_NEAR(picture.skewX(), skew, 1e-6) << "back again";
    EXPECT_NEAR(leastHeight, plain.scaleY(), 0.002 * plain.scaleY());
    EXPECT_NEAR(mostHeight, 1.05 * plain.scaleY(), 0.002 * plain.scaleY());

    // Stops half way through a swing, where a tween still running would change the skew. Placing
    // the picture again has to end it, so the skew stays exactly as it was.
    c().tweens.advance(SWING / 2);
    picture.init(500, 800, 0, 1, 1);
    const double stoppedAt = picture.skewX();
    c().tweens.advance(SWING / 3);
    EXPECT_EQ(picture.skewX(), stoppedAt);
}

TEST_F(WorldPictures, AFireFlickersAtItsOwnPaceNearItsContentsAndOthersKeepTheirs) {
    ContentAnimations& animations = *c().cnt->cntAnimations;
    for (const std::string_view id : {"ognisko", "pulapka", "tornado"}) {
        const AnimationEntry& entry = *animations.getById(id);
        double slowest = INFINITY;
        double fastest = 0;
        // With a random pace around 20 the range is 17 to 23, and the draw of 0.999 gives 22.994,
        // within the tolerance of 0.02.
        for (const double draw : {0.0, 0.5, 0.999}) {
            // Fixed before the clip is made, because the pace is drawn then and playing again must
            // not change it.
            host.random.fixed = draw;
            FrameClipAnim holder(c(), id);
            const auto& clip = dynamic_cast<const FrameClip&>(*holder.children().front());
            const double fps = clip.fps();
            holder.play();
            holder.stop();
            holder.play();
            EXPECT_EQ(clip.fps(), fps) << id;
            slowest = std::min(slowest, fps);
            fastest = std::max(fastest, fps);
            // Its pivot, in pixels of the full-size frames, sits at its place in the holder.
            const Rect box = clip.boundsIn(&holder);
            EXPECT_NEAR(box.x, entry.x - entry.pX, 1e-6) << id;
            EXPECT_NEAR(box.y, entry.y - entry.pY, 1e-6) << id;
            EXPECT_NEAR(box.width, ImageScaled(c(), entry.frames.front()).width(), 1e-6) << id;
        }
        if (entry.randomFps) {
            EXPECT_NEAR(slowest, 0.85 * entry.fps, 1e-9) << id;
            EXPECT_NEAR(fastest, 1.15 * entry.fps, 0.001 * entry.fps) << id;
        } else {
            EXPECT_EQ(slowest, entry.fps) << id;
            EXPECT_EQ(fastest, entry.fps) << id;
        }
    }
}

} // namespace

} // namespace qv
