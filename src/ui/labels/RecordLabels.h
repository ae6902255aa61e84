#pragma once

#include "platform/tween/Tween.h"
#include "ui/labels/LabelAloneComp.h"

namespace qv {

/// "NEW RECORD": each time it is made visible it pops in with a fanfare, and then bobs.
class NewRecordComp final : public LabelAloneComp {
public:
    explicit NewRecordComp(Context& c);

    /// The scale that the label has when it is first shown is the one it always settles at.
    void setVisible(bool visible) override;

private:
    static constexpr double POP_FROM_SCALE = 4;
    static constexpr double POP_SECONDS = 0.5;
    static constexpr double BOB_HEIGHT = 20;
    static constexpr double BOB_SECONDS = 1.7;

    void makeTweens();

    Tween popIn_;
    Tween bob_;
};

/// The small bronze line for a record that still stands. It starts hidden.
class LastRecordComp final : public LabelAloneComp {
public:
    explicit LastRecordComp(Context& c);

private:
    static constexpr double SCALE = 0.6;
    static constexpr double ALPHA = 0.85;
};

} // namespace qv
