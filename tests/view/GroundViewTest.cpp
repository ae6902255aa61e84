/*
 * Boots a world and checks how its ground is drawn: the order and clipping of the layers, the
 * loading and reuse of block views, the earth and add-ons of single blocks, and the draw calls of
 * a frame. The shared fixture walks the node tree and compares the block views with the chain of
 * blocks they show, while cases about one block build a view by hand and place it in containers of
 * their own. The world is booted first, since the ground, the content and the stage width are read
 * from it.
 */
#include "app/assets/ImageScaled.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentWorldElements.h"
#include "app/layouts/LayoutsManager.h"
#include "platform/Runtime.h"
#include "platform/display/Quad.h"
#include "view/WorldViewTest.h"
#include "view/elements/ClippingableSprite.h"
#include "view/elements/WorldAssetViewScaled.h"
#include "view/layers/BlockView.h"
#include "view/layers/BlocksSubLayer.h"
#include "world/NumberGenerator.h"

#include <set>

namespace qv {
namespace {

constexpr double METRE = 333;

class GroundViews : public WorldViewTest {
protected:
    using WorldViewTest::WorldViewTest;

    // Lists a node before its children, depth first, hidden ones included, so callers that care
    // about sight must filter.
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
        // Only leaves count, as a container covers ground without drawing it. The container test
        // comes first, so the sublayer's own parent is never asked for. A hidden block need not
        // clear the flag of its picture, hence the look at the parent.
        return std::ranges::any_of(nodesOf(*ground().blocksSubLayer), [&](Node* node) {
            return node->asContainer() == nullptr && node->visible() && node->parent()->visible() &&
                   node->boundsIn(&ground()).contains(point);
        });
    }

    // View i must show the very entity of block i, compared by address, with the same top left
    // corner. A failed assertion leaves only this helper, so the calling test runs on.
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
    // The order has to match before the loop below may pair children with layers by index.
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
    // Both are copies that differ in nothing but the flag, so the order below comes from it alone
    // and the content stays as it was.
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
        // The layer may hold pictures already, so places are counted from the top. In an empty
        // layer the three, added as first, under, last, end up as under, first, last at 0, 1 and
        // 2.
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
    // Looks at every tenth frame, as each look walks the whole tree. Addresses gather over the
    // whole way, while the node count keeps its peak.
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

    // The first half sets the yardstick and the second may add less than a quarter to it: with 400
    // addresses seen by halfway, 499 pass at the end and 500 fail.
    EXPECT_LT(mostOnScene, mostByHalfway * 5 / 4);
    EXPECT_LT(seen.size(), seenByHalfway * 5 / 4);

