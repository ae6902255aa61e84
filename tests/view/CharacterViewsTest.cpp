/*
 * Shows the hero, its pursuers and the things it drops on a prepared course, and checks their
 * animations, sounds, places and sizes. Many of the states are not played out: show() writes the
 * state and updates the hero's layer once, and the view acts on the change it finds. Pursuers are
 * built as separate NpcView objects and driven with setState(). advance() lets the game's time
 * pass, while c().tweens.advance() moves the tweens by a chosen share of their way.
 */
#include "app/assets/Assets.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/SoundsEnum.h"
#include "app/content/Content.h"
#include "app/content/ContentLoader.h"
#include "app/content/ContentPowerUps.h"
#include "app/content/DefaultValues.h"
#include "app/content/NpcEntry.h"
#include "platform/skeleton/Skeleton.h"
#include "progress/MainModel.h"
#include "run/powerups/PowerUp.h"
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

    // Sets the state directly, without the moves that would lead to it in a run, and gives the
    // view one update in which to notice it.
    void show(FSM::State code) {
        hero().fsm->currentState = code;
        ground().heroSubLayer->update(0.01);
    }
};

TEST_F(CharacterViews, TheHeroHasAnAnimationForEveryStateItCanBeSeenIn) {
    std::set<std::string> animations;
    // Counts on the state codes running from 0 to CATCHING_BY_PRIM_NPC without a gap, since each
    // number is cast to a state. States may share an animation and the set keeps distinct names,
    // so equal sizes mean that no animation of the skeleton goes unused.
    for (int code = 0; code <= static_cast<int>(FSM::CATCHING_BY_PRIM_NPC); ++code) {
        show(static_cast<FSM::State>(code));
        animations.insert(animation());
    }
    EXPECT_EQ(animations.size(), heroView().skeleton->data().animations.size());
}

TEST_F(CharacterViews, EachStateShowsItsOwnAnimationAndIsHeardOnEntry) {
    struct Row {
        FSM::State code;
        const char* animation;
        bool looped;
        const SoundName* cue;
    };
    using S = SoundsEnum;
    // A null cue marks a state that is entered in silence; a cue without files is treated the same
    // way below.
    const std::vector<Row> rows{
        {FSM::WALKING, "chod", true, nullptr},
        {FSM::RUNNING, "bieg_normal", true, nullptr},
        {FSM::SUPER_RUNNING, "super_speed", true, nullptr},
        {FSM::JUMPING, "super_speed_skok", false, &S::HeroJump},
        {FSM::DOUBLE_JUMPING, "super_speed_skok_podwojny", false, &S::HeroDoubleJump},
        {FSM::FALLING, "spadanie", true, &S::HeroFall},
        {FSM::SLIDING, "super_speed_slizg", false, &S::HeroSlip},
        {FSM::IDLE, "idle_kurczak", true, nullptr},
        {FSM::CATCHING, "kurczak_zlapany", true, &S::HeroCaughtBySecondary},
        {FSM::TORNADO, "tornado", true, nullptr},
        {FSM::GLIDING, "szybowanie", true, &S::HeroGlide},
        {FSM::WALK_BANANA, "chod_banan", false, nullptr},
        {FSM::RUN_BANANA, "bieg_normal_banan", false, nullptr},
        {FSM::SUPER_RUN_BANANA, "super_speed_banan", false, nullptr},
        {FSM::ESCAPE_RUN, "bieg_szpan", true, nullptr},
        {FSM::BLOCKED, "idle_kurczak", true, nullptr},
        {FSM::HIT_BY_RAKE, "grabie_kurczak", false, &S::HeroHitByRake},
        {FSM::BANGED_BY_BRANCH, "grabie_kurczak", false, &S::HeroHitByBranch},
        {FSM::TRAPPED, "kurczak_zlapany", true, &S::HeroInTrap},
        {FSM::IN_FIRE, "ognisko", false, &S::HeroInFire},
        {FSM::IN_MUD, "bagno", true, &S::HeroInMud},
        {FSM::FLYING_UP, "podlot", true, &S::HeroFlyUp},
        {FSM::BULLET, "pocisk", true, nullptr},
    };
    // A cue can have several files, so the plays of all of them are added up. The history is asked
    // by file name without its ending.
    const auto heard = [this](const SoundName& cue) {
        int times = 0;
        for (const std::string_view file : cue.files()) {
            times += host.audio.timesPlayed(file.substr(0, file.rfind('.')));
        }
        return times;
    };
    hero().longJump = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.animation);
        // The view acts on a change of state, so a different one has to come first. BULLET serves
        // for this because it has no cue, and RUNNING takes its place in BULLET's own row.
        show(row.code == FSM::BULLET ? FSM::RUNNING : FSM::BULLET);
        advance(500); // the sound player drops a cue that comes too soon after the same one
        // Counted after the wait, so that sounds made during those 500 ms are left out.
        const int before = row.cue ? heard(*row.cue) : 0;
        const std::size_t sounds = host.audio.history().size();
        show(row.code);
        EXPECT_EQ(animation(), row.animation);
        EXPECT_EQ(heroView().skeleton->current(1)->loop, row.looped);
        EXPECT_EQ(heroView().skeleton->timeScale(), row.code == FSM::DOUBLE_JUMPING ? 1.33 : 1);
        if (row.cue && !row.cue->files().empty()) {
            EXPECT_EQ(heard(*row.cue) - before, 1);
        } else {
            EXPECT_EQ(host.audio.history().size(), sounds) << "a silent state makes no sound";
        }
    }
}

