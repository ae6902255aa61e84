#pragma once

#include "platform/core/Timers.h"

#include <memory>

namespace qv {

class ConsolePanel;
class Context;
class Image;
class Node;
class Runtime;
class StartupErrors;
struct LogLine;

/// The application: it shows the start-up picture, starts the game on the runtime, and stops the
/// display while in the background.
class Quorvel final : public Owner {
public:
    /// The share of the screen that the start-up picture fills along its limiting side.
    static constexpr double STARTUP_IMAGE_SCREEN_FILL = 0.9;

    explicit Quorvel(Runtime& runtime);
    ~Quorvel();

    /// Null for the first few milliseconds.
    Context* context() const { return context_.get(); }
    /// Null in a release build.
    ConsolePanel* consolePanel() const { return consolePanel_.get(); }

    const bool isDebugMode;

private:
    void initApplication();
    void showStartupPicture();
    bool hasStarted() const;
    void fitStartupPicture();
    void logoScreenRemove();
    void createRoot();
    void onResize();
    void onActivate();
    void onDeactivate();
    void reportError(const LogLine& line);

    Runtime& runtime_;
    std::shared_ptr<Node> monitor_;
    std::shared_ptr<ConsolePanel> consolePanel_;
    std::shared_ptr<Image> startupBitmap_;
    /// On a desktop only.
    std::shared_ptr<StartupErrors> startupErrors_;
    std::shared_ptr<Context> context_;
    TimerId restart_;
};

} // namespace qv
