#pragma once

#include "app/assets/ImageScaled.h"

#include <array>
#include <optional>

namespace qv {

/// One coloured spark of a firework: it fades in, flies off spinning, falls and fades out.
class StarLevelUp final {
public:
    static constexpr std::array<Rgb, 8> COLORS{0xFF6B2A, 0xFFFC2A, 0x16DC37, 0x16B9DC,
                                               0xCEFDFF, 0xCC42FF, 0xDC16B5, 0xFF2A2A};

    explicit StarLevelUp(Context& c);

    /// Launches the spark afresh, whatever it is doing. The colour index wraps around.
    void animate(int colorIndex, double delaySeconds);

    /// The owner adds it to a container, around whose origin it then starts.
    const std::shared_ptr<ImageScaled> asset;

private:
    static constexpr Point START_SPREAD{100, 125};
    // Motion is reckoned per frame.
    static constexpr double MAX_SPIN = 0.09 * PI;
    static constexpr double MAX_SPEED = 20;
    static constexpr double VERTICAL_SHARE = 0.8;
    static constexpr double LIFT = 10;
    static constexpr double GRAVITY = 0.225;

    static constexpr double OPACITY = 0.75;
    static constexpr double MIN_ALPHA = 0.8;
    static constexpr double MIN_SCALE = 0.7;
    static constexpr double MAX_SCALE = 1.1;
    static constexpr double FINAL_SCALE = 0.6;
    static constexpr double FADE_IN_SECONDS = 0.15;
    static constexpr double FADE_OUT_SECONDS = 0.3;
    static constexpr double SHORTEST_LIFE = 3;
    static constexpr double LONGEST_LIFE = 4.5;

    void drawCourse();
    double randomSign();
    void appear();
    void move();
    void vanish();

    Context& c;
    const double fullAlpha_;
    const double fullScale_;
    Owner flight_;
    Point speed_;
    double spin_ = 0;
};

} // namespace qv
