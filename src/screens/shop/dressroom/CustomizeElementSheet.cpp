/*
 * Shows one item on a poster and lets the player buy it, put it on or take it off. No state of its
 * own records this: refresh() derives the visible buttons from the player's unlocked names and
 * worn asset. Buying ends in dress(), which reports through the equip callback, so the owner can
 * update the other sheets as well.
 */
#include "screens/shop/dressroom/CustomizeElementSheet.h"

#include "app/Context.h"
#include "app/GStats.h"
#include "app/assets/ImageScaled.h"
#include "app/audio/Sounds.h"
#include "app/content/ContentCustomization.h"
#include "app/i18n/I18n.h"
#include "platform/text/Utf8.h"
#include "progress/MainModel.h"
#include "screens/shop/PriceTag.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/PlankButtons.h"
#include "ui/labels/TextFields.h"

#include <algorithm>

namespace qv {
namespace {

struct WardrobePlace {
    // Points to a member of Player rather than to a value, so it has to be combined with a player
    // before use, as worn() does.
    std::optional<std::string> Player::*worn;
    /// The box that the picture covers, in poster widths.
    Point pictureBox;
};

WardrobePlace placeOf(const CustomizationEntry& item) {
    if (item.type == "shoes") {
        return {&Player::shoes, {0.2, 0.3}};
    }
    if (item.type == "hats") {
        return {&Player::hat, {0.35, 0.4}};
    }
    // Any type other than shoes and hats is treated as a body.
    return {&Player::body, {0.32, 0.42}};
}

} // namespace

CustomizeElementSheet::CustomizeElementSheet(Context& c, const CustomizationEntry& item,
                                             Affords affords, Callback equip)
    : c(c), item_(item), affords_(std::move(affords)), equip_(std::move(equip)) {
    const Rect poster = add<ImageScaled>(c, UiTexturesEnum::SHEET_IMG)->bounds();

    const auto title = makeLabelField(c, toUpper(c.i18n->tr(item.title)), TITLE_SIZE);
    centreTextAt(*title, {poster.centre().x, TITLE_Y * poster.height});
    addChild(title);

    addPicture(poster);
    addButtons(poster);
    price_ = add<PriceTag>(c, PRICE_COIN_SCALE, PRICE_SIZE, item.cost);
    price_->setPosition(poster.centre().x, PRICE_Y * poster.height);
    // Has to follow the creation of the buttons and the price, which it shows or hides.
    refresh();
}

void CustomizeElementSheet::refresh() {
    const bool owned = c.mainModel->player.unlockedCustomizations.contains(item_.name);
    // Ownership goes by name, wearing by asset. An empty slot equals no asset, so an owned item
    // then offers DRESS. Exactly one of the three buttons is visible in any case.
    const bool isWorn = owned && worn() == item_.asset;
    buyButton_->setVisible(!owned);
    price_->setVisible(!owned);
    dressButton_->setVisible(owned && !isWorn);
    undressButton_->setVisible(isWorn);
}

void CustomizeElementSheet::addPicture(const Rect& poster) {
    const auto picture = add<SkeletonImageScaled>(c, item_.asset);
    const Point box = placeOf(item_).pictureBox;
    // The larger ratio wins, so the picture fills the box both ways and may exceed it one way. On
    // a poster 400 wide a hat's box is 140 by 160; a picture of 200 by 200 gives ratios 0.7 and
    // 0.8, and 0.8 is used.
    const double cover =
        poster.width * std::max(box.x / picture->width(), box.y / picture->height());
    picture->setNativeScale(cover);
    picture->setPosition((poster.width - picture->width()) / 2 + item_.uiFixX,
                         PICTURE_TOP * poster.height + item_.uiFixY);
    // The item's own stretch comes after the centring, so it does not enter the position worked
    // out above.
    picture->setScaleX(picture->scaleX() * item_.uiFixSX);
    picture->setScaleY(picture->scaleY() * item_.uiFixSY);
    if (item_.type == "bodies") {
        add<ImageScaled>(c, HEN_TEXTURE)->setPosition(HEN_AT.x, HEN_AT.y);
    }
}

void CustomizeElementSheet::addButtons(const Rect& poster) {
    buyButton_ = add<ButtonGreen>(
        c, [this] { buy(); }, c.i18n->tr("BUY"));
    dressButton_ = add<ButtonGreen>(
        c, [this] { dress(); }, c.i18n->tr("DRESS"));
    undressButton_ = add<ButtonRed>(
        c, [this] { undress(); }, c.i18n->tr("UNDRESS"));
    // All three share one place, which works because refresh() shows one at a time.
    for (const auto& button : {buyButton_, dressButton_, undressButton_}) {
        button->setScale(BUTTON_SCALE);
        button->setPosition(poster.centre().x, BUTTON_Y * poster.height);
    }
}

void CustomizeElementSheet::buy() {
    // On false nothing has been charged or unlocked yet.
    if (!affords_(item_.cost)) {
        return;
    }
    Player& player = c.mainModel->player;
    player.delCoins(item_.cost);
    // Must precede dress(), whose refresh would otherwise still find the item not owned.
    player.unlockedCustomizations.insert(item_.name);
    c.gstats->trackEvent("player", "buyCustomization", item_.name, item_.cost);
    c.s->p(SoundsEnum::UiEggReward);
    dress();
}

void CustomizeElementSheet::dress() {
    worn() = item_.asset;
    equip_();
}

void CustomizeElementSheet::undress() {
    worn().reset();
    // This sheet is enough here: the slot held this item, so no other sheet of the type offered
    // UNDRESS.
    refresh();
}

// Returns a reference into the player, so dress() and undress() write straight to the slot for
// this item's type.
std::optional<std::string>& CustomizeElementSheet::worn() const {
    return c.mainModel->player.*placeOf(item_).worn;
}

} // namespace qv
