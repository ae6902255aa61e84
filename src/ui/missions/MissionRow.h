#pragma once

#include "platform/display/Container.h"

#include <map>

namespace qv {

class BaseMission;
class Context;
class ImageScaled;
class TextField;
struct CollectableEntry;
struct MissionEntry;

/// A plank with a mission's icon and description, placed by its top-left corner.
class MissionRow : public Container {
public:
    /// Null leaves a dim, empty plank.
    virtual void fillWithMission(const BaseMission* mission);
    void fillWithMission(const std::shared_ptr<BaseMission>& mission) {
        fillWithMission(mission.get());
    }

    /// The plank's size, whatever flies around it.
    Rect boundsUnder(const Matrix& toSpace) const override;

protected:
    static constexpr double ICON_INSET = 35;

    struct Style {
        /// A share of the label font's size; a text that needs more room is set smaller.
        double textSize;
        /// How much lower than the plank the icon must be.
        double iconClearance;
        /// The share of the icon's height that a tall collectable fills.
        double tallItemShare;
    };

    MissionRow(Context& c, const Style& style);

    /// What the row says of the mission.
    virtual std::string describe(const BaseMission& mission) const;
    std::shared_ptr<ImageScaled> makePlank() const;
    Rect plankBounds() const;
    /// Its resting alpha is given back by every fill.
    Node& description() const;
    void setTextSpan(double left, double right);

    Context& c;

private:
    static constexpr double PLANK_HEIGHT = 1.1;
    static constexpr double EMPTY_ALPHA = 0.5;
    static constexpr double TEXT_ALPHA = 0.95;
    static constexpr double TEXT_MARGIN = 20;
    static constexpr double WIDE_ITEM_SHARE = 0.9;
    static constexpr double POWER_UP_ENLARGEMENT = 1.3;

    void showIcon(const MissionEntry& entry);
    std::shared_ptr<Node> itemPicture(const CollectableEntry& item, const Rect& icon);

    Style style_;
    double textSize_;
    std::shared_ptr<ImageScaled> back_;
    std::shared_ptr<TextField> missionDesc_;
    std::shared_ptr<Container> iconSlot_;
    /// The pictures drawn over blank icons so far, by collectable id.
    std::map<std::string, std::shared_ptr<Node>> icons_;
};

} // namespace qv
