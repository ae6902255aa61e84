#pragma once

#include <array>

namespace qv {

class Context;
class Element;
struct GameStateContext;

/// Moves an air obstacle in one of five patterns. The longer the hero has flown, the likelier the
/// patterns that move.
class ElementPositionMovement final {
public:
    enum class Pattern { Follow, Horizontal, Vertical, Circle, None };

    ElementPositionMovement(Context& c, GameStateContext& gsc, Element& obstacle);

    /// Chooses a pattern. `lastUpdateX`, which all obstacles share, is the hero's x when the
    /// weights of one of them last grew.
    void init(double& lastUpdateX);
    void detach() { pattern_ = Pattern::None; }
    /// One step of the pattern.
    void updatePosition();

private:
    /// One number for each pattern, in their order.
    using Weights = std::array<double, 5>;

    static constexpr Weights BASE_WEIGHTS{0.38, 0.18, 0.18, 0.18, 0.56};
    static constexpr Weights GROWTH_PER_METRE{0.0015, 0.00055, 0.00055, 0.00055, 0};
    /// Obstacles placed this early in a flight stay still.
    static constexpr double CALM_METRES = 20;
    static constexpr double METRES_BETWEEN_UPDATES = 10;

    // In world pixels.
    static constexpr double MIN_STEP = 1.5;
    static constexpr double MAX_STEP = 2.5;
    static constexpr double MIN_TURN_OFFSET = 150;
    static constexpr double MAX_TURN_OFFSET = 250;
    static constexpr double FOLLOW_MIN_DISTANCE = 25;
    static constexpr double FOLLOW_MAX_DISTANCE = 3000;

    static constexpr double HORIZONTAL_SPEED_FACTOR = 1.7;
    static constexpr double CIRCLE_SPEED_FACTOR = 2.5;
    /// The share of the way to the hero that a step covers at close range.
    static constexpr double FOLLOW_SHARE = 0.008;

    void growWeights(double metresFlown);
    void drawPattern();
    void follow();
    void bob();
    void circle();

    Context& c_;
    GameStateContext& gsc_;
    Element& obstacle_;
    Pattern pattern_ = Pattern::None;
    double step_ = 0;
    /// Pixels from the starting height when bobbing, degrees turned when circling.
    double travelled_ = 0;
    double turnOffset_ = 0;
    // These two carry over from one placement to the next.
    bool movingDown_ = true;
    Weights weights_ = BASE_WEIGHTS;
};

} // namespace qv
