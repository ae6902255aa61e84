/*
 * Draws a board picture with up to two plants and passes size and scale requests on to the
 * pictures. Width, height and scale are read from the board picture alone, so the plants do not
 * count towards them. Whatever changes the board ends in adjust, because the lower plant's place
 * follows from the board's height.
 */
#include "ui/MainBoard.h"

#include "app/assets/ImageScaled.h"
#include "ui/UiTexturesEnum.h"

namespace qv {

MainBoard::MainBoard(Context& c, bool topFlower, bool bottomFlower) {
    board_ = add<ImageScaled>(c, UiTexturesEnum::MAIN_BOARD_IMG);
    if (topFlower) {
        topFlower_ = add<ImageScaled>(c, UiTexturesEnum::FLOWER_TOP);
    }
    if (bottomFlower) {
        bottomFlower_ = add<ImageScaled>(c, UiTexturesEnum::FLOWER_BOTTOM);
    }
    adjust();
}

double MainBoard::width() const {
    return board_->width();
}

double MainBoard::height() const {
    return board_->height();
}

void MainBoard::setWidth(double width) {
    board_->setWidth(width);
    adjust();
}

void MainBoard::setHeight(double height) {
    board_->setHeight(height);
    adjust();
}

double MainBoard::scaleX() const {
    return board_->scaleXNative();
}

double MainBoard::scaleY() const {
    return board_->scaleYNative();
}

void MainBoard::setScaleX(double scale) {
    // Each picture is divided by its own scaleAtlas, and a plant left out at construction is null.
    for (const auto& picture : {board_, topFlower_, bottomFlower_}) {
        if (picture) {
            picture->setScaleX(scale / picture->scaleAtlas);
        }
    }
    adjust();
}

void MainBoard::setScaleY(double scale) {
    for (const auto& picture : {board_, topFlower_, bottomFlower_}) {
        if (picture) {
            picture->setScaleY(scale / picture->scaleAtlas);
        }
    }
    adjust();
}

void MainBoard::adjust() {
    if (topFlower_) {
        topFlower_->setPosition(-FLOWER_OVERHANG, -FLOWER_OVERHANG);
    }
    if (bottomFlower_) {
        // The plant's foot ends 20 below the board: with heights of 400 and 120, y is 400 + 20 -
        // 120 = 300.
        bottomFlower_->setPosition(-FLOWER_OVERHANG,
                                   height() + FLOWER_DROP - bottomFlower_->height());
    }
}

} // namespace qv
