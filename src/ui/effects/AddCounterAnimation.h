#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <optional>

namespace qv {

class LabelAloneComp;

/// Counts the number on a label towards a target, while the label is on the stage.
class AddCounterAnimation final : public Owner {
public:
    explicit AddCounterAnimation(LabelAloneComp& label) : label_(label) {}

    /// During a count this keeps its start, adds the time and takes the new target and callbacks.
    void animate(int from, int target, double seconds, Callback onComplete = nullptr,
                 Callback onUpdate = nullptr);

private:
    void onFrame();
    void reportUpdate() const;

    LabelAloneComp& label_;
    int fromValue_ = 0;
    int targetValue_ = 0;
    std::optional<Millis> timeStart_;
    Millis timeDuration_ = 0;
    Callback onComplete_;
    Callback onUpdate_;
};

} // namespace qv
