/*
 * Checks how obstacles are chosen, placed and moved. The choices are weighted draws, so a test
 * writes the draws it wants into host.random.script and reads off which kind or pattern comes of
 * them. Where the kinds matter, it patches the content before booting, to leave one or two entries
 * of known weight. Distance limits are met by writing hero().x and then calling the placing
 * methods directly, without playing up to that point.
 */
#include "app/content/ContentAssets.h"
#include "platform/core/Numbers.h"
#include "world/ground/BlockGroundElement.h"

#include "ObstacleCourse.h"

namespace qv {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(WeightedLots, RetunedWeightsLoseTheirFractionsAndFallBackOnTheLastLot) {
    WeightedLots<char> lots;
    lots.add("mud", '1', 3);
    lots.add("box", '2', 2);
    lots.add("mud", '3', 3);
    // The lots drawn by `count` evenly spread draws.
    const auto drawn = [&](int count) {
        std::string order;
        for (int i = 0; i < count; ++i) {
            order += lots.draw((i + 0.5) / count);
        }
        return order;
    };

    // Halved, 3, 2 and 3 become 1, 1 and 1 without their fractions, yet the draws still spread
    // over 4. They come to 0.5, 1.5, 2.5 and 3.5, and the last, being past all three weights,
    // falls to the last lot.
    lots.scaleAll(0.5);
    EXPECT_EQ(drawn(4), "1233");
    lots.scaleAll(0);
    EXPECT_EQ(drawn(3), "333");
    // Scaling starts from the weight a lot was added with, not from the current zero: both mud
    // lots come back with 1 while the box stays at 0, which gives 1133.
    lots.scale("mud", 0.5);
    EXPECT_EQ(drawn(4), "1133");
    lots.restoreDefaults();
    EXPECT_EQ(drawn(8), "11122333");
}

using ObstaclePlacement = ObstacleCourse;

TEST_F(ObstaclePlacement, BigObstaclesNeedAWideSlotAndRoomBeforeIt) {
    patchContent(host, "worlds.json",
                 R"({"1": {"obstacles": [{"obstacleId": "Bloto", "difficultyModifier": 0.8}]}})");
    boot(veteran());
    BlockGroundElement flat(c(), gsc(), *c().cnt->cntAssets->groundById(1));
    BlockGroundElement bump(c(), gsc(), *c().cnt->cntAssets->groundById(24));
    flat.setCoordinates(5000, 700);

    // The bump's slot is refused even with 9 as the last argument, while the flat one is refused
    // at 3 and taken at 4 below. A refusal returns 0 and must leave nothing among the active
    // obstacles.
    EXPECT_EQ(obstacles().putObstacle(bump, 0, nullptr, 1, 9), 0);
    EXPECT_EQ(obstacles().putObstacle(flat, 0, nullptr, 1, 3), 0);
    EXPECT_EQ(obstacles().putAnyObstacleAtPoint(0, 0, 0, 1), nullptr);
    EXPECT_THAT(obstacles().obstaclesActive(), testing::IsEmpty());

    EXPECT_EQ(obstacles().putObstacle(flat, 0, nullptr, 1, 4), 7);
    const ObstacleElement& mud = *obstacles().obstaclesActive().at(0);
    EXPECT_EQ(mud.y, flat.slotAt(0).y - 60);
    EXPECT_DOUBLE_EQ(mud.right(), flat.slotAt(0).x + 200 * 0.8);
}

TEST_F(ObstaclePlacement, AnObstacleIsDrawnUpTo21TimesForASlotAnd51ForAPoint) {
    patchContent(host, "worlds.json", R"({"1": {"obstacles": [
        {"obstacleId": "Bloto", "probPwr": 1}, {"obstacleId": "Skrzynia", "probPwr": 1}]}})");
    boot(veteran());
    BlockGroundElement bump(c(), gsc(), *c().cnt->cntAssets->groundById(24));
    // Draws below a half give the mud, which is too big for this slot and never stands at a
    // module's random point; the last draw gives the box.
    const auto drawing = [&](int muds) {
        host.random.script.assign(muds, 0.25);
        host.random.script.push_back(0.75);
    };
    // Twenty muds are refused and the 21st draw gives the box; after 21 muds the box would be the
    // 22nd draw, which is never made. At a point the same border lies between 50 and 51 muds.
    drawing(20);
    EXPECT_EQ(obstacles().putObstacle(bump, 0, nullptr, 1, 9), 3);
    drawing(21);
    EXPECT_EQ(obstacles().putObstacle(bump, 0, nullptr, 1, 9), 0);
    drawing(50);
    ASSERT_NE(obstacles().putAnyObstacleAtPoint(0, 0, 0, 1), nullptr);
    EXPECT_EQ(obstacles().obstaclesActive().back()->cntId, "Skrzynia");
    drawing(51);
    EXPECT_EQ(obstacles().putAnyObstacleAtPoint(0, 0, 0, 1), nullptr);
}

