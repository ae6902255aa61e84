#include "app/content/ContentWorldElements.h"
#include "platform/Runtime.h"
#include "platform/display/Quad.h"
#include "view/WorldViewTest.h"
#include "view/elements/ClippingableSprite.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "view/layers/BlocksSubLayer.h"

#include <set>

namespace qv {
namespace {

constexpr double METRE = 333;

class GroundViews : public WorldViewTest {
protected:
    using WorldViewTest::WorldViewTest;

    static void collect(Node& node, std::vector<Node*>& nodes) {
        nodes.push_back(&node);
        if (const Container* container = node.asContainer()) {
            for (const auto& child : container->children()) {
                collect(*child, nodes);
            }
        }
    }

    std::vector<Node*> nodesOf(Node& root) {
        std::vector<Node*> nodes;
        collect(root, nodes);
        return nodes;
    }

    /// Whether a block's picture or its earth is drawn at this point of the world.
    bool drawsGroundAt(Point point) {
        return std::ranges::any_of(nodesOf(*ground().blocksSubLayer), [&](Node* node) {
            return node->asContainer() == nullptr && node->visible() && node->parent()->visible() &&
                   node->boundsIn(&ground()).contains(point);
        });
    }

    void expectViewsMatchChain() {
        const auto& views = ground().blocksSubLayer->blocks;
        const auto& chain = gsc().blocks->blocks;
        ASSERT_EQ(views.size(), chain.size());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            ASSERT_EQ(&views[i]->entity, &chain[i]->entity);
            ASSERT_NEAR(views[i]->bounds().x, chain[i]->rect.x, 1e-6);
            ASSERT_NEAR(views[i]->bounds().y, chain[i]->rect.y, 1e-6);
        }
    }
};

TEST_F(GroundViews, TheWorldIsDrawnInFourteenLayersOfWhichSomeHideWhatIsOutOfSight) {
    boot(veteran());
    takeOver();
    struct Layer {
        const char* name;
        bool clipped;
    };
    // Bottom up.
    const std::vector<Layer> layers{
        {"airLayer", true},           {"rearLayer", true},         {"blocksSubLayer", false},
        {"onBlocksSubLayer", false},  {"middleLayer", true},       {"platformLayer", false},
        {"obstaclesLayer", false},    {"collectablesLayer", true}, {"effectsLayer", false},
        {"heroSubLayer", false},      {"npcSubLayer", true},       {"frontLayer", true},
        {"effectsFrontLayer", false}, {"powerUpSubLayer", false},
    };
    std::vector<std::string> drawn;
    for (const auto& child : ground().children()) {
        drawn.push_back(child->name());
    }
    std::vector<std::string> wanted;
    for (const Layer& layer : layers) {
        wanted.push_back(layer.name);
    }
    ASSERT_EQ(drawn, wanted);

    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == std::string_view("blocksSubLayer")) {
            continue; // it sees to its own blocks
        }
        Container& layer = *ground().children()[i]->asContainer();
        const auto afar = std::make_shared<ClippingableSprite>();
        afar->add<Quad>(100, 100);
        afar->updateWH();
        afar->setPosition(area().right() + 5000, area().y);
        layer.addChild(afar);
        ec().worldView->updateClipBounds();
        EXPECT_EQ(afar->visible(), !layers[i].clipped) << layers[i].name;
        afar->setX(area().right()); // only touching the edge is in sight
        ec().worldView->updateClipBounds();
        EXPECT_TRUE(afar->visible()) << layers[i].name;
        layer.removeChild(*afar);
    }
}

