/*
 * Places obstacles, platforms and items in a flat world and follows the views that the world view
 * gives them, from their first showing until they return to the pool. A model is put through the
 * game scene, and updateElementViews then binds a view to it and lets go of those left behind. A
 * grabbed item that flies moves to the flight layer of the HUD and is credited on arrival, so many
 * tests compare the counters before and after a flight. Some cases move the ground by hand instead
 * of running the hero, to control exactly what the screen has passed.
 */
#include "app/assets/Assets.h"
#include "app/content/CollectableEntry.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentObstacles.h"
#include "app/content/ContentWorldElements.h"
#include "app/content/WorldContent.h"
#include "run/GameState.h"
#include "run/buses/Mediator.h"
#include "screens/WindowsManager.h"
#include "screens/hud/HeaderAndBottomHud.h"
#include "screens/hud/HudWindow.h"
#include "ui/gauges/RunCounterDisplays.h"
#include "view/WorldViewTest.h"
#include "view/effects/FlightHud.h"
#include "view/elements/ElementsLayer.h"
#include "world/items/Collectables.h"
#include "world/items/Platforms.h"
#include "world/obstacles/ObstacleElement.h"
#include "world/obstacles/Obstacles.h"

namespace qv {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Nothing is booted in the constructor: a test that patches content has to do so before it calls
// begin(). The put helpers return the view bound to the new model, so begin() must come before
// them.
class ItemViews : public WorldViewTest {
protected:
    static constexpr double NEAR_X = 1200;
    // An upper bound for waiting, not the length of a flight; after this long a grabbed item must
    // have arrived.
    static constexpr Millis LONGEST_FLIGHT = 3000;

    void begin() {
        useBareFlatWorld(host);
        boot(veteran(30));
        takeOver();
        showFrames(100);
    }

    ObstacleView& putObstacle(std::string_view id, double x = NEAR_X) {
        const ObstacleEntry& entry = *c().cnt->cntObstacles->getById(id);
        ObstacleElement& model = gsc().obstacles->putObstacleAtPoint(entry, x, 800, 0, 1);
        // The model has no view until this call. The cast to a reference throws if the view is of
        // another kind, so a wrong binding ends the test here.
        ec().worldView->updateElementViews();
        return dynamic_cast<ObstacleView&>(*model.data.view);
    }

    PlatformView& putPlatform(double x = NEAR_X) {
        const PlatformEntry* entry = c().cnt->cntPlatforms->getById("PMala");
        PlatformElement* model = gsc().platforms->putPlatformAtPoint(entry, x, 400, 1);
        ec().worldView->updateElementViews();
        return dynamic_cast<PlatformView&>(*model->data.view);
    }

