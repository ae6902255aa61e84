#pragma once

#include "screens/shop/ShopWindow.h"

#include <set>

namespace qv {

class LabelAloneComp;
class UpgradePowerUpProgress;
class UpgradeWidget;

/// Sells levels of the power-ups that are found during a run, and announces those that have become
/// available since it last looked.
class UpgradeWindow final : public ShopWindow {
public:
    UpgradeWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    void show() override;
    void hide() override;

private:
    // From the board's top-left corner.
    static constexpr Point FIRST_TILE_AT{330, 238};
    static constexpr Point TILE_SPACING{272, 282};
    static constexpr std::size_t TILES_PER_ROW = 2;
    static constexpr double DETAILS_X = 1160;
    static constexpr double TITLE_Y = 215;
    static constexpr double DESCRIPTION_Y = 368;
    static constexpr double PROGRESS_Y = 550;
    static constexpr Point DESCRIPTION_ROOM{760, 200};
    static constexpr double DESCRIPTION_SIZE = 0.53;
    static constexpr double EXIT_SCALE = 1.2;

    void addTiles();
    void addDetails();
    void updateAll();
    void onIndicatorAsked();
    void makeActive(UpgradeWidget& tile);
    void upgradeTapped();

    std::vector<std::shared_ptr<UpgradeWidget>> upgradeWidgets_;
    UpgradeWidget* active_ = nullptr;
    /// The power-ups found available so far; what is available at start-up is no news.
    std::set<int> seenIds_;
    /// The first tile to have become available since the window was last opened.
    UpgradeWidget* toNotify_ = nullptr;
    std::shared_ptr<UpgradePowerUpProgress> progress_;
    std::shared_ptr<LabelAloneComp> title_;
    std::shared_ptr<TextField> description_;
};

} // namespace qv