TEST_F(GroundViews, ABigPictureGoesUnderItsLayerAndAnyOtherOnTop) {
    boot(veteran());
    takeOver();
    const WorldPicture* shipped = nullptr;
    for (const WorldElementEntry& element : c().cnt->cntWorldElements->elements) {
        if (element.mid) {
            shipped = &*element.mid;
            break;
        }
    }
    ASSERT_NE(shipped, nullptr);
    WorldPicture small = *shipped;
    small.big = false;
    WorldPicture big = *shipped;
    big.big = true;

    for (const auto& [layer, target] : {std::pair{GroundLayer::LAY_REAR, ground().rearLayer},
                                        {GroundLayer::LAY_MIDDLE, ground().middleLayer},
                                        {GroundLayer::LAY_FRONT, ground().frontLayer}}) {
        const auto first = std::make_shared<WorldAssetViewScaled>("small", c(), small);
        const auto under = std::make_shared<WorldAssetViewScaled>("big", c(), big);
        const auto last = std::make_shared<WorldAssetViewScaled>("small", c(), small);
        for (const auto& picture : {first, under, last}) {
            ground().addToLayer(layer, picture);
        }
        const std::size_t top = target->numChildren() - 1;
        EXPECT_EQ(target->childIndex(*under), 0U);
        EXPECT_EQ(target->childIndex(*first), top - 1);
        EXPECT_EQ(target->childIndex(*last), top);
    }
}

TEST_F(GroundViews, LiveViewsStayFlatOver5000Metres) {
    boot(veteran(30));
    takeOver();
    // Views are never destroyed, so a pool that leaked would show as ever new addresses.
    std::set<Node*> seen;
    std::size_t mostOnScene = 0;
    int frame = 0;
    const auto sample = [&] {
        if (++frame % 10 == 0) {
            const std::vector<Node*> nodes = nodesOf(ground());
            seen.insert(nodes.begin(), nodes.end());
            mostOnScene = std::max(mostOnScene, nodes.size());
            expectViewsMatchChain();
        }
    };
    carryTo(2500 * METRE, sample);
    const std::size_t seenByHalfway = seen.size();
    const std::size_t mostByHalfway = mostOnScene;
    carryTo(5000 * METRE, sample);

    EXPECT_LT(mostOnScene, mostByHalfway * 5 / 4);
    EXPECT_LT(seen.size(), seenByHalfway * 5 / 4);

    c().engine->init();
    expectViewsMatchChain();
}

class GroundOnScreen : public GroundViews, public testing::WithParamInterface<int> {
protected:
    GroundOnScreen() : GroundViews({.screenWidth = GetParam(), .screenHeight = 720}) {}

    void expectEarthToTheBottom() {
        const Rect view = area();
        for (const double share : {0.0, 0.3, 0.6, 1.0}) {
            const double x = view.x + share * view.width;
            const double surface = gsc().blocks->getGroundLevelForX(x, false);
            ASSERT_FALSE(std::isnan(surface)) << x;
            ASSERT_TRUE(surface > view.bottom() || drawsGroundAt({x, view.bottom()})) << x;
        }
    }
};

TEST_P(GroundOnScreen, EarthReachesTheScreensEdges) {
    boot(veteran(30));
    c().engine->pauseRendering();
    for (int frame = 0; frame < 50; ++frame) {
        showFrames(1);
        expectEarthToTheBottom();
    }
    takeOver();
    showFrames(100);
    carryTo(150 * METRE, [this] { expectEarthToTheBottom(); });

    // Far below the ground, and with no load due, the earth still has to follow.
    putFootAt(hero().downPoints[0].x, hero().downPoints[0].y + 8000);
    showFrames(10);
    expectEarthToTheBottom();
}

INSTANTIATE_TEST_SUITE_P(Shapes, GroundOnScreen, testing::Values(960, 1280, 1680));

TEST_F(GroundViews, AFrameOfARunTakesAtMost20DrawCalls) {
    boot(veteran(30));
    startRun();
    int most = 0;
    for (int moment = 0; moment < 40; ++moment) {
        hero().startTimedShield(static_cast<double>(c().now));
        tap();
        advance(500);
        driver().runtime().render();
        most = std::max(most, driver().runtime().drawCalls());
    }
    EXPECT_THAT(most, testing::AllOf(testing::Ge(4), testing::Le(20)));
}

} // namespace

} // namespace qv
