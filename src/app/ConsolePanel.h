#pragma once

#include "app/Console.h"
#include "platform/display/Container.h"

#include <vector>

namespace qv {

class Quad;
class Runtime;

/// The log shown over the game in debug builds. An error or a tap on the screen's top-left corner
/// opens it, and a tap on it closes it.
class ConsolePanel final : public Container {
public:
    struct Entry {
        Rgb color;
        std::string text;
    };

    explicit ConsolePanel(Runtime& runtime);

    void switchVisible(bool visible);
    bool isOpen() const { return panel_->visible(); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    void store(const LogLine& line);
    void fit();
    void showLastLines();
    void openOnTap(const std::shared_ptr<Node>& node, bool open);

    Runtime& runtime_;
    std::vector<Entry> entries_;
    std::shared_ptr<Quad> trigger_;
    std::shared_ptr<Container> panel_;
    std::shared_ptr<Quad> background_;
    std::shared_ptr<Container> lines_;
};

} // namespace qv
