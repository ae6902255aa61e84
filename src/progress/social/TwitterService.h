#pragma once

#include "platform/core/Owner.h"
#include "progress/social/RunSummary.h"

#include <functional>
#include <string>

namespace qv {

/// Shares a run as a short message.
class TwitterService : public Owner {
public:
    /// A message that is not empty is translated, and meant for the player.
    using Answer = std::function<void(bool shared, const std::string& message)>;

    virtual ~TwitterService() = default;

    virtual void postOnWall(const RunSummary& /*stats*/, Answer /*callback*/) {}
};

} // namespace qv
