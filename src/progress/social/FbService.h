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

    static std::string getShareDescriptionOnGameOver(Context& c, int distance, int exp, int coins);
    static std::string getShareTitleOnGameOver(Context& c);
    static std::string getShareLinkWithText(Context& c);

    virtual ~FbService() = default;

    /// Where the social network is not supported, the answer is false, at once. Where there is no
    /// social kit at all, the network's web page for sharing opens first.
    virtual void postOnWall(const RunSummary& /*stats*/, Answer /*callback*/) {}
    /// The social network keeps no scores, so this has no effect.
    void publishScore(int /*distance*/) {}
};

} // namespace qv
