#pragma once

#include "platform/display/Container.h"

#include <functional>
#include <vector>

namespace qv {

class Quad;
class Runtime;

/// The errors logged while the game starts, written over the start-up picture or the splash until
/// the main window shows. A start that stops on the way would otherwise say why only in the log,
/// which a player on a desktop does not see.
class StartupErrors final : public Container {
public:
    /// The notice goes once `started` says so; it is asked every frame.
    StartupErrors(Runtime& runtime, std::function<bool()> started);

    void addLine(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    static constexpr std::size_t MOST_LINES = 8;

    void checkStarted();
    void fit();

    Runtime& runtime_;
    std::function<bool()> started_;
    std::vector<std::string> lines_;
    std::shared_ptr<Quad> background_;
    std::shared_ptr<Container> texts_;
};

} // namespace qv