TEST_F(ObstaclePlacement, UnknownAndForbiddenKindsAreLeftOutAndAnUnknownBehaviourIsHarmless) {
    patchContent(host, "obstacles.json", R"({
        "obstacles": ["A LABEL",
            {"id": "Skrzynia", "assets": {"idle": {"elementId": "Skrzynia"}},
             "runtime": {"action": "explode"}},
            {"id": "Secret", "assets": {"idle": {"elementId": "Beczka"}},
             "runtime": {"action": "block"}}],
        "actions": [{"id": "explode"}]})");
    patchContent(host, "worlds.json", R"({"1": {
        "obstacles": [{"obstacleId": "Ghost"}, {"obstacleId": "Secret"}],
        "airObstacles": [{"obstacleId": "Ghost"}]}})");
    bootAndRun();
    EXPECT_EQ(obstacles().putAnyObstacleAtPoint(0, 0, 0, 1), nullptr);
    // A box whose behaviour is unknown does not stop the hero, who must get 50 past its right edge
    // in time.
    EXPECT_TRUE(getsPast(put("Skrzynia", 300)));

    const auto logged = takeErrors();
    for (const char* line : {"obstacle with given id Ghost", "in air with given id Ghost",
                             "is not supported action type", "Unsupported action type: explode"}) {
        EXPECT_THAT(logged, Contains(HasSubstr(line)));
    }
}

TEST_F(ObstaclePlacement, CloudsWaitForTheFirstMetresAndForAFreeLevel) {
    patchContent(host, "worlds.json", R"({"1": {"airObstacles": [
        {"obstacleId": "Chmura", "needSpaceAtLevel": -3, "blockLevelFor": 2}]}})");
    boot(veteran());
    ObstaclesInAir& air = obstacles().airObstacles;
    // Air obstacles begin at 15 metres, so 14.9 gives none although the level fits. At 15 metres,
    // level -2 is still refused because the entry asks for -3.
    hero().x = 14.9 * stats().PIXELS_TO_METERES;
    EXPECT_EQ(air.putRandomAirObstacleAtPoint(0, 0, -3), nullptr);
    hero().x = 15 * stats().PIXELS_TO_METERES;
    EXPECT_EQ(air.putRandomAirObstacleAtPoint(0, 0, -2), nullptr);
    EXPECT_NE(air.putRandomAirObstacleAtPoint(0, 0, -3), nullptr);
    EXPECT_EQ(air.blockAirLevelFor, 2);
}

TEST_F(ObstaclePlacement, ACloudIsLookedForTwelveTimesAndLeansUpToFiveDegrees) {
    patchContent(host, "worlds.json", R"({"1": {"airObstacles": [
        {"obstacleId": "Chmura", "probPwr": 1, "needSpaceAtLevel": -5},
        {"obstacleId": "Chmura", "probPwr": 1, "difficultyModifier": 1.1}]}})");
    boot(veteran());
    ObstaclesInAir& air = obstacles().airObstacles;
    hero().x = 20 * stats().PIXELS_TO_METERES;
    // Draws below a half ask for more free columns than the level has.
    const auto placedAfter = [&](int refusals, double tiltDraw) {
        host.random.script.assign(refusals, 0.25);
        host.random.script.push_back(0.75);
        // The tilt is drawn once a cloud is found: a draw t gives (t - 0.5) * 10 degrees, so 0.75
        // leans it by 2.5.
        host.random.script.push_back(tiltDraw);
        return air.putRandomAirObstacleAtPoint(0, 0, -1);
    };
    for (const auto& [tiltDraw, degrees] : {std::pair{0.0, -5.0}, {0.75, 2.5}, {0.999, 4.99}}) {
        // Eleven refusals leave the twelfth and last try for the second entry, which the scale of
        // 1.1 confirms.
        const ObstacleElement* cloud = placedAfter(11, tiltDraw);
        ASSERT_NE(cloud, nullptr) << tiltDraw;
        EXPECT_NEAR(cloud->rotation, degrees, 1e-9) << tiltDraw;
        EXPECT_EQ(cloud->scale, 1.1);
    }
    EXPECT_EQ(placedAfter(12, 0.5), nullptr);
}

