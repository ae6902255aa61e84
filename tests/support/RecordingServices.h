/*
 * Doubles for the outside services, which let a test read back what the game asked of them. The
 * play, rating and social doubles pass their actions to a shared recorder, which turns each into
 * one line of text and can be told to throw for one operation. Questions such as whether the
 * player is logged in are answered from public fields or fixed values and leave no line. Analytics
 * and notifications do not use the recorder: they keep their own public containers, and cannot be
 * made to fail.
 */
#pragma once

#include "platform/core/Bitmap.h"
#include "platform/core/Numbers.h"
#include "platform/host/Analytics.h"
#include "platform/host/GameCenter.h"
#include "platform/host/NotificationScheduler.h"
#include "platform/host/PlayGames.h"
#include "platform/host/RatingPage.h"
#include "platform/host/SocialKit.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace qv {

/// The base of the outside services' doubles: each call becomes a line such as "unlock SwingLogo".
/// They never answer by themselves; a test dispatches the answer it wants.
class CallRecorder {
public:
    using Calls = std::vector<std::string>;

    /// The calls since the last time of asking.
    Calls takeCalls() { return std::exchange(calls_, {}); }

    /// The operation of this name throws.
    std::string failing;

protected:
    // Joins the operation and its words with single blanks, so `record("score", "best", "120")`
    // keeps "score best 120". Each word must convert explicitly to `std::string`, so numbers go
    // through `numberText` first.
    template <class... Words>
    void record(std::string operation, const Words&... words) {
        // Must come before the words are added, as `failing` holds the bare operation name. A call
        // that throws leaves no line.
        throwIfFailing(operation);
        ((operation += " " + std::string(words)), ...);
        calls_.push_back(std::move(operation));
    }

    // Compares the whole name and no arguments: with `failing` set to "unlock", each unlock
    // throws, whatever its id.
    void throwIfFailing(const std::string& operation) const {
        if (operation == failing) {
            throw std::runtime_error(operation + " failed");
        }
    }

private:
    Calls calls_;
};

class RecordingPlayGames final : public PlayGames, public CallRecorder {
public:
    // Leaves no line, but can still be made to throw by its name.
    bool isSupported() override {
        throwIfFailing("isSupported");
        return true;
    }
    void createClient() override { record("createClient"); }
    void signIn() override { record("signIn"); }
    void incrementAchievement(std::string_view id, int steps) override {
        record("increment", id, numberText(steps));
    }
    void unlockAchievement(std::string_view id) override { record("unlock", id); }
    void submitScore(std::string_view id, int score) override {
        record("score", id, numberText(score));
    }
    void showAchievements() override { record("showAchievements"); }
    void showLeaderboards() override { record("showLeaderboards"); }
};

class RecordingGameCenter final : public GameCenter, public CallRecorder {
public:
    void createController() override { record("createController"); }
    void authenticate() override { record("authenticate"); }
    // The recorded operation is "report", not the method's name, and that is also what `failing`
    // must hold.
    void reportAchievement(std::string_view id, double percent) override {
        record("report", id, numberText(percent));
    }
    void submitScore(std::string_view id, int score) override {
        record("score", id, numberText(score));
    }
    void showAchievements() override { record("showAchievements"); }
    void showLeaderboard() override { record("showLeaderboard"); }
};

class RecordingRatingPage final : public RatingPage, public CallRecorder {
public:
    void initialise() override { record("initialise"); }
    // The flag is written as a word: turning it off gives "autoPrompt off".
    void setAutoPrompt(bool on) override { record("autoPrompt", on ? "on" : "off"); }
    void setApplicationId(std::string_view id, AppStore store) override {
        record("application", id, store == AppStore::IOS ? "iOS" : "Android");
    }
    void open() override { record("open"); }
};

class RecordingSocialKit final : public SocialKit, public CallRecorder {
public:
    void create() override { record("create"); }
    bool supportsNetwork() const override { return hasNetwork; }
    // The suffix is left out of the line, so a test cannot check it here.
    void initNetwork(std::string_view id, std::string_view /*urlSuffix*/) override {
        record("initNetwork", id);
    }
    bool isLoggedIn() const override { return loggedIn; }
    // Holds one permission at a time; logging in does not set it, so a test grants it by hand.
    bool isGranted(std::string_view permission) const override { return permission == granted; }
    void logIn(std::string_view permission) override { record("logIn", permission); }
    void request(const GraphRequest& request) override {
        // Kept before recording, so that a test can look at the request even if the next line
        // throws.
        lastRequest = request;
        // The request's own method serves as the operation: method "GET", path "me" and permission
        // "email" give "GET me email". To make such a request fail, `failing` is set to "GET".
        record(request.method, request.path, request.permission);
    }
    void requestProfile() override { record("requestProfile"); }
    bool canShowMessageSheet() const override { return hasMessageSheet; }
    void showMessageSheet(const std::string& text, const Bitmap* picture) override {
        // The picture's presence changes the operation name, so the two kinds of sheet fail
        // separately.
        record(picture ? "sheetWithPicture" : "sheet", text);
    }

    bool hasNetwork = true;
    bool hasMessageSheet = true;
    bool loggedIn = false;
    std::string granted;
    GraphRequest lastRequest;
};

/// Keeps each event as "category/action/label/value", from the moment it is handed over.
class RecordingAnalytics final : public Analytics {
public:
    void useTracker(const std::string&) override {}
    void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                   int value) override {
        hits.push_back(category + "/" + action + "/" + label + "/" + std::to_string(value));
    }
    // Views share the list with events, which keeps the order between the two.
    void sendView(const std::string& screen) override { hits.push_back("view/" + screen); }
    void setManualDispatch(bool) override {}
    // Only counts; the hits stay in the list.
    void dispatch() override { ++dispatches; }

    std::vector<std::string> hits;
    int dispatches = 0;
};

/// Holds what is scheduled. Like a careless system, it keeps two notices of one id.
class RecordingScheduler final : public NotificationScheduler {
public:
    // A multimap's `emplace` never replaces, so scheduling id 7 twice leaves two notices.
    void schedule(int id, const Notice& notice) override { scheduled.emplace(id, notice); }
    // Erasing by key removes all notices of that id, and does nothing if there are none.
    void cancel(int id) override { scheduled.erase(id); }
    void cancelAll() override { scheduled.clear(); }

    std::multimap<int, Notice> scheduled;
};

} // namespace qv
