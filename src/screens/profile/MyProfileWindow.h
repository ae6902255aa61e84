#pragma once

#include "platform/tween/Tween.h"
#include "screens/Window.h"
#include "ui/ScrollableFieldHorizontal.h"

#include <optional>
#include <vector>

namespace qv {

class EdgeShade;
class ProfileSection;
class Quad;

/// A full-screen page of the player's progress and statistics, which is dragged sideways. It is
/// built when it is first shown.
class MyProfileWindow final : public Window {
public:
    using Window::Window;

    void show() override;
    void hide() override;

private:
    static constexpr Rgb BACKGROUND_COLOR = 0x252525;
    static constexpr double BACKGROUND_ALPHA = 0.82;
    static constexpr Point BOARD_OVERHANG{150, 30};
    static constexpr double BOARD_BELOW_BUTTON = 84;
    static constexpr double TITLE_SCALE = 1.3;
    static constexpr double BACK_SCALE = 1.1;
    static constexpr Point BACK_MARGIN{60, 34};
    static constexpr double PAGE_MARGIN = 70;
    static constexpr double SECTION_GAP = 150;
    static constexpr int SCROLL_BEYOND = 140;
    /// The page comes in from this share of its width to the left.
    static constexpr double PAGE_START = -0.8;

    static constexpr double BACKGROUND_SECONDS = 0.25;
    static constexpr double HEADER_DELAY = 0.15;
    static constexpr double HEADER_SECONDS = 0.45;
    static constexpr double PAGE_DELAY = 0.35;
    static constexpr double PAGE_SECONDS = 0.6;
    /// The outro is the intro backwards, this many times as fast.
    static constexpr double OUTRO_SPEED = 2;
    /// The band along each edge under which the page fades out, where more of it lies beyond.
    static constexpr double SHADE_WIDTH = 360;
    /// How far the page must reach past an edge for its band to darken fully.
    static constexpr double SHADE_RAMP = 60;

    void build();
    void buildHeader();
    void layOutPage();
    void fitFirstView();
    void playIntro();
    void close();
    void addShades();
    /// Each edge's band darkens as far as more of the page lies beyond that edge.
    void shadeEdges();

    std::shared_ptr<Quad> background_;
    /// The top board with the title and the button.
    std::shared_ptr<Container> header_;
    std::shared_ptr<Container> page_;
    std::shared_ptr<Quad> touchArea_;
    std::shared_ptr<EdgeShade> leftShade_;
    std::shared_ptr<EdgeShade> rightShade_;
    /// Where the last section ends, in the page's space.
    double contentRight_ = 0;
    /// Where the first column of totals ends, in the page's space.
    double firstColumnRight_ = 0;
    std::vector<std::shared_ptr<ProfileSection>> sections_;
    std::optional<ScrollableFieldHorizontal> scroller_;
    Tween backgroundIntro_;
    Tween headerIntro_;
    Tween pageIntro_;
    Owner showing_;
};

} // namespace qv
