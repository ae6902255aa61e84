#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class LabelAloneComp;
struct PowerUpEntry;

/// A jab's small picture with the number held at its lower right.
class PowerUpSmallWidget final : public Container {
public:
    PowerUpSmallWidget(Context& c, const PowerUpEntry& entry, int id);

    void updateNum(int count);

    const int cntId;

private:
    static constexpr double SCALE = 0.5;
    /// In widths and heights of the picture.
    static constexpr Point COUNT_AT{0.8, 0.7};
    /// The share of the picture's width that the widest count may take, centred on it.
    static constexpr double COUNT_ROOM = 0.9;

    std::shared_ptr<LabelAloneComp> count_;
    double pictureWidth_ = 0;
};

} // namespace qv