TEST_F(ObstaclePlacement, CloudsMoveByTheirPatternUntilTheyAreReused) {
    boot(veteran());
    hero().x = 100 * stats().PIXELS_TO_METERES;
    // How far a cloud has come after some steps, at a step size of 2 and a turn at 200.
    const auto moved = [&](double metresFlown, double patternDraw, int steps, double ahead = 1500) {
        // The flown distance counts from where the glide began, so that point is put back by 333
        // pixels a metre.
        hero().machine().glideStartAtX = truncate(hero().x - metresFlown * 333);
        // With the last weight update at the hero himself, no new one is due and the draws meet
        // the base weights.
        obstacles().airObstacles.lastWeightUpdateX = hero().x;
        const Point start{hero().x + ahead, hero().y};
        auto& cloud = obstacles().putObstacleAtPoint(entry("Chmura"), start.x, start.y, 0, 1);
        // Set only after the cloud is placed, so that the three draws are there for
        // initMovement().
        host.random.script = {0.5, 0.5, patternDraw};
        cloud.initMovement();
        for (int i = 0; i < steps; ++i) {
            cloud.updatePosition();
        }
        obstacles().putBackToPool(cloud);
        return Point{cloud.x - start.x, cloud.y - start.y};
    };

    EXPECT_EQ(moved(19, 0.4, 100).x, 0);
    EXPECT_NEAR(moved(21, 0.4, 100).x, -340, 1e-6);
    // Steps of 2 pass the turn at 200 on step 101, and 101 more bring the cloud back to its start.
    // The next call goes on in the direction this one ended with, so the two must keep their
    // order.
    EXPECT_NEAR(moved(21, 0.6, 202).y, 0, 1e-6);
    EXPECT_NEAR(moved(21, 0.6, 50).y, -100, 1e-6) << "goes on upwards, as it last moved";
    EXPECT_NEAR(moved(21, 0.8, 180).y, 573, 1);
    EXPECT_EQ(moved(21, 0.95, 100).x, 0);
    EXPECT_NEAR(moved(21, 0.1, 1).x, -2.8, 0.1);
    EXPECT_EQ(moved(21, 0.1, 1, 3100).x, 0);
    EXPECT_EQ(moved(21, 0.1, 1, 200).x, 0);

    auto& box = obstacles().putObstacleAtPoint(entry("Skrzynia"), hero().x + 900, hero().y, 0, 1);
    box.updatePosition();
    EXPECT_EQ(box.x, hero().x + 900);
}

TEST_F(ObstaclePlacement, AfterALongFlightCloudsMoveMoreOftenAndStandStillLessOften) {
    boot(veteran());
    hero().x = 1000 * stats().PIXELS_TO_METERES;
    // Whether a cloud still stands where it was put, some steps after a choice at this draw.
    const auto standsStill = [&](double metresFlown, double patternDraw) {
        hero().machine().glideStartAtX = truncate(hero().x - metresFlown * 333);
        auto& cloud =
            obstacles().putObstacleAtPoint(entry("Chmura"), hero().x + 1500, hero().y, 0, 1);
        host.random.script = {0.5, 0.5, patternDraw};
        cloud.initMovement();
        const double x = cloud.x;
        const double y = cloud.y;
        for (int i = 0; i < 50; ++i) {
            cloud.updatePosition();
        }
        obstacles().putBackToPool(cloud);
        return cloud.x == x && cloud.y == y;
    };

    // Of the base weights, which add up to 1.48, standing still takes what is above 0.92.
    EXPECT_TRUE(standsStill(10, 0.4));
    obstacles().airObstacles.lastWeightUpdateX = hero().x;
    EXPECT_FALSE(standsStill(30, 0.9));
    EXPECT_TRUE(standsStill(30, 0.93));
    // After 200 m the weights 0.68, 0.29, 0.29, 0.29 and 0.56 are shared out of 2.11.
    standsStill(10, 0.4);
    // An update 11 metres back makes a new one due. The moving patterns then hold 1.55 of 2.11, so
    // standing still takes the draws above 0.735, about 27 percent of them, against 8 percent at
    // the base weights.
    obstacles().airObstacles.lastWeightUpdateX = hero().x - 11 * 333.0;
    EXPECT_FALSE(standsStill(200, 0.72));
    EXPECT_TRUE(standsStill(200, 0.75));
}

} // namespace
} // namespace qv