TEST_F(CharacterViews, TheShadowFadesAndShrinksWithHeightAndGoesAtTwelveHundred) {
    // Packs the shadow's alpha and scale into a Point; (0, 0) means that there is no shadow
    // picture at all, as expected at 1200.
    const auto shadowAt = [this](double height) {
        hero().heightAboveGround = height;
        show(FSM::RUNNING);
        const std::vector<Node*> shadows = pictures("par_cien");
        return shadows.empty() ? Point{0, 0} : Point{shadows[0]->alpha(), shadows[0]->scaleX()};
    };
    const Point onTheGround = shadowAt(0);
    ASSERT_GT(onTheGround.x, 0);
    const Node& shadow = *pictures("par_cien").at(0);
    EXPECT_NEAR(shadow.x(), hero().downPoints.front().x - 18, 1e-9) << "a little behind the foot";
    EXPECT_NEAR(shadow.y(), hero().shadowYAtCurrentX + 5, 1e-9);
    // Both shrink in a straight line with height, so 600 of 1200 leaves half.
    const Point halfway = shadowAt(600);
    EXPECT_NEAR(halfway.x, onTheGround.x / 2, 1e-9);
    EXPECT_NEAR(halfway.y, onTheGround.y / 2, 1e-9);
    EXPECT_EQ(shadowAt(1200), (Point{0, 0}));
}

TEST_F(CharacterViews, RunningDownhillTipsTheNoseAndTheShadowMoreAndAJumpSetsThemLevel) {
    hero().heightAboveGround = 0;
    show(FSM::RUNNING);
    // The slope comes from the hero's movement between updates, here 20 down for 100 across, about
    // 11 degrees. Thirty updates give the lean time to build up.
    for (int frame = 0; frame < 30; ++frame) {
        hero().x += 100;
        hero().y += 20;
        show(FSM::RUNNING);
    }
    const double tilt = heroView().skeleton->rotation();
    const Node& shadow = *pictures("par_cien").at(0);
    EXPECT_GT(tilt, 0.05) << "clockwise, nose down";
    // The shadow turns by 1.2 where the hero turns by 0.85, about 1.41 times as far.
    EXPECT_NEAR(shadow.rotation() / tilt, 1.2 / 0.85, 1e-9);

    show(FSM::JUMPING);
    EXPECT_EQ(heroView().skeleton->rotation(), 0);

    // A fall steeper than about 30 degrees is no slope to lean into.
    for (const auto& [drop, leans] : {std::pair{65.0, false}, {50.0, true}}) {
        // A drop of 65 for 100 across is about 33 degrees and leaves the hero level; 50 is about
        // 26.6 degrees and tips it.
        SCOPED_TRACE(drop);
        // The jump sets the hero level again, so a lean left from the case before cannot pass for
        // a new one.
        show(FSM::JUMPING);
        show(FSM::RUNNING);
        for (int frame = 0; frame < 30; ++frame) {
            hero().x += 100;
            hero().y += drop;
            show(FSM::RUNNING);
        }
        EXPECT_EQ(heroView().skeleton->rotation() > 0.05, leans);
    }
}

