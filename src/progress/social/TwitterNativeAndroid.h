#pragma once

#include "progress/social/TwitterService.h"

namespace qv {

class Context;
class SocialKit;

/// Shares a run, with its screenshot, through the social kit's message sheet, on any platform.
class TwitterNativeAndroid final : public TwitterService {
public:
    /// The feed service must have created the kit.
    explicit TwitterNativeAndroid(Context& context);

    void postOnWall(const RunSummary& stats, Answer callback) override;

private:
    void answer(bool shared, const std::string& message = {});
    void track(const std::string& action, const std::string& label);

    Context& c;
    SocialKit* kit_;
    Answer callback_;
};

} // namespace qv
