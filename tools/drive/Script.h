#pragma once

#include "support/GameRig.h"

#include <sstream>

namespace qv {

/// Plays the real game, headless, from lines of text; docs/driving.md lists the commands.
class Script final {
public:
    /// Screenshots go into `pictureFolder`.
    explicit Script(std::string pictureFolder) : pictureFolder_(std::move(pictureFolder)) {}

    /// Throws `std::runtime_error`, naming the line, when a command is unknown or fails.
    void runFile(const std::string& path);
    void runLine(const std::string& line);
    /// The error lines that the game has logged.
    std::size_t errorCount() const { return rig_ ? rig_->host.device.errorLines.size() : 0; }

private:
    /// What follows a command's name on its line.
    class Arguments final {
    public:
        explicit Arguments(const std::string& line) : words_(line) {}

        std::string word();
        double number();
        double number(double fallback);
        std::string rest();

    private:
        std::istringstream words_;
    };

    bool runSetting(const std::string& command, Arguments& arguments);
    bool runAction(const std::string& command, Arguments& arguments);
    /// Boots the game if no command has yet.
    GameRig& game();
    GameRig& rig();
    Point position(Arguments& arguments);

    std::string pictureFolder_;
    HeadlessOptions options_{.drawing = true};
    std::optional<GameRig> rig_;
    bool launched_ = false;
};

} // namespace qv