TEST_F(CharacterViews, AHeldJumpSpreadsTheWingsAndLettingGoFalls) {
    press();
    advance(50);
    EXPECT_EQ(animation(), "super_speed_skok");
    // The press is still held here: holding on turns the jump into a glide, and the release below
    // ends it.
    ASSERT_TRUE(advanceUntil([&] { return animation() == "szybowanie"; }, 1000));
    release();
    advance(40);
    EXPECT_EQ(animation(), "spadanie");
}

TEST_F(CharacterViews, ClothesComeOffForFireMaskAndMudAndUnknownOnesAreSkipped) {
    // The skeleton knows the hat but neither the body nor the shoes. Their slots must go on
    // showing a picture instead of going empty, while the hat empties slot_grzebien.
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

    // npcMask is still set, so it is the fire that takes the mask off, and the hat must not come
    // back in its place.
    show(FSM::IN_FIRE);
    EXPECT_EQ(shown("maska_baba"), "");
    EXPECT_EQ(shown("slot_czapka"), "");
}

TEST_F(CharacterViews, TheShieldBlinksSixFramesOnAndFourFaint) {
    hero().hasRessurectShield = true;
    std::string frames;
    for (int frame = 0; frame < 16; ++frame) {
        show(FSM::RUNNING);
        frames += heroView().alpha() == 1 ? '#' : heroView().alpha() == 0.15 ? '.' : '?';
    }
    // The cycle is ten frames long and is entered one frame in, so the first bright stretch has
    // five frames and the next has six. A question mark would stand for an alpha other than 1 or
    // 0.15.
    EXPECT_EQ(frames, "#####....######.");
    hero().hasRessurectShield = false;
    show(FSM::RUNNING);
    EXPECT_EQ(heroView().alpha(), 1);
}

TEST_F(CharacterViews, APursuerMirrorsInPlaceAndCriesOnCue) {
    NpcView boy(c(), gsc(), "dzieciak");
    const Point standing = boy.skeleton->position();
    // Asking twice for the same side must not flip the view back, and mirroring must not shift it.
    boy.reverse(true);
    boy.reverse(true);
    EXPECT_LT(boy.skeleton->scaleX(), 0);
    EXPECT_EQ(boy.skeleton->position(), standing);

    boy.setState(FSM::CATCHING);
    // The cry follows 150 ms after the state, so it is still missing at 140 ms and has been heard
    // at 160 ms.
    advance(140);
    EXPECT_EQ(host.audio.timesPlayed("BoyCatchesHero"), 1) << "only the warming-up";
    advance(20);
    EXPECT_EQ(host.audio.timesPlayed("BoyCatchesHero"), 2);
}

TEST_F(CharacterViews, EachPursuerShowsTheAnimationsItsContentNamesForEachState) {
    for (const auto& [id, entry] : c().cnt->cntNpc->priv) {
        SCOPED_TRACE(id);
        const auto view = driver().stage().add<NpcView>(c(), gsc(), id);
        driver().advanceFrames();
        const auto shows = [&](FSM::State code) {
            view->setState(code);
            const auto* track = view->skeleton->current(1);
            return track ? track->name() : std::string();
        };
        struct Row {
            FSM::State code;
            std::optional<std::string> animation;
        };
        const bool fox = id == NpcView::NPC_ID_LIS;
        // An empty optional means that the state brings no animation of its own, and the one
        // already running must go on. The fox gets this for PUZZLED whatever its content names,
        // and DISAPPEARING shares the animation of RUNNING.
        for (const auto& [code, animation] : {
                 Row{FSM::WALKING, entry.animationWalk},
                 Row{FSM::RUNNING, entry.animationRun},
                 Row{FSM::JUMPING, entry.animationJump},
                 Row{FSM::SLIDING, entry.animationSlip},
                 Row{FSM::FAILURE, entry.animationFailure},
                 Row{FSM::IDLE, entry.animationIdle},
                 Row{FSM::CATCHING, entry.animationSuccess},
                 Row{FSM::PUZZLED, fox ? std::nullopt : entry.animationPuzzled},
                 Row{FSM::PREPARING_TO_ATTACK, entry.animationPrepareToAttack},
                 Row{FSM::DISAPPEARING, entry.animationRun},
                 Row{FSM::NPC_IN_BUSH, entry.animationBush},
             }) {
            // From a state whose animation is plain to see, and none that is wanted.
            const FSM::State from = code == FSM::IDLE ? FSM::CATCHING : FSM::IDLE;
            const std::string before = shows(from);
            EXPECT_EQ(shows(code), animation.value_or(before)) << static_cast<int>(code);
        }
        view->removeFromParent();
    }
}

