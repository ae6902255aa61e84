#pragma once

#include "screens/Window.h"
#include "screens/postrun/HoldToHurry.h"

namespace qv {

class LabelAloneComp;
class Missions;

/// What the two mission windows after a run share: a title that drops in from above the screen, and
/// a finger that hurries them. Neither has a board or slides.
class MissionsWindow : public Window {
protected:
    static constexpr double ROW_SCALE = 1.4;
    static constexpr double FIRST_ROW_DELAY = 0.3;

    MissionsWindow(Context& context, EngineContext& engineContext, WindowsManager& manager);

    Missions& missions() const;
    /// Also parks the title.
    void setTitle(const std::string& text);
    /// The title's y above the screen, and on it.
    double parkedTitleY() const;
    double shownTitleY() const;

    const std::shared_ptr<LabelAloneComp> missionLabel;
    HoldToHurry hurry;
    /// Owns the pending steps of one showing.
    Owner steps;

private:
    static constexpr double TITLE_MARGIN = 40;
    static constexpr double TITLE_SCALE = 1.3;
};

} // namespace qv
