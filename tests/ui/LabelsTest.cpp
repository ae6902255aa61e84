/*
 * Puts labels, a title's plank, record banners and the main board on the empty panel and compares
 * their rectangles, scales and timing with fixed numbers. Pieces inside a component are found by
 * the scaled texture they carry and measured in the component's own space, so where the component
 * stands drops out of the sums. Where a text, scale or width changes after the first layout, the
 * pieces have to follow it. The animated case moves time by hand and samples the node between
 * steps.
 */
#include "app/assets/Assets.h"
#include "app/i18n/I18n.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "support/host/RecordingAudio.h"
#include "ui/KitTest.h"
#include "ui/MainBoard.h"
#include "ui/UiTexturesEnum.h"
#include "ui/labels/LabelAloneComp.h"
#include "ui/labels/LabelOnPlankComp.h"
#include "ui/labels/LabelStats.h"
#include "ui/labels/RecordLabels.h"

namespace qv {
namespace {

class Labels : public KitTest {
protected:
    /// Shown or not, on the screen or off it.
    std::vector<Node*> picturesOf(Node& root, std::string_view texture) {
        std::vector<Node*> found;
        for (Image* image : nodesOfType<Image>(root)) {
            if (image->texture() == c().assets->getScaledTexture(texture)) {
                found.push_back(image);
            }
        }
        return found;
    }
    // Takes the first match. at() throws when no picture has the texture, so a missing piece fails
    // the test instead of reading past the end.
    Node& only(Node& root, std::string_view texture) { return *picturesOf(root, texture).at(0); }
    // Maps the box of the letters, not that of the field around them, through the field's matrix
    // into the given space.
    static Rect glyphsIn(const TextField& field, const Node& space) {
        return field.matrixTo(&space).apply(field.textBounds());
    }
};

TEST_F(Labels, ALabelFitsItsTextAndItsPositionIsItsCentre) {
    const auto label = panel->add<LabelAloneComp>(c(), "");
    EXPECT_EQ(label->textfield->text(), "1") << "something to lay out by";
    label->setPosition(400, 300);
    for (const char* text : {"HELLO", "A MUCH LONGER LINE OF TEXT"}) {
        // The position was set before this text, so the label has to grow evenly to both sides to
        // keep its centre at 400, 300.
        label->setText(text);
        const TextField& field = *label->textfield;
        EXPECT_NEAR(field.height(), 1.4 * field.textBounds().height, 1e-9) << text;
        EXPECT_NEAR(field.width(), field.textBounds().width + 5, 1e-9) << text;
        EXPECT_NEAR(label->boundsIn(panel.get()).centre().x, 400, 1e-9) << text;
        EXPECT_NEAR(label->boundsIn(panel.get()).centre().y, 300, 1e-9) << text;
    }

    // A stats line is placed by its top-left corner, and understates its height by a fifth.
    const auto line = panel->add<LabelStats>(c(), "RUNS: 12");
    // Taken before the move, as the full drawn height. If it is 50, y = 100 puts the drawn top at
    // 90 and height() answers 40.
    const double real = line->boundsIn(panel.get()).height;
    line->setY(100);
    EXPECT_NEAR(line->boundsIn(panel.get()).top(), 100 - 0.2 * real, 1e-9);
    EXPECT_NEAR(line->height(), 0.8 * real, 1e-9);
}

TEST_F(Labels, ATitlesPlankIsWiderThanItBy150WithANailNearEachEnd) {
    const auto title = panel->add<LabelOnPlankComp>(c(), "STORE");
    title->setPosition(800, 200);
    for (const char* text : {"STORE", "A MUCH LONGER TITLE"}) {
        SCOPED_TRACE(text);
        title->setText(text);
        // A field 250 wide gives a plank of 400, whose nails start 30 and 340 from its left end.
        const Rect plank = only(*title, UiTexturesEnum::HEADER_BOARD_IMG).boundsIn(title.get());
        const TextField& field = *nodesOfType<TextField>(*title).at(0);
        ASSERT_EQ(field.text(), text);
        EXPECT_NEAR(plank.width, field.width() + 150, 1e-9);
        EXPECT_NEAR(glyphsIn(field, *title).centre().x, plank.centre().x, 3);
        const std::vector<Node*> nails = picturesOf(*title, UiTexturesEnum::NAIL);
        // Stops here on any other count, since both nails are indexed below.
        ASSERT_EQ(nails.size(), 2U);
        EXPECT_NEAR(nails[0]->boundsIn(title.get()).left(), plank.left() + 30, 1e-9);
        EXPECT_NEAR(nails[1]->boundsIn(title.get()).left(), plank.right() - 60, 1e-9);
        for (const Node* nail : nails) {
            EXPECT_NEAR(nail->boundsIn(title.get()).top(), plank.top() + 0.6 * plank.height, 1e-9);
        }
        EXPECT_NEAR(title->boundsIn(panel.get()).centre().x, 800, 1e-9);
        EXPECT_NEAR(title->boundsIn(panel.get()).centre().y, 200, 1e-9);
    }
}

TEST_F(Labels, ANewRecordPopsInFromFourTimesItsSizeWithAFanfareEveryTimeThenBobs) {
    const auto record = panel->add<NewRecordComp>(c());
    // The pop has to end at this scale, so it must outlive the jump to 4 on each showing.
    record->setScale(0.8);
    const auto fanfares = [this] { return host.audio.timesPlayed("UiUpgrade"); };
    const int before = fanfares();
    for (int shown = 1; shown <= 2; ++shown) {
        record->setVisible(true);
        EXPECT_EQ(fanfares(), before + shown);
        EXPECT_EQ(record->scaleX(), 4);
        EXPECT_EQ(record->alpha(), 0);
        // A cubic ease-out has gone seven eighths of the way halfway through its half second.
        advance(250);
        // With these numbers 4 - 0.875 * 3.2 = 1.2.
        EXPECT_NEAR(record->scaleX(), 4 - 0.875 * (4 - 0.8), 0.1);
        // 550 ms have now passed, so the half-second pop is over and the end values can be
        // compared exactly.
        advance(300);
        EXPECT_EQ(record->scaleX(), 0.8);
        EXPECT_EQ(record->alpha(), 1);
        record->setVisible(false);
        advance(1000);
    }

    // The text bobs 20 down and back up, 1.7 s each way.
    record->setVisible(true);
    // Lets the pop finish first, so that just the bob is sampled.
    advance(600);
    const TextField& text = *record->textfield;
    double highest = text.y();
    double lowest = text.y();
    Millis highestAt = 0;
    Millis lowestAt = 0;
    // 3400 ms is one full trip down and up, so both ends are met wherever in the bob the sampling
    // starts.
    for (Millis bobbed = 0; bobbed < 3400; bobbed += 10) {
        advance(10);
        if (text.y() < highest) {
            highest = text.y();
            highestAt = bobbed;
        }
        if (text.y() > lowest) {
            lowest = text.y();
            lowestAt = bobbed;
        }
    }
    EXPECT_NEAR(lowest - highest, 20, 0.1);
    // Either end may come first, hence the absolute difference.
    EXPECT_NEAR(std::abs(lowestAt - highestAt), 1700, 40);
}

TEST_F(Labels, AStandingRecordIsSmallBronzeAndFaintAndWaitsHidden) {
    const auto last = panel->add<LastRecordComp>(c());
    EXPECT_FALSE(last->visible());
    EXPECT_EQ(last->textfield->color(), Rgb{0xC98953});
    EXPECT_EQ(last->scaleX(), 0.6);
    EXPECT_EQ(last->scaleY(), 0.6);
    EXPECT_EQ(last->alpha(), 0.85);
}

TEST_F(Labels, TheBoardsPlantsHangOverItsLeftCornersAndFollowItsScaleButNotItsSize) {
    const auto board = panel->add<MainBoard>(c());
    const auto plants = [&] {
        return std::pair{only(*board, UiTexturesEnum::FLOWER_TOP).boundsIn(board.get()),
                         only(*board, UiTexturesEnum::FLOWER_BOTTOM).boundsIn(board.get())};
    };
    // Holds rectangles by value, so later scaling does not alter this reference.
    const auto natural = plants();
    // The same board goes through all three rounds, and a width of 0 leaves its width alone. In
    // the last round the wood is set to 900 while the plants stay at 1.3 times their natural
    // width.
    for (const auto& [scaleX, width] : {std::pair{1.0, 0.0}, {1.3, 0.0}, {1.3, 900.0}}) {
        SCOPED_TRACE(testing::Message() << scaleX << ", " << width);
        board->setScaleX(scaleX);
        if (width > 0) {
            board->setWidth(width);
        }
        const Rect wood = only(*board, UiTexturesEnum::MAIN_BOARD_IMG).boundsIn(board.get());
        const auto [top, bottom] = plants();
        EXPECT_NEAR(top.left(), wood.left() - 30, 1e-9);
        EXPECT_NEAR(top.top(), wood.top() - 30, 1e-9);
        EXPECT_NEAR(bottom.left(), wood.left() - 30, 1e-9);
        EXPECT_NEAR(bottom.bottom(), wood.bottom() + 20, 1e-9);
        EXPECT_NEAR(top.width, scaleX * natural.first.width, 1e-9);
        EXPECT_NEAR(board->width(), wood.width, 1e-9) << "the plants do not count";
    }
}

} // namespace
} // namespace qv
