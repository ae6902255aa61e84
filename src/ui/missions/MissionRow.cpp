/*
 * Builds a plank with a text field and an icon slot, and refills both for each mission given.
 * Subclasses shape it through a Style, through setTextSpan and by overriding describe, whose text
 * the fill then fits to the field. The icon comes from the mission's asset name, and over a blank
 * icon goes the picture of a collectable, which the row keeps for later fills.
 */
#include "ui/missions/MissionRow.h"

#include "app/Context.h"
#include "app/assets/Assets.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/MissionEntry.h"
#include "app/i18n/I18n.h"
#include "platform/text/Utf8.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/TextFields.h"
#include "world/missions/BaseMission.h"

namespace qv {

MissionRow::MissionRow(Context& c, const Style& style)
    : c(c), style_(style), back_(makePlank()), missionDesc_(makeLabelField(c, "", style.textSize)) {
    addChild(back_);
    // Kept as the starting size for every fill, so that one long description does not leave the
    // next one small.
    textSize_ = missionDesc_->fontSize();
    missionDesc_->setHAlign(HAlign::Left);
    missionDesc_->setAlpha(TEXT_ALPHA);
    missionDesc_->setY(TEXT_MARGIN);
    missionDesc_->setHeight(back_->height() - 2 * TEXT_MARGIN);
    addChild(missionDesc_);
    iconSlot_ = add<Container>();
}

void MissionRow::fillWithMission(const BaseMission* mission) {
    iconSlot_->removeChildren();
    back_->setAlpha(mission != nullptr ? 1 : EMPTY_ALPHA);
    missionDesc_->setVisible(mission != nullptr);
    missionDesc_->setAlpha(TEXT_ALPHA);
    if (mission != nullptr) {
        showIcon(mission->entry);
        missionDesc_->setText(describe(*mission));
        shrinkTextToBox(*missionDesc_, textSize_);
    }
}

Node& MissionRow::description() const {
    return *missionDesc_;
}

Rect MissionRow::boundsUnder(const Matrix& toSpace) const {
    return toSpace.apply(plankBounds());
}

std::string MissionRow::describe(const BaseMission& mission) const {
    return toUpper(c.i18n->tr(mission.entry.description, mission.entry.count));
}

std::shared_ptr<ImageScaled> MissionRow::makePlank() const {
    auto plank = std::make_shared<ImageScaled>(c, UiTexturesEnum::MISSIONS_BACK_IMG);
    plank->setScaleY(plank->scaleY() * PLANK_HEIGHT);
    return plank;
}

Rect MissionRow::plankBounds() const {
    return back_->bounds();
}

void MissionRow::setTextSpan(double left, double right) {
    missionDesc_->setX(left);
    missionDesc_->setWidth(right - left);
}

void MissionRow::showIcon(const MissionEntry& entry) {
    const char* texture = UiTexturesEnum::byName(entry.asset);
    const auto icon = iconSlot_->add<ImageScaled>(
        c, texture != nullptr ? texture : UiTexturesEnum::MISSION_ICO_BLANK);
    // Icons are only ever shrunk. With a plank 134 high and a clearance of 34, an icon 200 high
    // gets 0.5, and one of 100 or less keeps 1.
    icon->setNativeScale(std::min(1.0, (back_->height() - style_.iconClearance) / icon->height()));
    icon->setPosition(ICON_INSET, (back_->height() - icon->height()) / 2);

    // An unknown asset name also shows the blank icon, but stops here and gets no picture over it.
    if (entry.asset != "MISSION_ICO_BLANK") {
        return;
    }
    if (const CollectableEntry* item = c.cnt->cntCollectables->getById(entry.itemName)) {
        if (auto picture = itemPicture(*item, icon->bounds())) {
            iconSlot_->addChild(std::move(picture));
        }
    }
}

std::shared_ptr<Node> MissionRow::itemPicture(const CollectableEntry& item, const Rect& icon) {
    // A reference to the map's own slot, so assigning to it below stores the picture. If the
    // texture is missing the slot stays null, and the next fill tries again.
    std::shared_ptr<Node>& picture = icons_[item.id];
    if (picture) {
        return picture;
    }
    const Texture texture = c.assets->getCollectableTex(item, true);
    if (!texture) {
        return nullptr;
    }
    // The longer side decides, and a square counts as tall. In an icon 100 wide, a texture of 200
    // by 100 gets 0.9 * 100 / 200 = 0.45.
    const double fit = texture.width() > texture.height()
                           ? WIDE_ITEM_SHARE * icon.width / texture.width()
                           : style_.tallItemShare * icon.height / texture.height();
    picture = std::make_shared<Image>(texture);
    picture->setScale(item.type == CollectableEntry::TYPE_POWERUP ? fit * POWER_UP_ENLARGEMENT
                                                                  : fit);
    picture->centrePivot();
    picture->setPosition(icon.centre().x, icon.centre().y);
    return picture;
}

} // namespace qv
