/*
 * Plays the animations of a small arm and checks where its hand ends up, which attachment it shows
 * and when tracks complete. The fixture reads the skeleton from JSON text against an atlas held in
 * memory and puts it on the stage. Tests then set animations on numbered tracks, advance the
 * skeleton by hand and compare its bounds, which are those of the hand alone. The last test
 * damages the same JSON one place at a time.
 */
#include "platform/skeleton/Skeleton.h"

#include "platform/PlatformFixtures.h"
#include "platform/display/Image.h"
#include "platform/display/TextureAtlas.h"

namespace qv {
namespace {

// A hand, 10 by 10, at the end of an arm 100 long.
constexpr std::string_view ARM = R"({
  "bones": [{"name": "arm"}, {"name": "wrist", "parent": "arm", "x": 100}],
  "slots": [{"name": "hand", "bone": "wrist", "attachment": "open",
             "attachments": {"open": {}, "fist": {"texture": "open"}}}],
  "animations": {
    "swing": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0, "linear"], [1, 180]]}}},
    "reach": {"duration": 1, "bones": {"wrist": {"translate": [[0, 0, 0, "in"], [1, 40, 0]],
                                                 "scale": [[0, 1, 1, "step"], [0.75, 3, 3]]}}},
    "rest":  {"duration": 1},
    "punch": {"duration": 1, "slots": {"hand": [[0.25, "fist"], [0.5, null]]}}
  }})";

class Skeletons : public RuntimeTest {
protected:
    std::shared_ptr<SkeletonData> read(std::string_view json) {
        // The atlas is at half scale, so its region of 5 by 5 makes a hand of 10 by 10.
        return std::make_shared<SkeletonData>(json, atlas, 0.5, "arm.json");
    }

    Rect handAfter(double seconds) {
        arm->advanceTime(seconds);
        return arm->bounds();
    }

    // The atlas must be declared before the arm, whose initializer reads it.
    const TextureAtlas atlas{{.regions = {{"open", {0, 0, 5, 5}}, {"sleeve", {5, 0, 3, 3}}}},
                             runtime.host.renderer.createTexture(filledBitmap(8, 8), {})};
    const std::shared_ptr<Skeleton> arm = stage.add<Skeleton>(read(ARM));
};

TEST_F(Skeletons, ChildBonesFollowEasedKeysOnSeveralTracks) {
    EXPECT_THAT(arm->bounds(), isRect(95, -5, 10, 10));
    arm->setAnimation(0, "swing", false);
    arm->setAnimation(1, "reach", false);
    // Halfway, the arm has turned 90 degrees and the eased reach has added a quarter of 40, so the
    // hand is centred on (0, 110). The stepped scale is still 1.
    EXPECT_THAT(handAfter(0.5), isRect(-5, 105, 10, 10));
    EXPECT_EQ(stage.hitTest({0, 110}), arm.get());
    // Past the end the last keys hold: 180 degrees, a reach of 140 and a scale of 3, so 30 by 30
    // around (-140, 0).
    EXPECT_THAT(handAfter(9), isRect(-155, -15, 30, 30));
    arm->setToSetupPose();
    EXPECT_THAT(arm->bounds(), isRect(95, -5, 10, 10));
}

TEST_F(Skeletons, AreDrawnInOneBatchWithThePicturesOfTheirAtlas) {
    stage.add<Image>(atlas.getTexture("sleeve"));
    stage.add<Skeleton>(read(ARM))->setX(200);
    runtime.render();
    // The fixture's own arm is on the stage as well, so two skeletons and an image share the one
    // call.
    EXPECT_EQ(runtime.drawCalls(), 1);
}

TEST_F(Skeletons, ALoopCompletesEveryTimeAndAHeldAnimationOnce) {
    std::vector<std::size_t> completed;
    arm->listen(Skeleton::COMPLETE, *this, [&](std::size_t track) { completed.push_back(track); });
    arm->setAnimation(0, "swing", true);
    arm->setAnimation(1, "rest", false);
    // An unknown name is refused and leaves the swing on track 0 playing.
    EXPECT_FALSE(arm->setAnimation(0, "unknown", false));
    arm->setTimeScale(2);
    // At double speed this is 1.25 seconds, past the first end of both tracks. The next step
    // reaches 2.5, where the loop ends a second time and stands at half a swing.
    arm->advanceTime(0.625);
    EXPECT_THAT(handAfter(0.625), isRect(-5, 95, 10, 10));
    EXPECT_THAT(completed, testing::ElementsAre(0, 1, 0));
    // A held animation goes on counting time after its end.
    EXPECT_EQ(arm->current(1)->elapsed, 2.5);
}

TEST_F(Skeletons, AChangeBlendsOnlyWhereTheMixTableSaysSo) {
    arm->setMix("reach", "rest", 0.5);
    arm->setAnimation(0, "reach", false);
    arm->advanceTime(1);
    arm->setAnimation(0, "rest", true);
    // Halfway through the mix, the reach of 40 has shrunk to 20 and the scale of 3 to 2, giving 20
    // by 20 around (120, 0).
    EXPECT_THAT(handAfter(0.25), isRect(110, -10, 20, 20));
    arm->setAnimation(0, "swing", true);
    // No mix is set from rest to swing, so the new pose holds at once and the unfinished blend is
    // dropped.
    EXPECT_THAT(handAfter(0), isRect(95, -5, 10, 10));
}

TEST_F(Skeletons, KeysOverruleTheChosenAttachmentOnlyWhileTheyPlay) {
    arm->setAnimation(0, "punch", false);
    // The steps land at 0.2, 0.4 and 0.6 seconds: before the first key, after the fist at 0.25 and
    // after the null at 0.5, which shows nothing.
    for (const char* shown : {"open", "fist", ""}) {
        arm->advanceTime(0.2);
        EXPECT_EQ(arm->shownAttachment("hand"), shown);
    }
    arm->setAttachment("hand", "fist");
    EXPECT_FALSE(arm->setAttachment("hand", "hook"));
    arm->setAnimation(0, "rest", true);
    EXPECT_EQ(arm->shownAttachment("hand"), "fist");
    arm->clearAttachment("hand");
    EXPECT_EQ(arm->width(), 0);
    arm->setSlotsToSetupPose();
    EXPECT_EQ(arm->shownAttachment("hand"), "open");
}

TEST_F(Skeletons, AMalformedFileIsNamed) {
    const std::pair<std::string_view, std::string_view> damages[]{
        {R"("slots": [)", R"("slots": )"},
        {R"("parent": "arm")", R"("parent": "wrist")"},
        {R"("bone": "wrist")", R"("bone": "elbow")"},
        {R"("texture": "open")", R"("texture": "lost")"},
        {R"("duration": 1)", R"("duration": 0)"},
        {R"("linear")", R"("wobbly")"},
        {"[1, 180]", "[-1, 180]"},
        {"[1, 40, 0]", "[1, 40]"},
        {R"([0.25, "fist"])", R"([0.25, "hook"])"},
    };
    for (const auto& [sound, broken] : damages) {
        std::string json(ARM);
        // If the arm's text changes and a fragment is no longer found, replace throws
        // out_of_range, so a case cannot quietly test nothing.
        json.replace(json.find(sound), sound.size(), broken);
        EXPECT_THAT([&] { read(json); }, throwsNaming("arm.json")) << broken;
    }
}

} // namespace
} // namespace qv
