#pragma once

#include "platform/core/Owner.h"
#include "progress/social/RunSummary.h"

#include <functional>
#include <string>

namespace qv {

class Context;

/// Shares a run to the player's feed, and words the texts of every kind of share.
class FbService : public Owner {
public:
    using Answer = std::function<void(bool shared, const std::string& message)>;

    static constexpr const char* PERMISSIONS = "publish_actions";
    /// What a share answers where there is no social kit at all, as on a desktop: like a phone
    /// that is offline, it cannot reach the network.
    static constexpr const char* NO_KIT_TEXT = "NO INTERNET CONNECTION";

    static std::string getShareDescriptionOnGameOver(Context& c, int distance, int exp, int coins);
    static std::string getShareTitleOnGameOver(Context& c);
    static std::string getShareLinkWithText(Context& c);

    virtual ~FbService() = default;

    /// Where the social network is not supported, the answer is false, at once; with a message to
    /// show where there is no social kit at all.
    virtual void postOnWall(const RunSummary& /*stats*/, Answer /*callback*/) {}
    /// The social network keeps no scores, so this has no effect.
    void publishScore(int /*distance*/) {}
};

} // namespace qv
