/*
 * Checks sharing, come-back notices and the rating page against kits that only record what they
 * are asked to do. A share goes out through a service to the recording kit; the test then plays
 * the network by dispatching a report, which comes back through the service to the callback and to
 * analytics. The kits must be put into host.services before start(), because the services are
 * built around them there. Without a social kit, sharing falls back to opening a web page.
 */
#include "app/BuildSettings.h"
#include "app/content/DefaultValues.h"
#include "progress/ProgressTest.h"
#include "progress/social/FbService.h"
#include "progress/social/LocalNotifications.h"
#include "progress/social/RateBox.h"
#include "progress/social/SharePage.h"
#include "progress/social/TwitterService.h"

#include <nlohmann/json.hpp>

namespace qv {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Sharing : public ProgressTest {
protected:
    // Starts up to the message service, then throws away the calls and hits made on the way, so
    // that a test sees only its own.
    Sharing() {
        host.device.manufacturerName = "Android";
        host.device.online = true;
        host.services.social = &kit;
        host.services.analytics = &analytics;
        start(&Context::twitterService);
        kit.takeCalls();
        analytics.hits.clear();
    }

    // A run of 250 metres with 12 XP and 40 coins. The callback does not have to run within this
    // call: answers grows when the kit reports, so its length shows how often a share was
    // answered.
    void shareToFeed() {
        c().fb->postOnWall({250, 12, 40}, [this](bool shared, const std::string& text) {
            answers.push_back(shared);
            message = text;
        });
    }

    void shareMessage() {
        c().twitterService->postOnWall({4, 0, 0}, [this](bool shared, const std::string& text) {
            answers.push_back(shared);
            message = text;
        });
    }

