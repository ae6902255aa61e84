#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class LayoutsManager;

/// A full-screen scene. It is loaded when it reaches the stage and unloaded when it leaves.
class BaseLayout : public Container {
public:
    static constexpr Event<> COMPLETE{"complete"};

    BaseLayout(LayoutsManager& manager, Context& c) : layoutsManager(manager), c(c) {
        on(ADDED_TO_STAGE, this, &BaseLayout::loadScene);
        on(REMOVED_FROM_STAGE, this, &BaseLayout::unloadScene);
    }

    bool ready() const { return ready_; }

protected:
    virtual void loadScene() { setReadyToDisplay(); }
    virtual void unloadScene() {}

    void setReadyToDisplay() {
        if (!std::exchange(ready_, true)) {
            dispatch(COMPLETE);
        }
    }

    LayoutsManager& layoutsManager;
    Context& c;

private:
    bool ready_ = false;
};

/// An empty scene.
class MainMenuLayout final : public BaseLayout {
public:
    using BaseLayout::BaseLayout;
};

} // namespace qv