    c().engine->init();
    expectViewsMatchChain();
}

TEST_F(GroundViews, GroundIsReadyAQuarterWidthAheadAndGoesBehindFifteenAtATime) {
    boot(veteran());
    takeOver();
    BlocksSubLayer& layer = *ground().blocksSubLayer;
    const double stageWidth = c().layouts->stageWidth();
    const auto visibleWidth = [&](double zoom) { return truncate(stageWidth / zoom); };
    // The start of the last view has to reach this line. With a stage 1280 wide, zoom 2 shows 640
    // units, so for left 0 the line is at 800.
    const auto readyUpTo = [&](int left, double zoom) { return left + 1.25 * visibleWidth(zoom); };
    // Views wholly left of this line may go; the last one stays, as new ground joins it.
    const auto countBehind = [&](int left, double zoom) {
        // With the same 640 units in sight, this line lies 96 units left of the view.
        const double line = left - 0.15 * visibleWidth(zoom);
        std::size_t count = 0;
        while (count + 1 < layer.blocks.size() &&
               layer.blocks[count]->x() + layer.blocks[count]->bWidth < line) {
            ++count;
        }
        return count;
    };

    // A wide view readies ground far ahead; a close one then leaves blocks behind with no load due.
    layer.update(0, 0.2);
    // At zoom 0.2 a stage of 1280 shows 6400 units, so ground is ready up to 8000, well past what
    // zoom 2 asks for.
    EXPECT_GE(layer.blocks.back()->x(), readyUpTo(0, 0.2));
    constexpr double CLOSE = 2;
    int purgesAlone = 0;
    int purgesWithLoad = 0;
    int loads = 0;
    for (int left = 0; loads < 4; left += 25) {
        // Read before the update, which may take views off the front and add some at the back.
        const std::size_t behind = countBehind(left, CLOSE);
        const BlockView* first = layer.blocks.front().get();
        const BlockView* last = layer.blocks.back().get();
        const bool loadDue = last->x() < readyUpTo(left, CLOSE);
        layer.update(left, CLOSE);

        const bool loaded = layer.blocks.back().get() != last;
        ASSERT_EQ(loaded, loadDue) << left << ": the last view starts at " << last->x();
        ASSERT_GE(layer.blocks.back()->x(), readyUpTo(left, CLOSE)) << left;
        // Views go in two cases: when fifteen or more have piled up, or along with a load, however
        // few there are. Then none may stay behind the line; otherwise the front view must be
        // untouched.
        if (behind >= 15 || loadDue) {
            ASSERT_EQ(countBehind(left, CLOSE), 0U) << left;
            purgesAlone += behind >= 15 && !loadDue ? 1 : 0;
            purgesWithLoad += behind > 0 && behind < 15 && loadDue ? 1 : 0;
        } else {
            ASSERT_EQ(layer.blocks.front().get(), first) << left << ": " << behind << " behind";
        }
        loads += loaded ? 1 : 0;
        expectViewsMatchChain();
    }
    // Both ways must have occurred within the four loads, or the loop would have passed without
    // trying one of them.
    EXPECT_GT(purgesAlone, 0);
    EXPECT_GT(purgesWithLoad, 0);
}

TEST_F(GroundViews, ABlockHasItsEarthJustUnderItsPictureAndAMirroredOneKeepsItsBox) {
    boot(veteran());
    takeOver();
    constexpr Point AT{1000, 2000};
    struct Drawn {
        Rect picture;
        bool flipped = false;
        std::optional<Rect> earth;
        Rgb earthColour = 0;
    };
    const auto draw = [&](const GroundEntry& entry) {
        NumberGenerator rnd(c().random);
        BlockView view(c(), entry, rnd);
        Container earth;
        Container addOns;
        view.place(AT, earth, addOns);
        Drawn drawn;
        const Node& picture = *view.children().front();
        drawn.picture = picture.boundsIn(&view);
        drawn.flipped = picture.scaleX() < 0;
        if (earth.numChildren() > 0) {
            const auto& quad = dynamic_cast<const Quad&>(*earth.children().front());
            Rect box = quad.bounds();
            // The earth lies in a container of its own and so in world coordinates, while the
            // picture is measured within the block. Taking off the block's place makes the two
            // comparable: an earth at x 1010 becomes 10.
            box.x -= AT.x;
            box.y -= AT.y;
            drawn.earth = box;
            drawn.earthColour = quad.color();
        }
        return drawn;
    };

    const ContentAssets& assets = *c().cnt->cntAssets;
    int mirrored = 0;
    for (const auto& [id, entry] : assets.ground) {
        const Drawn drawn = draw(entry);
        ASSERT_EQ(drawn.earth.has_value(), entry.quad) << id;
        if (drawn.earth) {
            EXPECT_EQ(drawn.earthColour, Rgb{0x3C2B1A}) << id;
            EXPECT_NEAR(drawn.earth->x, drawn.picture.x, 1e-6) << id;
            EXPECT_NEAR(drawn.earth->width, drawn.picture.width, 1e-6) << id;
            // The earth begins four units above the lower edge of the picture, so the two overlap:
            // a picture ending at 100 has earth from 96.
            EXPECT_NEAR(drawn.earth->y, drawn.picture.bottom() - 4, 1e-6) << id;
        }
        EXPECT_EQ(drawn.flipped, entry.mirror.has_value()) << id;
        if (entry.mirror) {
            ++mirrored;
            const Drawn original = draw(*assets.groundById(*entry.mirror));
            EXPECT_NEAR(drawn.picture.x, original.picture.x, 1e-6) << id;
            EXPECT_NEAR(drawn.picture.right(), original.picture.right(), 1e-6) << id;
            // Turning round must not move the box sideways, only up or down by endY. With an
            // original at y -40 and an endY of -30, the mirrored picture is at -10.
            EXPECT_NEAR(drawn.picture.y, original.picture.y - entry.endY, 1e-6) << id;
        }
    }
    // Without this, content with no mirrored entry would pass unnoticed.
    EXPECT_GT(mirrored, 0);
}

TEST_F(GroundViews, AddOnsLieInTheEarthAsTheContentSaysWithTheirDrawnLooks) {
    boot(veteran());
    takeOver();
    const GroundAddons& addons = c().cnt->cntAssets->addons;
    ASSERT_FALSE(addons.kinds.empty());
    NumberGenerator rnd(c().random);
    constexpr int VIEWS = 1500;
    int withAddOn = 0;
    int turnedOver = 0;
    std::set<std::size_t> kindsSeen;
    struct Spread {
        const char* what;
        double low;
        double high;
        double least = INFINITY;
        double most = -INFINITY;
    };
    // The order is that of the values array in the loop below.
    std::vector<Spread> spreads{
        {"depth below the top of the earth", -60, 190},
        {"rotation", -0.5 * PI, 0.3 * PI},
        {"alpha", 0.35, 0.9},
        {"size, of the kind's", 0.7, 1.4},
    };
    for (const double mirror : {0, 1}) {
        const GroundEntry& entry = *c().cnt->cntAssets->groundById(mirror ? 13 : 2);
        for (int i = 0; i < VIEWS; ++i) {
            BlockView view(c(), entry, rnd);
            Container earth;
            Container addOns;
            // Placed twice, as a pooled view is: the add-on goes with the block.
            view.place({-7000, 300}, earth, addOns);
            view.leaveScene();
            // If the first placing left its add-on behind, the container's front child would still
            // be that one, near x -7000, and the check of x would fail.
            view.place({1000, 2000}, earth, addOns);
            if (addOns.numChildren() == 0) {
                continue;
            }
            ++withAddOn;
            const auto& addOn = dynamic_cast<const ImageScaled&>(*addOns.children().front());
            const Node& picture = *view.children().front();
            const Rect earthBox = earth.children().front()->bounds();
            std::size_t kind = 0;
            // The kind is found by matching the add-on's texture against a fresh image of each
            // kind. Two kinds with one texture would count as the first, and the number of kinds
            // seen would then fall short.
            while (kind < addons.kinds.size() &&
                   ImageScaled(c(), addons.kinds[kind].asset).texture() != addOn.texture()) {
                ++kind;
            }
            ASSERT_LT(kind, addons.kinds.size());
            kindsSeen.insert(kind);
            const ImageScaled plain(c(), addons.kinds[kind].asset);
            // Centred on the earth of the picture's own box, which for a mirrored block begins
            // at its right edge.
            EXPECT_NEAR(addOn.x(), 1000 + picture.x() + (view.bWidth - plain.width()) / 2, 1e-6);
            // Dividing by the plain image's scale takes out what the atlas needs, and dividing by
            // the kind's scale below leaves the random share: a size of 0.6 for a kind of 0.5
            // counts as 1.2.
            const double size = addOn.scaleY() / plain.scaleY();
            EXPECT_NEAR(std::abs(addOn.scaleX()), addOn.scaleY(), 1e-9);
            turnedOver += addOn.scaleX() < 0 ? 1 : 0;
            const double values[] = {addOn.y() - earthBox.y, addOn.rotation(), addOn.alpha(),
                                     size / addons.kinds[kind].scale};
            for (std::size_t v = 0; v < spreads.size(); ++v) {
                spreads[v].least = std::min(spreads[v].least, values[v]);
                spreads[v].most = std::max(spreads[v].most, values[v]);
            }
        }
    }
    // Over 3000 independent draws the standard deviation of the share is below 0.01, so 0.04
    // leaves ample room for chance.
    EXPECT_NEAR(withAddOn / (2.0 * VIEWS), addons.probability, 0.04);
    EXPECT_EQ(kindsSeen.size(), addons.kinds.size());
    EXPECT_NEAR(turnedOver / static_cast<double>(withAddOn), 0.5, 0.06);
    for (const Spread& spread : spreads) {
        // The extremes must stay inside the range and also come within 3% of its ends. For the
        // depth, 250 wide, that is 7.5, so the least lies below -52.5 and the most above 182.5.
        const double margin = (spread.high - spread.low) * 0.03;
        EXPECT_GE(spread.least, spread.low - 1e-9) << spread.what;
        EXPECT_LT(spread.least, spread.low + margin) << spread.what;
        EXPECT_LE(spread.most, spread.high + 1e-9) << spread.what;
        EXPECT_GT(spread.most, spread.high - margin) << spread.what;
    }
}

TEST_F(GroundViews, ABlockIsHiddenOnlyBesideTheViewOrBelowIt) {
    boot(veteran());
    takeOver();
    NumberGenerator rnd(c().random);
    BlockView view(c(), *c().cnt->cntAssets->groundById(1), rnd);
    Container earth;
    Container addOns;
    view.place({1000, 2000}, earth, addOns);
    const double right = 1000 + view.bWidth;
    const double top = 2000 + view.children().front()->y();
    struct Case {
        const char* where;
        Rect area;
        bool shown;
    };
    // Touching edges still count as in sight, and each hidden case is one unit past such an edge.
    // A block above the view stays shown even 5000 units away, because its earth may reach down
    // into the picture.
    const Case cases[] = {
        {"around it", {0, 0, 3000, 3000}, true},
        {"its right edge on the view's left edge", {right, 0, 3000, 3000}, true},
        {"just left of the view", {right + 1, 0, 3000, 3000}, false},
        {"its left edge on the view's right edge", {-2000, 0, 3000, 3000}, true},
        {"just right of the view", {-2001, 0, 3000, 3000}, false},
        {"far above the view", {0, top + 5000, 3000, 3000}, true},
        {"its top on the view's bottom edge", {0, top - 3000, 3000, 3000}, true},
        {"just below the view", {0, top - 3001, 3000, 3000}, false},
    };
    for (const Case& each : cases) {
        view.updateClipping(each.area);
        EXPECT_EQ(view.visible(), each.shown) << each.where;
    }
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
            // y grows downwards. With the view's bottom at 720, a surface at 900 is out of sight
            // and needs no earth, while one at 600 needs something drawn at 720.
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
        // Renewed in each round, so that one shield need not last through all 40 moments.
        hero().startTimedShield(static_cast<double>(c().now));
        tap();
        advance(500);
        driver().runtime().render();
        most = std::max(most, driver().runtime().drawCalls());
    }
    // The lower bound fails a run in which hardly anything was drawn, which the upper one would
    // let through.
    EXPECT_THAT(most, testing::AllOf(testing::Ge(4), testing::Le(20)));
}

} // namespace

} // namespace qv
