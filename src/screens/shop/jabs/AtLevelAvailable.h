#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;

/// The speech bubble that tells at which level a locked jab comes. Its origin is its tail's tip.
class AtLevelAvailable final : public Container {
public:
    AtLevelAvailable(Context& c, int level);

private:
    // In the bubble's picture.
    static constexpr Point TAIL_TIP{34, 234};
    static constexpr Point TEXT_CENTRE{220, 108};
    static constexpr double TEXT_SIZE = 0.79;
    static constexpr double TEXT_PADDING = 15;
};

} // namespace qv
