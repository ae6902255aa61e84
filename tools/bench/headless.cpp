// Measures the work that a run takes, on a fake clock. See docs/performance.md.

#include "bench/Figures.h"
#include "bench/Tally.h"
#include "platform/desktop/audio/OpenAlAudio.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "support/GameRig.h"
#include "support/players/RunPlayer.h"

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>

namespace qv {
namespace {

constexpr int FRAMES_PER_SECOND = 60;
// A run that is slower than this is stuck.
constexpr int MOST_FRAMES_PER_METRE = 60;
constexpr std::uint64_t MOST_SEEDS = 50;

struct Frame {
    int metres;
    double cpuSeconds;
    int drawCalls;
    Tally tally;
};

/// A stretch of the run, in metres.
struct Stretch {
    int from;
    int to;

    bool holds(const Frame& frame) const { return frame.metres >= from && frame.metres < to; }
};

constexpr Stretch WHOLE_RUN{0, 3200};
constexpr Stretch AROUND_300{100, 500};
constexpr Stretch AROUND_3000{2800, 3200};
// By then the pools and buffers have grown to their working sizes.
constexpr Stretch STEADY{300, 3200};
constexpr int DRAWN_METRES = 300;

/// Has the skilled player run, leaving each frame to `playFrame`, which is told the distance.
/// Returns whether the hero got as far as `metres`.
bool playRun(GameRig& game, int metres, const std::function<void(int)>& playFrame) {
    game.boot(GameRig::veteran(BENCH_LEVEL));
    game.startRun();
    RunPlayer player(game);
    const int& distance = game.gsc().gameState->stats.distance;
    for (int frame = 0; frame < MOST_FRAMES_PER_METRE * metres; ++frame) {
        if (distance >= metres || game.gsc().hero->fsm->isStopped()) {
            break;
        }
        player.act();
        playFrame(distance);
    }
    return distance >= metres;
}

/// Everything but GL: simulation, views, batching, and the decoding and mixing of the sound.
Frame recordFrame(GameRig& game, int metres) {
    Runtime& runtime = game.driver().runtime();
    const Tally before = Tally::now();
    const double cpuSeconds = cpuSecondsOf([&] {
        game.driver().advanceFrames();
        runtime.render();
        game.host.mixer().mix(OpenAlAudio::LOOPBACK_RATE / FRAMES_PER_SECOND);
    });
    return {metres, cpuSeconds, runtime.drawCalls(), Tally::now() - before};
}

/// The first seed's run that goes all the way.
std::vector<Frame> recordRun() {
    for (std::uint64_t seed = 1; seed <= MOST_SEEDS; ++seed) {
        GameRig game({.seed = seed, .mixing = true});
        std::vector<Frame> frames;
        const auto record = [&](int metres) { frames.push_back(recordFrame(game, metres)); };
        if (playRun(game, WHOLE_RUN.to, record)) {
            return frames;
        }
    }
    throw std::runtime_error("No run went far enough");
}

double realtimeFactor(const std::vector<Frame>& frames, Stretch stretch) {
    double gameSeconds = 0;
    double cpuSeconds = 0;
    for (const Frame& frame : frames) {
        if (stretch.holds(frame)) {
            gameSeconds += 1.0 / FRAMES_PER_SECOND;
            cpuSeconds += frame.cpuSeconds;
        }
    }
    return gameSeconds / cpuSeconds;
}

void measureWork() {
    const std::vector<Frame> frames = recordRun();
    std::vector<double> drawCalls;
    Tally steady;
    int steadyFrames = 0;
    for (const Frame& frame : frames) {
        drawCalls.push_back(frame.drawCalls);
        if (STEADY.holds(frame)) {
            steady += frame.tally;
            ++steadyFrames;
        }
    }
    printFigure("realtime_factor", realtimeFactor(frames, WHOLE_RUN));
    printFigure("realtime_factor_300m", realtimeFactor(frames, AROUND_300));
    printFigure("realtime_factor_3000m", realtimeFactor(frames, AROUND_3000));
    printFigure("draw_calls", median(drawCalls));
    printFigure("allocations_per_step", steady.allocationsInSteps / steady.steps);
    printFigure("allocations_per_frame", steady.allocations / steadyFrames);
}

/// One blended quad over the whole screen, a texel to a pixel.
class Fill final {
public:
    explicit Fill(HeadlessHost& host)
        : renderer_(host.host().renderer), width_(host.options.screenWidth),
          height_(host.options.screenHeight) {
        const std::vector<Pixel> veil(static_cast<std::size_t>(width_) * height_,
                                      {9, 99, 199, 128});
        texture_ = renderer_.createTexture({width_, height_, veil}, {});
    }

    void draw() const {
        const auto corner = [this](float u, float v) {
            return Vertex{u * static_cast<float>(width_),
                          v * static_cast<float>(height_),
                          u,
                          v,
                          {255, 255, 255, 255}};
        };
        const std::array corners{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)};
        renderer_.draw({.texture = texture_.get()}, corners);
    }

private:
    Renderer& renderer_;
    int width_;
    int height_;
    std::shared_ptr<GpuTexture> texture_;
};

/// Frames and fills take turns, so that whatever else the machine does weighs on both alike.
void measureDrawing() {
    constexpr int FRAMES_PER_SAMPLE = 8;
    GameRig game({.drawing = true});
    const Fill fill(game.host);
    int frame = 0;
    double frameSeconds = 0;
    double fillSeconds = 0;
    playRun(game, DRAWN_METRES, [&](int) {
        if (++frame % FRAMES_PER_SAMPLE != 0) {
            game.driver().advanceFrames();
            return;
        }
        frameSeconds += cpuSecondsOf([&] {
            game.driver().advanceFrames();
            game.driver().runtime().render();
            glFinish();
        });
        fillSeconds += cpuSecondsOf([&] {
            fill.draw();
            glFinish();
        });
    });
    printFigure("frame_in_fills", frameSeconds / fillSeconds);
    printFigure("frame_cpu_ms", frameSeconds * MILLIS_PER_SECOND / (frame / FRAMES_PER_SAMPLE));
}

/// A save holding this many statistics: the game keeps whatever keys it finds in one.
std::string saveWithStatistics(int keys) {
    std::string stats;
    for (int key = 0; key < keys; ++key) {
        stats += (key == 0 ? "\"" : ",\"") + std::to_string(key) + "\":" + std::to_string(key);
    }
    return GameRig::veteran(BENCH_LEVEL, 0, R"({"player": {"stats": {)" + stats + "}}}");
}

/// How long the game stands still at a save point.
void measureSaving() {
    for (const int keys : {30'000, 100'000}) {
        GameRig game;
        game.boot(saveWithStatistics(keys));
        MainModel& model = *game.c().mainModel;
        printFigure("save_seconds_" + std::to_string(keys) + "_keys",
                    cpuSecondsOf([&] { model.saveManager.saveData(); }));
    }
}

} // namespace
} // namespace qv

int main() try {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    qv::measureSaving();
    qv::measureWork();
    qv::measureDrawing();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}
