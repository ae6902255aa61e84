#include "platform/tween/Ease.h"

#include "platform/core/Units.h"

#include <array>
#include <cmath>

namespace qv {
namespace {

// Overshoots by a tenth.
constexpr double BACK = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

// The ease-in form of each family, in the order of `Ease`; the other two forms mirror it.
constexpr std::array<double (*)(double), 6> EASE_IN{
    [](double t) { return t * t; },
    [](double t) { return 1 - std::cos(t * PI / 2); },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t * t; },
    [](double t) { return t * t * ((BACK + 1) * t - BACK); },
    [](double t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / ELASTIC_PERIOD); },
};

enum Form { IN, OUT, IN_OUT, FORMS };

} // namespace

double applyEase(Ease ease, double t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::QuadIn);
    const auto in = EASE_IN[index / FORMS];
    switch (index % FORMS) {
    case IN:
        return in(t);
    case OUT:
        return 1 - in(1 - t);
    default:
        return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

} // namespace qv
