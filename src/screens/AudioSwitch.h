#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;

/// The music or the sound switch: two buttons in one place, of which the one that matches the
/// player's setting shows. Its position names its centre.
class AudioSwitch final : public Container {
public:
    enum class Kind { Music, Sound };

    /// `onToggled` may be null.
    AudioSwitch(Context& context, Kind kind, Callback onToggled = nullptr);

    /// Catches up with a setting that was changed elsewhere.
    void adjustVisibility();

private:
    void toggle();

    Context& c;
    Kind kind_;
    Callback onToggled_;
    std::shared_ptr<Node> onButton_;
    std::shared_ptr<Node> offButton_;
};

} // namespace qv
