#pragma once

#include "screens/BoardWindow.h"

namespace qv {

class EnergyDemo;
struct CollectableEntry;

/// Presents what the latest level-ups have unlocked, a page for each, before the next run.
class WhatsNewWindow final : public BoardWindow {
public:
    WhatsNewWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    /// Whether a page waits. News that the content does not know is logged and dropped.
    bool hasNews();
    /// Takes the next entry off the player's news.
    void show() override;
    void hide() override;

private:
    static constexpr double NEXT_SCALE = 1.5;
    static constexpr Point NEXT_OFFSET{-70, -70};
    static constexpr double INFO_WIDTH_SHARE = 0.8;

    void nextTapped();
    void buildNextPage();
    void showCollectable(const CollectableEntry& item);
    void showNew(std::string_view picture, const std::string& text,
                 const std::shared_ptr<Node>& overText = nullptr);
    void showNewInfo(const std::string& name);
    void cleanUp();

    std::shared_ptr<Container> elemsHolder_;
    std::shared_ptr<EnergyDemo> energyDemo_;
    /// The static picture on show, if any; each is shown once and then freed.
    std::string infoName_;
};

} // namespace qv