    RecordingSocialKit kit;
    RecordingAnalytics analytics;
    std::vector<bool> answers;
    std::string message;
};

TEST_F(Sharing, TheDescriptionJoinsOnlyWhatWasGained) {
    // A gain of 0 is left out of the sentence, and the "and" moves to whichever part is then the
    // last.
    const auto describe = [this](int exp, int coins) {
        return FbService::getShareDescriptionOnGameOver(c(), 250, exp, coins);
    };
    const std::string ran = "My awesome Chicken ran 250 Metres";
    EXPECT_EQ(describe(12, 0), ran + " and gained 12 XP!");
    EXPECT_EQ(describe(0, 40), ran + " and collected 40 Coins!");
    EXPECT_EQ(describe(12, 40), ran + ", gained 12 XP and collected 40 Coins!");
}

TEST_F(Sharing, APostFollowsTheLoginAndOnlyItsOwnResponseCountsAsShared) {
    // A draw above one half picks the second caption, which is the one named in the analytics hits
    // below.
    host.random.fixed = 0.9;
    // Nobody is logged in yet, so only the login goes out and the post has to wait for its report.
    shareToFeed();
    EXPECT_THAT(kit.takeCalls(), ElementsAre("logIn public_profile"));
    kit.dispatch(SocialKit::LOGGED_IN, {});
    EXPECT_THAT(kit.takeCalls(), ElementsAre("POST me/feed publish_actions", "requestProfile"));
    EXPECT_EQ(kit.lastRequest.members["description"],
              FbService::getShareDescriptionOnGameOver(c(), 250, 12, 40));

    // This answers the profile request that went out beside the post. Taking it for the post's
    // response would claim a share that nobody has confirmed.
    kit.dispatch(SocialKit::REQUEST_RESPONSE, {.graphPath = "me"});
    EXPECT_THAT(answers, IsEmpty());
    kit.dispatch(SocialKit::REQUEST_RESPONSE, {.graphPath = "me/feed"});
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(analytics.hits,
                ElementsAre("sharing/facebook_call_gameOver/Make your chicken even better!/1",
                            "sharing/facebook_call_success/Make your chicken even better!/1"));

    // With the login and its permissions already there, the post goes out at once, without another
    // login or profile request.
    kit.loggedIn = true;
    kit.granted = FbService::PERMISSIONS;
    shareToFeed();
    EXPECT_THAT(kit.takeCalls(), ElementsAre("POST me/feed publish_actions"));
}

TEST_F(Sharing, ThePostNamesTheGameOffersToPlayItAndTossesForItsCaption) {
    kit.loggedIn = true;
    kit.granted = FbService::PERMISSIONS;
    std::vector<std::string> captions;
    // The two draws sit on either side of the toss: 0.5 still takes the first caption, 0.51 the
    // second.
    for (const double draw : {0.5, 0.51}) {
        host.random.fixed = draw;
        shareToFeed();
        captions.push_back(kit.lastRequest.members.at("caption"));
    }
    EXPECT_THAT(captions, ElementsAre("It was a beautiful run - my chicken is incredible!",
                                      "Make your chicken even better!"));

    const auto& members = kit.lastRequest.members;
    EXPECT_EQ(members.at("picture"), c().defaults().photo_url);
    EXPECT_EQ(members.at("message"), "");
    EXPECT_EQ(members.at("name"), "Quorvel!");
    EXPECT_THAT(members.at("link"), StartsWith("https://"));
    // The actions travel as JSON inside a text member. Parsing them keeps the check independent of
    // key order and spacing.
    EXPECT_EQ(nlohmann::json::parse(members.at("actions")),
              (nlohmann::json{{"link", members.at("link")}, {"name", "Play now 4 free"}}));
    EXPECT_EQ(FbService::getShareLinkWithText(c()),
              "Check this game out: " + c().defaults().shareUrl);
}

TEST_F(Sharing, EveryFailureOfTheFeedAnswersFalseWithItsReason) {
    const std::pair<SocialKit::Report, std::string> failures[] = {
        {SocialKit::LOGIN_CANCELED, "login_canceled"},
        {SocialKit::LOGIN_FAILED, "login_failed: error"},
        {SocialKit::REQUEST_FAILED, "request_failed: error path"},
        {SocialKit::PUBLISH_PERMISSION_FAILED, "permissions_failed: response path"},
        {SocialKit::DIALOG_CANCELED, "dialog_canceled: type"},
        {SocialKit::DIALOG_FAILED, "dialog_failed: error"},
    };
    for (const auto& [event, reason] : failures) {
        shareToFeed();
        // The four fields get different texts, so that a reason shows which of them it was made
        // from: a failed request names the error and then the path, a cancelled login none.
        kit.dispatch(event, {"path", "response", "error", "type"});
        // Emptying the list in each round proves that a failure is answered exactly once.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(false)) << reason;
        EXPECT_EQ(analytics.hits.back(), "sharing/facebook_call_failed/" + reason + "/1");
    }
}

TEST_F(Sharing, AShortMessageAnswersAsItsSheetEndsAndExplainsOnlyAMissingApp) {
    shareMessage();
    // The run was 4 metres long, but the message speaks of 10.
    EXPECT_THAT(kit.takeCalls(), ElementsAre(StartsWith("sheet My awesome Chicken ran 10 Metres! "
                                                        "Check this game out: https://")));
    // Three reports for one message, each answered: true for the first, false for the other two.
    // None carries a text, because the player needs no explanation for a sheet that was on the
    // screen.
    kit.dispatch(SocialKit::SHEET_FINISHED, {});
    kit.dispatch(SocialKit::SHEET_FAILED, {});
    kit.dispatch(SocialKit::SHEET_CANCELED, {});
    EXPECT_EQ(message, "");

    kit.hasMessageSheet = false;
    shareMessage();
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
    EXPECT_EQ(message, "YOU NEED TO INSTALL TWITTER APP");
}

TEST_F(Sharing, AShortMessageTellsAnalyticsHowItsSheetEndedOrThatTheAppIsMissing) {
    const std::pair<SocialKit::Report, std::string> ends[] = {
        {SocialKit::SHEET_FINISHED, "sharing/twitter/dialog_success/1"},
        {SocialKit::SHEET_CANCELED, "sharing/twitter/dialog_canceled/1"},
        {SocialKit::SHEET_FAILED, "sharing/twitter_failed/dialog_failed: error/1"},
    };
    for (const auto& [end, hit] : ends) {
        shareMessage();
        kit.dispatch(end, {.errorMessage = "error"});
        // Taking the hits out leaves the list empty for the next round and for the check after the
        // loop. A failure is filed under its own category, with the kit's error in the action.
        EXPECT_THAT(std::exchange(analytics.hits, {}),
                    ElementsAre("sharing/twitter/api_call/1", hit));
    }

    // No sheet means that the call is not counted as made: the missing app is the only hit.
    kit.hasMessageSheet = false;
    shareMessage();
    EXPECT_THAT(analytics.hits, ElementsAre("sharing/twitter/app_not_installed/1"));
}

TEST_F(Sharing, AFeedResponseWithNoPostBehindItIsCountedWithoutACaption) {
    // No share was begun, so there is neither a caption to name nor a callback to run, and the
    // response must be handled without either.
    kit.dispatch(SocialKit::REQUEST_RESPONSE, {.graphPath = "me/feed"});
    EXPECT_THAT(analytics.hits, ElementsAre("sharing/facebook_call_success/noPostParams/1"));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Sharing, WithoutAKitEachShareOpensItsNetworksPageWithTheRunAndClaimsNothing) {
    host.services.social = nullptr;
    // Started a second time, so that the services are built without a kit.
    start(&Context::twitterService);
    shareToFeed();
    EXPECT_EQ(message, "");
    shareMessage();
    EXPECT_EQ(message, "");
    // An opened page does not tell whether anything was posted, so the answer is false, but it
    // must come.
    EXPECT_THAT(answers, ElementsAre(false, false)) << "the button can be tapped again";
    const std::string link = SharePage::encode(BuildSettings::SOCIAL_PAGE_URL);
    EXPECT_THAT(
        host.device.openedUrls,
        ElementsAre(
            "https://www.facebook.com/sharer/sharer.php?u=" + link +
                "&quote=My%20awesome%20Chicken%20ran%20250%20Metres%2C%20gained%2012%20XP%20and%"
                "20collected%2040%20Coins%21",
            StartsWith("https://twitter.com/intent/tweet?text=My%20awesome%20Chicken%20ran%2010%"
                       "20Metres%21%20Check%20this%20game%20out%3A%20https%3A%2F%2F")));
}

// Works on bytes, not letters: the two-byte UTF-8 letter C5 BC becomes %C5%BC. A space turns into
// %20, and a plus sign and a percent sign are encoded as well, since they have a meaning of their
// own in a query.
TEST(SharePage, KeepsOnlyTheUnreservedCharactersAndEncodesEveryOtherByte) {
    for (const auto& [text, encoded] : {
             std::pair{"Az09-._~", "Az09-._~"},
             {"a b&c=d?e#f/g+h%", "a%20b%26c%3Dd%3Fe%23f%2Fg%2Bh%25"},
             {"\xC5\xBC\xC3\xB3\xC5\x82w", "%C5%BC%C3%B3%C5%82w"},
             {"", ""},
         }) {
        EXPECT_EQ(SharePage::encode(text), encoded) << text;
    }
}

class ComeBack : public ProgressTest {
protected:
    RecordingScheduler scheduler;
    RecordingRatingPage page;
};

TEST_F(ComeBack, FourNoticesWaitExactlyWhileTheGameIsAway) {
    host.services.notifications = &scheduler;
    // Stands for a notice left over from an earlier run, which the start has to withdraw.
    scheduler.schedule(2048, {});
    start();
    EXPECT_THAT(scheduler.scheduled, IsEmpty());

    // The runtime's changes between active and inactive reach the notices only through these
    // listeners.
    c().notifications->registerListeners();
    Runtime& runtime = driver().runtime();
    runtime.setActive(false);
    EXPECT_EQ(scheduler.scheduled.size(), 4u);
    runtime.setActive(true);
    EXPECT_THAT(scheduler.scheduled, IsEmpty());

    runtime.setActive(false);
    // Exit follows while the notices are already waiting, and must neither double nor withdraw
    // them.
    runtime.exit();
    const auto notice = [](int id, int delay) {
        return testing::Pair(id, testing::Field(&Notice::delaySeconds, delay));
    };
    // The delays are 1, 2, 3 and 5 days in seconds, under consecutive numbers from 2048 on.
    ASSERT_THAT(scheduler.scheduled, ElementsAre(notice(2048, 86400), notice(2049, 172800),
                                                 notice(2050, 259200), notice(2051, 432000)));
    // The scheduler gets a mere file name, so a renamed sound would go unnoticed without this look
    // into the application's folder.
    const std::string sound = scheduler.scheduled.begin()->second.soundFile;
    EXPECT_TRUE(host.files.exists(host.files.applicationPath(sound)));
}

TEST_F(ComeBack, EveryNoticeCallsThePlayerBackInTheChickensWordsWithTheLevelUpSound) {
    host.services.notifications = &scheduler;
    start();
    // Called directly, without the listeners, because only the contents of the notices matter
    // here.
    c().notifications->onExit();
    ASSERT_EQ(scheduler.scheduled.size(), 4u);
    for (const auto& [id, notice] : scheduler.scheduled) {
        EXPECT_EQ(notice.title, "Hey! Don't leave me!") << id;
        EXPECT_EQ(notice.body, "Your chicken hasn't seen you for so long!") << id;
        EXPECT_EQ(notice.tickerText, "Message from your chicken") << id;
        EXPECT_TRUE(notice.vibrate && notice.playSound) << id;
        EXPECT_EQ(notice.soundFile, "media/sounds/UiUpgrade.mp3") << id;
    }
}

TEST_F(ComeBack, RatingIsOfferedOnlyOnceItsPageIsPrepared) {
    host.services.ratingPage = &page;
    start();
    // Names the call that is to fail. This one belongs to the preparation, so rating must not be
    // offered afterwards.
    page.failing = "application";
    c().rateBox->initRating();
    EXPECT_FALSE(c().rateBox->isSupported());
    // Drops the calls of the failed attempt, so that the list below shows the order of one
    // complete preparation.
    page.takeCalls();

    // Now the preparation succeeds and only opening the page fails. rate() has to log that and
    // return, which adds the second of the two errors below.
    page.failing = "open";
    c().rateBox->initRating();
    EXPECT_TRUE(c().rateBox->isSupported());
    EXPECT_THAT(page.takeCalls(),
                ElementsAre("initialise", "autoPrompt off", testing::EndsWith("Android")));
    c().rateBox->rate();
    EXPECT_THAT(takeErrors(), ElementsAre("RateBox init fail", "Can't call rater! open failed"));
}

} // namespace

} // namespace qv
