/*
 * Builds the board once, in the constructor, and afterwards changes only its numbers. The paper's
 * bounds, kept in card_, are the frame from which the other parts are placed, so they are measured
 * before anything else is laid out. The order of adding is the order of drawing: veil, flowers,
 * poster, paper, then title, balance and buttons. The owner then feeds it through showPrice(),
 * showBalance() and showMetresToRecord().
 */
#include "screens/hud/SecondChanceCard.h"

#include "app/Context.h"
#include "app/assets/ImageScaled.h"
#include "app/i18n/I18n.h"
#include "app/layouts/LayoutsManager.h"
#include "ui/UiTexturesEnum.h"
#include "ui/buttons/SecondChanceButton.h"
#include "ui/buttons/TapButton.h"
#include "ui/labels/LabelAloneComp.h"

#include <algorithm>

namespace qv {
namespace {

constexpr double OFFER_VEIL_ALPHA = 0.5;
constexpr double CARD_WIDENING = 1.2;
// A share of the screen's height.
constexpr double CARD_TOP = 0.33;

// Shares of the card.
constexpr double TITLE_DEPTH = 0.25;
constexpr double PLAY_ON_DEPTH = 0.65;
constexpr double PLAY_ON_WIDTH = 0.6;

constexpr double CLOSE_SCALE = 1.35;
constexpr double CLOSE_INSET = 20;
constexpr Point BALANCE_COIN_AT{62, 42};
constexpr double BALANCE_COIN_HEIGHT = 62;
constexpr double BALANCE_SCALE = 0.6;
constexpr double BALANCE_GAP = 8;
constexpr double BALANCE_RISE = 4;

// The poster's top is tucked behind the card; the depths are measured from the card's bottom.
constexpr double POSTER_TUCK = 110;
constexpr double METRES_DEPTH = 65;
constexpr double CAPTION_DEPTH = 160;
constexpr double CAPTION_SCALE = 0.78;
constexpr double CAPTION_SHARE = 0.8;

// The plants and the figure lean out from behind the card's lower corners; the figure stands in
// front of the plants, so that its face shows. Its foot, with the grass it stands in, is tucked
// behind the card: below it the tuft landed on the head of the woman who has caught the hero.
constexpr Point FLOWER_INSET{25, 25};
constexpr double FLOWER_LEAN = 35 * RADIANS_PER_DEGREE;
constexpr Point FIGURE_FOOT{30, -40};
constexpr double FIGURE_LEAN = -22 * RADIANS_PER_DEGREE;

// Moves the pivot to the middle of the picture's lower edge, so that it leans about its foot and
// the foot stays at the given point.
void plant(Node& picture, Point foot, double lean) {
    const Rect box = picture.localBounds();
    picture.setPivot(box.centre().x, box.bottom());
    picture.setPosition(foot.x, foot.y);
    picture.setRotation(lean);
}

} // namespace

SecondChanceCard::SecondChanceCard(Context& c, int firstPrice, Callback onPlayOn, Callback onClose)
    : c(c) {
    const double width = c.layouts->stageWidth();
    const double height = c.layouts->stageHeight();
    // One unit more, since the stage's width in layout units is rounded down.
    add<Quad>(width + 1, height, 0x000000)->setAlpha(OFFER_VEIL_ALPHA);

    // Made without being added, because its bounds are needed now but it must be drawn over the
    // flowers and the poster.
    const auto paper = std::make_shared<ImageScaled>(c, UiTexturesEnum::CENTER_BOARD_IMG);
    // Multiplies the scale the image already has instead of replacing it, so only the width grows,
    // by a fifth.
    paper->setScaleX(paper->scaleX() * CARD_WIDENING);
    paper->setPosition((width - paper->width()) / 2, CARD_TOP * height);
    card_ = paper->bounds();

    addFlowers();
    addPoster();
    addChild(paper);
    addTitleAndBalance();
    addButtons(firstPrice, std::move(onPlayOn), std::move(onClose));
}

void SecondChanceCard::addPoster() {
    // One container for the poster, its texts and the figure, so that a single switch shows or
    // hides them together.
    record_ = add<Container>();
    record_->setVisible(false);
    const double middle = card_.centre().x;

    const auto poster = record_->add<ImageScaled>(c, UiTexturesEnum::SHEET_IMG);
    poster->centrePivot();
    poster->setRotation(PI / 2);
    // A poster 400 high has its middle 90 below the card's bottom, which puts its top edge 110
    // above it, behind the paper.
    poster->setPosition(middle, card_.bottom() - POSTER_TUCK + poster->height() / 2);

    metres_ = record_->add<LabelAloneComp>(c);
    metres_->setPosition(middle, card_.bottom() + METRES_DEPTH);
    const auto caption = record_->add<LabelAloneComp>(c, c.i18n->tr("TO NEW RECORD"));
    // A long translation is shrunk to four fifths of the poster: on one 400 wide, a caption of 500
    // gets 320 / 500 = 0.64, while a short one keeps 0.78.
    caption->setScale(std::min(CAPTION_SCALE, CAPTION_SHARE * poster->width() / caption->width()));
    caption->setPosition(middle, card_.bottom() + CAPTION_DEPTH);

    plant(*record_->add<ImageScaled>(c, UiTexturesEnum::CHARACTER),
          {card_.left() + FIGURE_FOOT.x, card_.bottom() + FIGURE_FOOT.y}, FIGURE_LEAN);
}

void SecondChanceCard::addFlowers() {
    const double foot = card_.bottom() - FLOWER_INSET.y;
    plant(*add<ImageScaled>(c, UiTexturesEnum::LEFT_FLOWER), {card_.left() + FLOWER_INSET.x, foot},
          -FLOWER_LEAN);
    plant(*add<ImageScaled>(c, UiTexturesEnum::RIGHT_FLOWER),
          {card_.right() - FLOWER_INSET.x, foot}, FLOWER_LEAN);
}

void SecondChanceCard::addTitleAndBalance() {
    const auto title = add<LabelAloneComp>(c, c.i18n->tr("PLAY ON?"));
    title->setPosition(card_.centre().x, card_.top() + TITLE_DEPTH * card_.height);

    const auto coin = add<ImageScaled>(c, UiTexturesEnum::COIN_NO_BORDER);
    coin->setNativeScale(BALANCE_COIN_HEIGHT / coin->height());
    coin->setPosition(card_.left() + BALANCE_COIN_AT.x, card_.top() + BALANCE_COIN_AT.y);
    const double left = coin->bounds().right() + BALANCE_GAP;
    // What is left between coin and title, less a gap on either side of the number: with left at
    // 150 and the title starting at 400, the room is 400 - 16 - 150 = 234 wide.
    balanceRoom_ = {left, coin->y(), title->bounds().left() - 2 * BALANCE_GAP - left,
                    coin->height()};
    balance_ = add<LabelAloneComp>(c);
}

void SecondChanceCard::addButtons(int firstPrice, Callback onPlayOn, Callback onClose) {
    const auto close = add<TapButton>(c, std::move(onClose), UiTexturesEnum::EXIT_IMG);
    close->setScale(CLOSE_SCALE);
    close->setPosition(card_.right() - CLOSE_INSET, card_.top() + CLOSE_INSET);

    playOnButton = add<SecondChanceButton>(c, std::move(onPlayOn));
    // The price goes in before the button is measured, since its width depends on it. The
    // heartbeat this starts is stopped first, so that it does not disturb the measuring.
    showPrice(firstPrice);
    playOnButton->stopAnimation();
    // On a card 800 wide, a button of 300 is scaled by 480 / 300 = 1.6.
    playOnButton->setScale(PLAY_ON_WIDTH * card_.width / playOnButton->width());
    playOnButton->setPosition(card_.centre().x, card_.top() + PLAY_ON_DEPTH * card_.height);
}

void SecondChanceCard::showPrice(int price) {
    playOnButton->updateCost(price);
    // A new price can change the button's size, so the pivot is centred again to keep it in place.
    playOnButton->centrePivot();
}

void SecondChanceCard::showBalance(int coins) {
    balance_->setText(std::to_string(coins));
    // Shrinks a long number to fit the room: in 234, one 468 wide gets 0.5 instead of 0.6. The
    // scale must be set before width() is read for the position.
    balance_->setScale(std::min(BALANCE_SCALE, balanceRoom_.width / balance_->localBounds().width));
    balance_->setPosition(balanceRoom_.left() + balance_->width() / 2,
                          balanceRoom_.centre().y - BALANCE_RISE);
}

void SecondChanceCard::showMetresToRecord(int metres) {
    // The poster goes at 0 or less; the text is still set, but stays unseen.
    record_->setVisible(metres > 0);
    metres_->setText(std::to_string(metres) + "M");
}

} // namespace qv
