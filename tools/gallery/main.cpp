// Draws every animation of every skeleton as a strip of frames, and the chicken in each garment,
// with the game's own runtime.

#include "app/assets/SkeletonAssets.h"
#include "app/content/Content.h"
#include "app/content/ContentCustomization.h"
#include "platform/display/Quad.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/text/BuiltInFont.h"
#include "platform/text/TextField.h"
#include "support/GameRig.h"
#include "view/characters/Wardrobe.h"

#include <algorithm>
#include <iostream>

namespace qv {
namespace {

constexpr std::size_t COLUMNS = 8;
constexpr std::size_t STRIPS_PER_SHEET = 7;
constexpr double CELL = 220;
constexpr double CAPTION = 20;
constexpr Rgb SKY = 0xA9E2F7;
constexpr Rgb INK = 0x3A2213;

// One cell of a sheet. The caption is empty for every frame of an animation but its first.
struct Figure {
    std::string caption;
    std::shared_ptr<Skeleton> skeleton;
};

// Keeps one started game for its skeletons, content and renderer. Figures are collected first and
// drawn together by save(), since their common scale depends on all of them.
class CharacterGallery final {
public:
    explicit CharacterGallery(std::string folder) : folder_(std::move(folder)) {
        game_.boot();
        game_.c().setVisible(false);
    }

    // The name makes both the key and the file names: "lis" reads "lisJson" and is saved as
    // "animations-lis-1", "animations-lis-2" and so on.
    void drawAnimations(const std::string& character) {
        const auto data = game_.c().skeletonAssets->getSkeletonData(character + "Json");
        std::vector<Figure> figures;
        int sheets = 0;
        for (const auto& animation : data->animations) {
            // The frames are taken at 0, 1/8 and so on up to 7/8 of the duration, so the very end
            // of an animation is not drawn.
            for (std::size_t frame = 0; frame < COLUMNS; ++frame) {
                figures.push_back({frame == 0 ? animation.name : "",
                                   pose(data, animation.name, double(frame) / COLUMNS)});
            }
            // A sheet is full at 8 * 7 = 56 figures, and the last animation saves whatever is
            // left. Comparing addresses finds the last one, which works because the loop variable
            // is a reference into the list.
            if (figures.size() == COLUMNS * STRIPS_PER_SHEET ||
                &animation == &data->animations.back()) {
                save("animations-" + character + "-" + std::to_string(++sheets), figures);
                figures.clear();
            }
        }
    }

    void drawWardrobe() {
        const auto data = game_.c().skeletonAssets->getSkeletonData("chickenJson");
        std::vector<Figure> figures;
        for (const CustomizationEntry& item : content().customizations) {
            // Gives the asset only for the slot that the item belongs to, so that each figure
            // wears one garment and its other slots stay empty.
            const auto worn = [&](std::string_view type) {
                return item.type == type ? std::optional(item.asset) : std::nullopt;
            };
            figures.push_back({item.title, pose(data, "bieg_normal", 0.1)});
            Wardrobe::dress(*figures.back().skeleton, content(),
                            {worn("hats"), worn("bodies"), worn("shoes")}, FSM::RUNNING, false);
        }
        // The mask is shown after pose(), which hides it on each skeleton it makes.
        figures.push_back({"Mask", pose(data, "bieg_normal", 0.1)});
        Wardrobe::showMask(*figures.back().skeleton, FSM::RUNNING, true);
        save("wardrobe", figures);
    }

private:
    const ContentCustomization& content() { return *game_.c().cnt->cntCustomizations; }

    // Makes a new skeleton for each figure, as every one holds its own moment of the animation;
    // only the data is shared. The progress is a fraction of the duration, so 0.25 of an animation
    // of 2 seconds is half a second.
    std::shared_ptr<Skeleton> pose(const std::shared_ptr<const SkeletonData>& data,
                                   const std::string& animation, double progress) {
        auto skeleton = std::make_shared<Skeleton>(data);
        skeleton->setAnimation(0, animation, false);
        skeleton->advanceTime(progress * skeleton->current(0)->duration());
        Wardrobe::showMask(*skeleton, FSM::RUNNING, false);
        return skeleton;
    }

    /// All figures of a sheet share one scale and origin, so that they can be compared.
    void save(const std::string& name, const std::vector<Figure>& figures) {
        // The bounds are gathered before any figure is scaled or moved, as both would change what
        // is measured.
        Rect reach;
        for (const Figure& figure : figures) {
            reach = reach.united(figure.skeleton->bounds());
        }
        // The longer side decides, so that the figures fit both ways: a reach of 440 by 300 gives
        // 220 / 440 = 0.5.
        const double scale = CELL / std::max(reach.width, reach.height);
        // Rounds up, so that a last row that is not full still gets its place: 9 figures take (9 +
        // 7) / 8 = 2 rows.
        const std::size_t rows = (figures.size() + COLUMNS - 1) / COLUMNS;
        const Point size{CELL * COLUMNS, (CELL + CAPTION) * double(rows)};

        Runtime& runtime = game_.driver().runtime();
        const auto sheet = runtime.overlay().add<Container>();
        sheet->add<Quad>(size.x, size.y, SKY);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const auto cell = sheet->add<Container>();
            // Figure 10, for example, stands in column 2 of row 1, at 440, 240.
            cell->setPosition(CELL * double(i % COLUMNS), (CELL + CAPTION) * double(i / COLUMNS));
            cell->add<TextField>(CELL, CAPTION, figures[i].caption, builtInFont(runtime), 14, INK);
            cell->addChild(figures[i].skeleton);
            figures[i].skeleton->setScale(scale);
            // Brings the top left corner of the common reach to the left edge of the cell, just
            // under the caption.
            figures[i].skeleton->setPosition(-reach.x * scale, CAPTION - reach.y * scale);
        }
        game_.host.savePicture(runtime.renderToBitmap(int(size.x), int(size.y)),
                               folder_ + "/" + name + ".png");
        // Without this, the sheet would stay in the overlay and be drawn again with every later
        // one.
        sheet->removeFromParent();
    }

    GameRig game_{{.drawing = true}};
    std::string folder_;
};

} // namespace
} // namespace qv

int main(int count, char** arguments) {
    if (count != 2) {
        std::cerr << "usage: character_gallery FOLDER\n";
        return 2;
    }
    qv::CharacterGallery gallery(arguments[1]);
    for (const char* character : {"chicken", "baba", "dzieciak", "lis", "logo"}) {
        gallery.drawAnimations(character);
    }
    gallery.drawWardrobe();
}
