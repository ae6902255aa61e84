#pragma once

#include "progress/social/FbService.h"

#include <optional>

namespace qv {

class SocialKit;
struct SocialReport;

/// Posts a run to the player's feed through the platform's social kit, logging in first if need be.
class FbNativeService final : public FbService {
public:
    /// Creates the kit, which the short-message service uses too.
    explicit FbNativeService(Context& context);

    void postOnWall(const RunSummary& stats, Answer callback) override;

private:
    static constexpr const char* FEED_PATH = "me/feed";
    static constexpr const char* READ_PERMISSION = "public_profile";

    void listenToKit();
    void post();
    void onLoggedIn();
    void onResponse(const SocialReport& report);
    void fail(const std::string& reason);
    void answer(bool shared, const std::string& message = {});

    Context& c;
    SocialKit* kit_;
    RunSummary stats_;
    Answer callback_;
    // A post is waiting for a login to finish.
    bool isExplicitPost_ = false;
    std::optional<std::string> lastCaption_;
};

} // namespace qv
