#pragma once

#include "platform/display/Container.h"
#include "platform/display/Texture.h"

#include <string>
#include <vector>

namespace qv {

class Context;
class ImageScaled;
class LabelAloneComp;

/// What a level brings, in one centred column: its coins, its new items and its new obstacles. Its
/// position names its centre.
class LevelRewardBlock final : public Container {
public:
    explicit LevelRewardBlock(Context& c);

    /// An id that the content lacks is logged and left out.
    void fillWithLevel(int level);
    void showCoins(int amount);
    bool hasItems() const { return hasItems_; }

private:
    static constexpr double HEADING_SCALE = 0.75;
    static constexpr double AMOUNT_SCALE = 1.5;
    static constexpr double COIN_GAP = 20;
    static constexpr double GROUP_GAP = 60;
    static constexpr double HEADING_GAP = 20;
    static constexpr std::size_t ICONS_PER_ROW = 3;
    static constexpr double ITEM_SIZE = 170;
    static constexpr double ITEM_PITCH = 190;
    static constexpr double POWER_UP_ENLARGEMENT = 1.7;
    static constexpr double OBSTACLE_SIZE = 220;
    static constexpr double OBSTACLE_PITCH = 240;

    using Icons = std::vector<std::shared_ptr<Node>>;

    Icons itemIcons(int level);
    Icons obstacleIcons(int level);
    std::shared_ptr<Node> makeIcon(Texture texture, double size);
    void appendGroup(const char* singular, const char* plural, const Icons& icons, double pitch);
    void appendHeading(const char* text);
    void append(const std::shared_ptr<Node>& line, double gap);

    Context& c;
    std::shared_ptr<Container> coinLine_;
    std::shared_ptr<LabelAloneComp> amount_;
    std::shared_ptr<ImageScaled> coin_;
    bool hasItems_ = false;
};

} // namespace qv