    CollectableView& putItem(std::string_view id, double x = NEAR_X) {
        gsc().collectables->putCollectableAtPoint(*c().cnt->cntCollectables->getById(id), x, 600,
                                                  0);
        ec().worldView->updateElementViews();
        // The item just put is expected at the end of the active list. The game may put another
        // item than the one asked for, so tests that depend on the kind also compare entity.id.
        return dynamic_cast<CollectableView&>(*gsc().collectables->active().back()->view);
    }
};

TEST_F(ItemViews, ClippingRevealsNeitherAWaitingAnimationNorAPooledView) {
    begin();
    ObstacleView& trap = putObstacle("Pulapka");
    ObstacleView& fire = putObstacle("Ognisko");
    CollectableView& coin = putItem("Moneta");
    showFrames(1);
    // The trap's animation waits for playAnimation(), while the fire's runs from the start.
    // Drawing a frame must not show the one merely because it is on the screen, nor hide the
    // other.
    EXPECT_FALSE(trap.animation->visible());
    EXPECT_TRUE(fire.animation->visible());

    trap.playAnimation();
    coin.grab();
    // Long enough for the coin to land and its view to be put away. Its place may still be on the
    // screen, yet the next frame must not show it again.
    advance(LONGEST_FLIGHT);
    showFrames(1);
    EXPECT_TRUE(trap.animation->visible());
    EXPECT_FALSE(coin.isVisibleOnStage());
    EXPECT_EQ(ec().gameState->stats.coins, 1);
}

TEST_F(ItemViews, ViewsLeftBehindComeBackAsNewWithTheirModelsReturned) {
    begin();
    ObstacleView& trap = putObstacle("Pulapka");
    CollectableView& coin = putItem("Moneta");
    trap.playAnimation();
    // Leaves the trap in an unusual state, with its animation started and its main picture hidden,
    // so that a reused view has something to reset.
    trap.showMiddleImage(false);
    carryTo(8000);
    EXPECT_TRUE(gsc().obstacles->obstaclesActive().empty());
    EXPECT_TRUE(gsc().collectables->active().empty());

    // The same address proves that the view was taken from the pool and not built anew.
    EXPECT_EQ(&putObstacle("Pulapka", 9000), &trap);
    EXPECT_EQ(&putItem("Moneta", 20'000), &coin);
    showFrames(1);
    EXPECT_TRUE(trap.middleImage->visible());
    EXPECT_FALSE(trap.animation->visible());
    // The coin now lies at 20'000, far beyond the hero at about 8000, so its reused view must not
    // be showing yet.
    EXPECT_FALSE(coin.isShown());
}

// Moves the screen's left edge across the three elements in steps of 2 and notes for each kind the
// position at which its model leaves the active list.
TEST_F(ItemViews, AViewLeftBehindGoesOnlyOnceItsRightEdgeHasPassedTheScreensLeftEdge) {
    begin();
    constexpr double AT = 5000;
    ObstacleView& trap = putObstacle("Pulapka", AT);
    PlatformView& platform = putPlatform(AT);
    host.random.fixed = 0; // an item at rest, at the start of its twinkle
    CollectableView& coin = putItem("Moneta", AT);
    const double coinWidth = coin.bounds().width;
    host.random.fixed.reset();
    struct Kind {
        const char* name;
        double rightEdge;
        std::function<bool()> onScene;
        // Not a number means still on the scene. If an element never goes, both comparisons at the
        // end fail, since any ordering against it is false.
        double goneAt = NAN;
    };
    Kind kinds[] = {
        {"obstacle", trap.middleImage->x() + trap.middleImage->w,
         [&] { return !gsc().obstacles->obstaclesActive().empty(); }},
        {"platform", AT + platform.middleImage->w, [&] { return !gsc().platforms->vec().empty(); }},
        // An item stands at its centre, and its box reaches a whole size beyond.
        {"item", AT + coinWidth, [&] { return !gsc().collectables->active().empty(); }},
    };
    constexpr double STEP = 2;
    for (double left = AT - 1000; left < AT + 2000; left += STEP) {
        // A ground position of -left puts the world's x = left at the left edge of the screen. No
        // time passes in this loop, so only the scrolling can remove a view.
        ground().setX(-left);
        ec().worldView->updateElementViews();
        for (Kind& kind : kinds) {
            if (std::isnan(kind.goneAt) && !kind.onScene()) {
                kind.goneAt = left;
            }
        }
    }
    for (const Kind& kind : kinds) {
        // An element must survive while its edge just touches the screen's and be gone one step
        // later. With a right edge at 5100 it is still there at 5100 and gone at 5102.
        EXPECT_GT(kind.goneAt, kind.rightEdge) << kind.name;
        EXPECT_LE(kind.goneAt, kind.rightEdge + STEP) << kind.name;
    }
}

TEST_F(ItemViews, AnItemInFlightHoldsBackThoseLeftBehindAfterItUntilItArrives) {
    begin();
    CollectableView& flying = putItem("Moneta", 5000);
    CollectableView& waiting = putItem("Moneta", 5100);
    flying.grab();
    const auto passBoth = [this] {
        // Puts the screen far beyond both coins, so their position alone would let them go.
        ground().setX(-1e7);
        ec().worldView->updateElementViews();
    };
    passBoth();
    // The second coin is not flying, yet it stays too, because the one before it in the list
    // cannot be released. Its model and view must therefore remain bound to each other as well.
    EXPECT_EQ(gsc().collectables->active().size(), 2U);
    EXPECT_EQ(flying.model->view, &flying) << "a view in flight keeps its model";
    EXPECT_EQ(waiting.model->view, &waiting);

    advance(LONGEST_FLIGHT);
    EXPECT_EQ(ec().gameState->stats.coins, 1);
    passBoth();
    EXPECT_TRUE(gsc().collectables->active().empty());
}

TEST_F(ItemViews, EachPartOfAnObstacleOrAPlatformIsDrawnInItsOwnSublayer) {
    begin();
    // Translates the layer named in the content into the sublayer of the ground. Front leaves the
    // switch for the last return, so every path gives a layer.
    const auto layerNamed = [this](SceneryLayer layer) {
        switch (layer) {
        case SceneryLayer::Rear:
            return ground().rearLayer.get();
        case SceneryLayer::Middle:
            return ground().middleLayer.get();
        case SceneryLayer::Front:
            break;
        }
        return ground().frontLayer.get();
    };
    const ObstacleView& branch = putObstacle("Konar");
    ASSERT_TRUE(branch.frontImage);
    EXPECT_EQ(branch.middleImage->parent(), ground().obstaclesLayer.get());
    EXPECT_EQ(branch.frontImage->parent(), ground().frontLayer.get());

    for (const char* id : {"Pulapka", "Ognisko"}) {
        SCOPED_TRACE(id);
        const ObstacleView& view = putObstacle(id, NEAR_X + 1000);
        const WorldElementEntry& element = *c().cnt->cntWorldElements->getObjectById(id);
        ASSERT_TRUE(view.animation);
        EXPECT_EQ(view.middleImage->parent(), ground().obstaclesLayer.get());
        // The animation goes to the layer its content entry names, which may differ from the
        // sublayer that holds the main picture.
        EXPECT_EQ(view.animation->parent(), layerNamed(element.anim->layer));
    }
    EXPECT_EQ(putPlatform().middleImage->parent(), ground().platformLayer.get());
}

TEST_F(ItemViews, AnItemOnItsWayToTheCounterIsNotCreditedToTheNextRun) {
    begin();
    putItem("Moneta").grab();
    ASSERT_EQ(ec().gameState->stats.coins, 0) << "still in flight";
    // Restarts while the coin is in the air; its arrival must not reach the new run's statistics.
    c().engine->init();
    advance(LONGEST_FLIGHT);
    EXPECT_EQ(ec().gameState->stats.coins, 0);
    // Had the interrupted flight returned its view to the pool twice, two new coins would be given
    // the same view.
    EXPECT_NE(&putItem("Moneta"), &putItem("Moneta"));
}

TEST_F(ItemViews, OnlyGoodFoodWobblesUnderTheWorm) {
    begin();
    // A twinkle turns one way only, and overshoots its rest by little.
    const auto wobbles = [this](const CollectableView& view) {
        double least = 0;
        double most = 0;
        for (int frame = 0; frame < 40; ++frame) {
            driver().advanceFrames(1);
            least = std::min(least, view.rotation());
            most = std::max(most, view.rotation());
        }
        return least < -0.28 && most > 0.28;
    };
    // Put before the power-up starts, to show that items already lying there begin to wobble too,
    // and not only those put afterwards.
    CollectableView& earlier = putItem("Jablko");
    hero().powerUpParams.wormMultiplier = 2;
    ec().hudMediator->stateToWnd.animatePowerUp(3);
    EXPECT_TRUE(wobbles(earlier));
    EXPECT_TRUE(wobbles(putItem("Jablko")));
    EXPECT_FALSE(wobbles(putItem("Zbuk")));
    EXPECT_FALSE(wobbles(putItem("Moneta")));

    hero().powerUpParams.reset();
    // The views learn from this update that the worm has ended.
    ec().worldView->updateElementViews();
    EXPECT_FALSE(wobbles(earlier));
}

TEST_F(ItemViews, AnItemShowsAtItsContentsSizeAPowerUpLargerAndTwinklesSmaller) {
    begin();
    double x = NEAR_X;
    for (const char* id : {"Moneta", "SuperMoneta", "Jablko", "Zbuk", "magness"}) {
        SCOPED_TRACE(id);
        // Far apart, for power-ups keep their distance from each other.
        x += 100'000;
        const CollectableEntry& entry = *c().cnt->cntCollectables->getById(id);
        // A default scale of 0 means that none is set and counts as 1.
        const double size = entry.defaultScale != 0 ? entry.defaultScale : 1;
        const double kind = entry.type == CollectableEntry::TYPE_POWERUP ? 1.17 : 0.9;
        // With a size and an atlas scale of 1 an ordinary item gets 0.7 * 0.9 = 0.63 and a
        // power-up 0.7 * 1.17 = 0.819. The twinkle then takes the ordinary one down to 0.88 *
        // 0.63, about 0.554.
        const double base = 0.7 * size / c().assets->getAtlasScaleForCollectable(entry) * kind;
        CollectableView& view = putItem(id, x);
        ASSERT_EQ(view.entity.id, id);
        double least = base;
        // Two hundred frames are enough to catch the smallest point of the twinkle, wherever in it
        // the item begins.
        for (int frame = 0; frame < 200; ++frame) {
            driver().advanceFrames();
            least = std::min(least, view.scaleX());
        }
        EXPECT_NEAR(least, 0.88 * base, 0.002 * base);
    }
}

TEST_F(ItemViews, AGrabbedCoinFliesIntoItsCounterAFifthOfTheWayInAtItsOwnPace) {
    begin();
    CollectableView& coin = putItem("Moneta");
    driver().advanceFrames();
    coin.grab();
    HudWindow& hud = *c().windowsManager->hudWnd;
    const Node& counter = *nodesOfType<CoinsCollected>(hud).at(0);
    const Point target{counter.x() + 0.2 * counter.width(), counter.y() + 0.2 * counter.height()};
    // Read after the grab, because the grab moves the coin to the flight layer and its position is
    // then in the same coordinates as the counter's.
    const Point start = coin.position();
    // The pace is 0.17 seconds for every 500 units, so a coin 1000 units away needs 0.34 seconds.
    const double seconds = 0.17 * std::hypot(target.x - start.x, target.y - start.y) / 500;
    const Millis grabbed = host.clock.millis();
    Point last = start;
    Millis arrived = 0;
    // Position and time are noted before each frame, so they hold the last moment at which the
    // coin was still visible. This can be about a frame short of the arrival, which the 20 ms
    // below allow for.
    while (host.clock.millis() - grabbed < LONGEST_FLIGHT && coin.parent() != nullptr &&
           coin.visible()) {
        last = coin.position();
        arrived = host.clock.millis() - grabbed;
        driver().advanceFrames();
    }
    EXPECT_NEAR(last.x, target.x, 5);
    EXPECT_NEAR(last.y, target.y, 5);
    EXPECT_NEAR(static_cast<double>(arrived), 1000 * seconds, 20);
}

// Grabs one item of each kind in turn. With a counter given, the item must fly there and count on
// arrival; without one it must be counted at once and stay off the flight layer.
TEST_F(ItemViews, AGoodItemFliesToItsOwnCounterAndWhatHarmsOrActsIsCountedWhereItLies) {
    // Lists all the items used here under level 30, the level of the player that begin() boots.
    patchContent(host, "levelUp.json", R"({"30": {"collectables":
        ["Moneta", "Jablko", "Exp", "Jajko", "Zbuk", "battery", "banana"]}})");
    begin();
    const HeaderAndBottomHud& header = *c().windowsManager->hudWnd->headerHud;
    const Container& flying = ec().flightHud->flightLayer();
    const struct {
        const char* id;
        /// None for an item that does not fly.
        const Node* counter;
    } grabs[] = {{"Moneta", header.coinsCollected.get()},
                 {"Jablko", header.energyProgressBar.get()},
                 {"Exp", header.expCollected.get()},
                 {"Jajko", header.goldenEggCollected.get()},
                 {"Zbuk", nullptr},
                 {"battery", nullptr},
                 {"banana", nullptr}};
    // Side by side, for the test's sake.
    ec().gameState->world.minDistanceToNextGoldenEgg = 0;
    ec().gameState->world.minDistanceToNextPowerUp = 0;
    gsc().collectables->init();
    for (const auto& [id, counter] : grabs) {
        SCOPED_TRACE(id);
        host.random.fixed = 0; // an item at rest, as it is when it sets off
        CollectableView& item = putItem(id);
        host.random.fixed.reset();
        ASSERT_EQ(item.entity.id, id);
        // Measured in the flight layer's coordinates before the grab, so it can be compared with
        // the width after the item has changed its parent. In flight it is drawn at 0.8 of that.
        const double width = item.boundsIn(&flying).width;
        item.grab();
        if (counter == nullptr) {
            EXPECT_NE(item.parent(), &flying);
            EXPECT_TRUE(gsc().collectables->active().empty()) << "counted at once";
            continue;
        }
        ASSERT_EQ(item.parent(), &flying);
        EXPECT_NEAR(item.width(), 0.8 * width, 1e-6);
        EXPECT_FALSE(gsc().collectables->active().empty()) << "counted on arrival";
        Point last = item.position();
        // Counts about 16 ms for each frame, so an item that never arrives ends the loop after 188
        // frames instead of hanging the test.
        for (Millis flown = 0; flown < LONGEST_FLIGHT && item.visible(); flown += 16) {
            last = item.position();
            driver().advanceFrames();
        }
        EXPECT_NEAR(last.x, counter->x() + 0.2 * counter->width(), 5);
        EXPECT_NEAR(last.y, counter->y() + 0.2 * counter->height(), 5);
        EXPECT_TRUE(gsc().collectables->active().empty());
    }
}

// Two frames after the first coin, about 34 ms, the second is credited where it lies. Four frames
// after it, about 68 ms, it flies and the count has not changed yet.
TEST_F(ItemViews, CoinsFlyToTheCounterAtMostOnceInFiftyMilliseconds) {
    begin();
    for (const int frames : {2, 4}) {
        SCOPED_TRACE(frames);
        CollectableView& first = putItem("Moneta");
        CollectableView& second = putItem("Moneta", NEAR_X + 100);
        first.grab();
        const Millis flown = c().now;
        driver().advanceFrames(frames);
        const int coins = ec().gameState->stats.coins;
        second.grab();
        const bool flies = c().now - flown > 50;
        // Makes sure that the two frame counts really fall on either side of the 50 ms.
        EXPECT_EQ(flies, frames == 4);
        EXPECT_EQ(ec().gameState->stats.coins, coins + (flies ? 0 : 1));
        // Lets the coins land, so that neither the count nor the pause carries over into the next
        // round.
        advance(LONGEST_FLIGHT);
    }
}

TEST_F(ItemViews, AHitPlatformDipsFortyAndRisesBackFasterAndFasterForAFifthOfASecond) {
    begin();
    PlatformView& platform = putPlatform();
    platform.hit();
    const Millis hit = c().now;
    for (int frame = 0; frame < 16; ++frame) {
        driver().advanceFrames();
        // The share of the 200 ms that has passed, held at 1 once they are over. Halfway, at 100
        // ms, the cube is 0.125 and the platform still lies 40 * 0.875 = 35 below its place, at
        // 435.
        const double t = std::min(1.0, static_cast<double>(c().now - hit) / 200);
        EXPECT_NEAR(platform.middleImage->y(), 400 + 40 * (1 - t * t * t), 1) << c().now - hit;
    }
}

TEST_F(ItemViews, APlatformHitTwiceSpringsBackToItsPlace) {
    begin();
    PlatformView& platform = putPlatform();
    platform.hit();
    advance(100);
    EXPECT_GT(platform.middleImage->y(), 420);
    // The second hit comes while the platform is still low. It must spring back to its resting
    // place at 400 and not to the height at which it was hit again.
    platform.hit();
    advance(300);
    EXPECT_EQ(platform.middleImage->y(), 400);
}

TEST_F(ItemViews, MissingPicturesAndAnimationsAreLoggedAndDoNothing) {
    // The patched list has one animation without any pictures and none for the fire, and the small
    // platform below names an element that does not exist. All of it has to be in place before
    // begin() loads the content.
    patchContent(host, "animations.json", R"({"animations": [{"id": "pulapka", "fps": 5}]})");
    patchContent(host, "platforms.json", R"({"platforms": [
        {"id": "PMala", "elementId": "Nowhere"}, {"id": "PDuza", "elementId": "Skala1", "pool": 1}]})");
    begin();
    // Each element is also used after being put, since a view without its picture or animation
    // must stand a hit and a start as well.
    putPlatform().hit();
    putObstacle("Ognisko");
    putObstacle("Pulapka").playAnimation();
    advance(300);
    // Leaves the incomplete elements behind, so that releasing their views is covered too.
    carryTo(8000);

    const std::vector<std::string> logged = takeErrors();
    for (const char* text :
         {"No worldElement for platform setting PMala Nowhere", "No mid property",
          "No animation with given id: ognisko", "Corrupted Animation"}) {
        EXPECT_THAT(logged, Contains(HasSubstr(text)));
    }
}

} // namespace

} // namespace qv
