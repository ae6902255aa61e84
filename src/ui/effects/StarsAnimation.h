#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Owner.h"
#include "platform/core/Units.h"

#include <vector>

namespace qv {

class Container;
class Context;
class ImageScaled;
class Node;

/// Sends a stream of experience stars out of one node and onto another.
class StarsAnimation final {
public:
    /// Stars in the pool at first; a steady stream keeps about seven in the air.
    static constexpr std::size_t MAX_STARS_NUM = 15;

    explicit StarsAnimation(Context& c);

    /// The stars fly in the source's parent; both nodes must outlive the flight. `onLanded` comes
    /// for each star and `onDone` a moment after the last, so never for a count of 0.
    void animate(int count, Node& source, Node& target, Callback onLanded,
                 Callback onDone = nullptr);
    /// Hides every star and calls nothing more.
    void stop();

private:
    static constexpr double LAUNCH_GAP = 0.1;
    static constexpr double STAGE_SECONDS = 0.3;
    static constexpr double DONE_DELAY = 0.22;
    static constexpr double LAUNCH_ALPHA = 0.5;
    static constexpr double LAUNCH_SCALE = 0.3;
    static constexpr double LANDING_SCALE = 0.25;

    /// Stars start from, turn at and land within these shares of a length.
    struct Span {
        double from;
        double length;

        double at(double share) const { return from + length * share; }
    };
    static constexpr Span ACROSS{0.3, 0.4};
    static constexpr Span DOWN{0.2, 0.6};
    static constexpr Span APEX{0.3, 0.4};

    struct Star {
        /// Hidden while the star is free.
        std::shared_ptr<ImageScaled> image;
        /// From 0 to 1: how far right the star starts and lands, and how low it turns.
        double lane;
        double apex;
    };

    const Star& addStar();
    const Star& freeStar();
    void launch();
    void dive(const Star& star);
    void land(const Star& star);

    Context& c;
    std::vector<Star> stars_;
    Owner flight_;
    Node* source_ = nullptr;
    Node* target_ = nullptr;
    Container* parent_ = nullptr;
    Callback onLanded_;
    Callback onDone_;
    int starsToArrive_ = 0;
};

} // namespace qv
