#include "platform/skeleton/Skeleton.h"
#include "progress/MainModel.h"
#include "support/CourseTest.h"
#include "view/WorldView.h"
#include "view/characters/HeroSubLayer.h"
#include "view/characters/NpcSubLayer.h"
#include "view/characters/PowerUpSubLayer.h"
#include "view/layers/GroundLayer.h"

#include <set>

namespace qv {
namespace {

class CharacterViews : public CourseTest {
protected:
    CharacterViews() {
        runOnCourse();
        keepWomanWaiting();
    }

    GroundLayer& ground() { return *ec().worldView->ground; }
    HeroView& heroView() { return *ground().heroSubLayer->heroView; }
    std::string animation() { return heroView().skeleton->current(1)->name(); }
    std::string_view shown(const char* slot) { return heroView().skeleton->shownAttachment(slot); }

    void show(FSM::State code) {
        hero().fsm->currentState = code;
        ground().heroSubLayer->update(0.01);
    }
};

TEST_F(CharacterViews, TheHeroHasAnAnimationForEveryStateItCanBeSeenIn) {
    std::set<std::string> animations;
    for (int code = 0; code <= static_cast<int>(FSM::CATCHING_BY_PRIM_NPC); ++code) {
        show(static_cast<FSM::State>(code));
        animations.insert(animation());
    }
    EXPECT_EQ(animations.size(), heroView().skeleton->data().animations.size());
}

TEST_F(CharacterViews, AHeldJumpSpreadsTheWingsAndLettingGoFalls) {
    press();
    advance(50);
    EXPECT_EQ(animation(), "super_speed_skok");
    ASSERT_TRUE(advanceUntil([&] { return animation() == "szybowanie"; }, 1000));
    release();
    advance(40);
    EXPECT_EQ(animation(), "spadanie");
}

TEST_F(CharacterViews, ClothesComeOffForFireMaskAndMudAndUnknownOnesAreSkipped) {
    player().hat = "hat_straw";
    player().body = "no such body";
    player().shoes = "no such shoes";
    show(FSM::IDLE);
    EXPECT_EQ(shown("slot_czapka"), "hat_straw");
    EXPECT_EQ(shown("slot_grzebien"), "");
    EXPECT_NE(shown("slot_stopa_L"), "");
    EXPECT_NE(shown("noga_spodnie"), "");
    EXPECT_EQ(shown("noga_lysa"), "");

    hero().powerUpParams.npcMask = true;
    show(FSM::RUNNING);
    EXPECT_EQ(shown("maska_baba"), "maska_baba");
    EXPECT_EQ(shown("slot_czapka"), "");

    show(FSM::IN_FIRE);
    EXPECT_EQ(shown("maska_baba"), "");
    EXPECT_EQ(shown("slot_czapka"), "");
}

TEST_F(CharacterViews, TheShieldBlinksSixFramesOnAndFourFaint) {
    hero().hasRessurectShield = true;
    std::string frames;
    for (int frame = 0; frame < 16; ++frame) {
        show(FSM::RUNNING);
        frames += heroView().alpha() == 1 ? '#' : '.';
    }
    EXPECT_EQ(frames, "#####....######.");
    hero().hasRessurectShield = false;
    show(FSM::RUNNING);
    EXPECT_EQ(heroView().alpha(), 1);
}

TEST_F(CharacterViews, APursuerMirrorsInPlaceAndCriesOnCue) {
    NpcView boy(c(), gsc(), "dzieciak");
    const Point standing = boy.skeleton->position();
    boy.reverse(true);
    boy.reverse(true);
    EXPECT_LT(boy.skeleton->scaleX(), 0);
    EXPECT_EQ(boy.skeleton->position(), standing);

    boy.setState(FSM::CATCHING);
    advance(140);
    EXPECT_EQ(host.audio.timesPlayed("BoyCatchesHero"), 1) << "only the warming-up";
    advance(20);
    EXPECT_EQ(host.audio.timesPlayed("BoyCatchesHero"), 2);
}

TEST_F(CharacterViews, AMaskLostOverNoGroundStillLandsAndItemsGoOncePassed) {
    Container& items = *ground().powerUpSubLayer;
    hero().heightAboveGround = NOT_A_NUMBER;
    hero().maskLost();
    hero().throwBanana();
    advance(20);
    ASSERT_EQ(items.numChildren(), 2);
    EXPECT_NEAR(items.children()[0]->y(), hero().downPoints[0].y, 40);
    EXPECT_TRUE(advanceUntil([&] { return items.numChildren() == 0; }));
}

} // namespace
} // namespace qv
