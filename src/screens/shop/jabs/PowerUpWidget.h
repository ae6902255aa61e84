#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class TextField;
struct PowerUpEntry;

/// The tile of one jab, centred on its position: locked, for sale or owned, as the player's model
/// says at each `update`.
class PowerUpWidget final : public Container {
public:
    /// The one jab that may be taken only once into a run.
    static constexpr std::string_view TORNADO_NAME = "tornado";

    PowerUpWidget(Context& c, const PowerUpEntry& entry, Callback onChosen, Callback onInfo);

    void update(bool tornadoChosen);
    /// Lasts until the next `update`. A locked tile stays as it is, so its level can still be
    /// asked.
    void disable();
    /// The bubble stays until the next `update`. It is drawn in `layer`, a container over the
    /// tile in the same parent, so that nothing the window draws over its tiles hides it. The layer
    /// may stand anywhere in that parent.
    void showRequiredLevel(Container& layer);

    bool isLocked() const;
    bool isTornado() const;

    const PowerUpEntry& jab;

private:
    static constexpr double DISABLED_ALPHA = 0.7;
    static constexpr Point CORNER{76, 68};
    static constexpr double CORNER_SCALE = 0.5;
    static constexpr double COUNT_SIZE = 0.75;
    static constexpr double COUNT_INSET = 8;
    static constexpr Point INFO_AT{78, -74};
    static constexpr double INFO_SCALE = 0.75;
    static constexpr Point BUBBLE_AT{70, -100};
    static constexpr double PRICE_Y = 134;
    static constexpr double PRICE_COIN_SCALE = 0.6;
    static constexpr double PRICE_SIZE = 0.65;

    void showCount(int count);

    Context& c;
    std::shared_ptr<Node> powerUp_;
    std::shared_ptr<Node> lock_;
    std::shared_ptr<Node> info_;
    std::shared_ptr<Node> plusIcon_;
    std::shared_ptr<Node> priceHolder_;
    std::shared_ptr<TextField> count_;
    double halfWidth_ = 0;
    /// Made when it is first asked for.
    std::shared_ptr<Node> atWhichLevel_;
};

} // namespace qv