TEST_F(CharacterViews, APursuersCriesFollowItsLungeAfterTheirOwnDelays) {
    // The delays are in milliseconds and are closed in from both sides: silence 10 ms before, the
    // cry 10 ms after.
    for (const auto& [id, code, cry, delay] :
         {std::tuple{NpcView::NPC_ID_LIS, FSM::FAILURE, "FoxMissHero", 80},
          {NpcView::NPC_ID_LIS, FSM::CATCHING, "FoxCatchesHero", 100},
          {NpcView::NPC_ID_DZIECIAK, FSM::CATCHING, "BoyCatchesHero", 150}}) {
        const auto pursuer = driver().stage().add<NpcView>(c(), gsc(), std::string(id));
        driver().advanceFrames();
        pursuer->setState(FSM::RUNNING);
        advance(500);
        // The cry may have been played before, as by the warming-up, so the plays are compared
        // with this count and not with zero.
        const int before = host.audio.timesPlayed(cry);
        pursuer->setState(code);
        advance(delay - 10);
        EXPECT_EQ(host.audio.timesPlayed(cry), before) << cry;
        advance(20);
        EXPECT_EQ(host.audio.timesPlayed(cry), before + 1) << cry;
        pursuer->removeFromParent();
    }
}

TEST_F(CharacterViews, APuzzledBoyShowsTheMaskOverHisHeadForASecondAndAHalf) {
    const auto boy =
        driver().stage().add<NpcView>(c(), gsc(), std::string(NpcView::NPC_ID_DZIECIAK));
    driver().advanceFrames();
    boy->setState(FSM::PUZZLED);
    driver().advanceFrames();
    const std::vector<ImageScaled*> icons = nodesOfType<ImageScaled>(*boy);
    ASSERT_EQ(icons.size(), 1U);
    const ImageScaled& icon = *icons[0];
    EXPECT_EQ(icon.texture(), c().assets->getScaledTexture(
                                  c().cnt->cntPowerUp->entries.at(PowerUp::MASK_ID).asset));
    ASSERT_TRUE(icon.visible());
    const Point top = boy->entity.collisionPoints.up.front();
    // The collision points carry the global character scale, while the icon is measured in the
    // boy's own units. Multiplying by 1 / scale takes the scale out again; at a scale of 0.5 a
    // point at 100 would become 200.
    const double toWorld = 1 / c().defaults().globalCharacterScale;
    const Point head{top.x * toWorld, top.y * toWorld};
    const Rect box = icon.boundsIn(boy.get());
    EXPECT_NEAR(box.centre().x, head.x + boy->entity.npcMaskPosX, 1e-6);
    EXPECT_NEAR(box.bottom(), head.y - 10 + boy->entity.npcMaskPosY, 1e-6)
        << "10 above the top of the head";
    // One frame of about 17 ms has already passed, so the icon is looked at near 1470 ms and then
    // near 1530 ms, on either side of 1500.
    advance(1500 - 17 - 30);
    EXPECT_TRUE(icon.visible());
    advance(60);
    EXPECT_FALSE(icon.visible());
}

TEST_F(CharacterViews, AMaskLostOverNoGroundStillLandsAndItemsGoOncePassed) {
    Container& items = *ground().powerUpSubLayer;
    // Without ground below there is no height to add to the foot, and a sum with this value would
    // not be a number either. The mask has to come down near the foot's own level instead.
    hero().heightAboveGround = NOT_A_NUMBER;
    hero().maskLost();
    hero().throwBanana();
    advance(20);
    ASSERT_EQ(items.numChildren(), 2);
    EXPECT_NEAR(items.children()[0]->y(), hero().downPoints[0].y, 40);
    EXPECT_TRUE(advanceUntil([&] { return items.numChildren() == 0; }));
}

