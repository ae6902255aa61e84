#pragma once

namespace qv {

/// The course of a tween between its start and its end.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    SineIn,
    SineOut,
    SineInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    StrongIn = QuintIn,
    StrongOut = QuintOut,
    StrongInOut = QuintInOut,
};

/// The share of the way covered at the share `t` of the time: exactly 0 at 0 and 1 at 1.
double applyEase(Ease ease, double t);

} // namespace qv
