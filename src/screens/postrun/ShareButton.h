#pragma once

#include "ui/buttons/TapButton2.h"

namespace qv {

/// A button that shares a run once, and wears a tick when that has worked.
class ShareButton final : public TapButton2 {
public:
    ShareButton(Context& context, Callback onTap, std::string_view textureName);

    /// For a new run.
    void reset();
    /// False while an attempt is under way, and after one has succeeded.
    bool beginAttempt() { return !std::exchange(postAttempt_, true); }
    void endAttempt(bool shared);

private:
    static constexpr double TICK_WIDTH_SHARE = 0.45;
    static constexpr double TICK_OFFSET_SHARE = 0.3;

    std::shared_ptr<Node> tick_;
    bool postAttempt_ = false;
};

} // namespace qv
