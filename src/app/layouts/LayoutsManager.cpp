/*
 * Swaps full-screen layouts and scales them to the stage. displayLayout stores the wanted id and
 * starts the fade out, whose end runs swapLayout, and that starts the fade in. Touch stays off
 * from the request until the fade in has ended.
 */
#include "app/layouts/LayoutsManager.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/DefaultValues.h"
#include "app/layouts/GameLayout.h"
#include "app/layouts/LoadingPage.h"
#include "platform/display/Stage.h"

#include <stdexcept>

namespace qv {

LayoutsManager::LayoutsManager(Context& c)
    : c(c), transitions_(c.tweens), layoutContainer_(add<Container>()) {
    on(ADDED_TO_STAGE, this, &LayoutsManager::setUp);
}

void LayoutsManager::setUp() {
    // Set up once only: coming back to the stage would otherwise register the listeners again.
    off(ADDED_TO_STAGE, this, &LayoutsManager::setUp);
    stage()->on(Stage::RESIZE, this, &LayoutsManager::fitToStage);
    fitToStage();
    transitions_.on(TransitionController::EVENT_FADE_OUT_COMPLETED, this,
                    &LayoutsManager::swapLayout);
    transitions_.listen(TransitionController::EVENT_FADE_IN_COMPLETED, *this,
                        [this] { setTouchable(true); });
    // Must come after the listeners above. With no current layout the fade out ends at once, so
    // swapLayout runs inside this call.
    displayLayout(LayoutsEnum::GAME_LAYOUT);
}

void LayoutsManager::fitToStage() {
    if (const int height = stage()->stageHeight(); height > 0) {
        setScale(height / double{LAYOUT_HEIGHT});
        // A stage of 1920 by 1080 gives a scale of 0.703125 and a width of 2730 units, the
        // fraction being cut off. A height of zero keeps the former values.
        stageWidth_ = stage()->stageWidth() * LAYOUT_HEIGHT / height;
    }
}

void LayoutsManager::displayLayout(LayoutsEnum id) {
    nextLayout_ = id;
    setTouchable(false);
    transitions_.fadeOut(current());
}

void LayoutsManager::swapLayout() {
    if (current_) {
        std::exchange(current_, nullptr)->removeFromParent();
    }
    current_ = makeLayout(nextLayout_);
    layoutContainer_->addChild(current_);
    transitions_.fadeIn(current());
}

std::shared_ptr<BaseLayout> LayoutsManager::makeLayout(LayoutsEnum id) {
    switch (id) {
    case LayoutsEnum::MAIN_LAYOUT:
        return std::make_shared<MainMenuLayout>(*this, c);
    case LayoutsEnum::GAME_LAYOUT:
        return std::make_shared<GameLayout>(*this, c);
    }
    // Both enumerators return above, so only a value outside the enum gets here.
    const std::string error = "No layout for current layoutId: " + toText(static_cast<int>(id));
    Console::logError(error);
    throw std::invalid_argument(error);
}

void LayoutsManager::showLoadingPage(Callback closed) {
    if (!loadingPage_) {
        loadingPage_ = add<LoadingPage>(c);
    }
    loadingPageShownAt_ = c.clock.millis();
    loadingPage_->show(std::move(closed));
}

void LayoutsManager::removeLoadingPage() {
    if (!loadingPage_) {
        return;
    }
    // For a page shown at 1000 with a duration of 3000, a call at 2200 waits another 1800
    // milliseconds.
    const Millis left = loadingPageShownAt_ + c.defaults().loadingPageDuration - c.clock.millis();
    if (left > 0) {
        c.timers.after(*this, left, [this] { loadingPage_->hide(); });
    } else {
        loadingPage_->hide();
    }
}

bool LayoutsManager::isLoadingPageUp() const {
    return loadingPage_ && loadingPage_->visible();
}

} // namespace qv