TEST_F(CharacterViews, ABananaLiesAtItsContentsSizeAndALostMaskTumblesDownShrinkingToRest) {
    Container& items = *ground().powerUpSubLayer;
    const PowerUpEntry& banana = *c().cnt->cntPowerUp->getByName("banana");
    hero().throwBanana();
    const Node& thrown = *items.children().back();
    EXPECT_NEAR(thrown.width(), ImageScaled(c(), banana.asset).width() * banana.scale, 1e-6);
    EXPECT_NEAR(thrown.height(), ImageScaled(c(), banana.asset).height() * banana.scale, 1e-6);
    EXPECT_EQ(thrown.position(), (Point{hero().getXOnStage(), hero().getYOnStage()}));

    // Fixes the random draws made inside maskLost(), so that the mask's offsets and turn have
    // exact values to compare with.
    host.random.fixed = 0.5;
    hero().heightAboveGround = 700;
    hero().maskLost();
    host.random.fixed.reset();
    const Node& mask = *items.children().back();
    const Point foot = hero().downPoints[0];
    const double head = hero().upPoints[0].y;
    // Read before the tweens move, while the mask is still 160 wide. It shrinks to 112, and a
    // tenth of its height at rest would be too little.
    const double sunk = 0.1 * mask.height();
    const Point rest{foot.x - 40, foot.y + 700 - sunk};
    EXPECT_NEAR(mask.width(), 160, 1e-6);
    EXPECT_EQ(mask.position(), (Point{rest.x - 40, head}));
    EXPECT_NEAR(mask.rotation(), PI, 1e-9);
    // The time grows with the fifth root of the drop: 1024 units would take 0.1 * 4 = 0.4 s. The
    // steps below, 0.25, 0.7 and 0.05 of it, add up to the whole fall.
    const double fall = 0.1 * std::pow(rest.y - head, 0.2);
    // It rises a little as it starts to fall, and lands only at the end.
    c().tweens.advance(0.25 * fall);
    EXPECT_LT(mask.y(), head);
    c().tweens.advance(0.7 * fall);
    EXPECT_LT(mask.y(), rest.y - 5);
    EXPECT_GT(mask.width(), 113);
    c().tweens.advance(0.05 * fall);
    EXPECT_EQ(mask.position(), rest);
    EXPECT_NEAR(mask.width(), 112, 1e-6);
    EXPECT_NEAR(mask.rotation(), 0, 1e-9);
}

TEST_F(CharacterViews, ItemsOnTheGroundGoWhenTheirRightEdgeOrAMasksHalfWidthMoreHasPassed) {
    PowerUpSubLayer& items = *ground().powerUpSubLayer;
    hero().heightAboveGround = 0;
    hero().maskLost();
    // A fall would need a drop of 100000 to last this long, so the mask is measured at rest.
    // Centred on x and 112 wide, it would end at x + 56 and go at x + 112.
    c().tweens.advance(1);
    hero().throwBanana();
    const auto mask = items.children()[0];
    const auto banana = items.children()[1];
    // The mask is placed by its centre, the banana by its left edge.
    const double maskGoes = mask->bounds().right() + 0.5 * mask->width();
    const double bananaGoes = banana->bounds().right();
    ASSERT_LT(bananaGoes, maskGoes);
    // The number passed in is how far the view has come: an item stays while it is short of the
    // item's mark and goes once it is beyond. The banana's mark lies further left, so it goes
    // first and the mask moves nowhere in the list.
    items.update(bananaGoes - 1);
    EXPECT_EQ(items.numChildren(), 2);
    items.update(bananaGoes + 1);
    EXPECT_EQ(items.childIndex(*mask), 0U);
    EXPECT_EQ(items.numChildren(), 1);
    items.update(maskGoes - 1);
    EXPECT_EQ(items.numChildren(), 1);
    items.update(maskGoes + 1);
    EXPECT_EQ(items.numChildren(), 0);
}

} // namespace
} // namespace qv
