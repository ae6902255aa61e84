#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;
class EngineContext;

/// One of the world view's three layers. By default it moves with the camera and takes no touches.
class BasicLayer : public Container {
public:
    /// `readyCallback` comes when the layer first reaches the stage.
    BasicLayer(Context& c, EngineContext& ec, Callback readyCallback);

    bool loaded() const { return loaded_; }

    /// Resets the layer for a run.
    virtual void init() { setPosition(0, 0); }
    /// Follows once every layer has been reset.
    void loadBasicStage() { doLoadBasicStage(); }
    virtual void update(double /*animSeconds*/) {}
    /// Takes the camera's movement, negated.
    virtual void scrollTo(double dx, double dy) { setPosition(x() + dx, y() + dy); }
    virtual void adjustScale(double zoom) { parentScale_ = zoom; }

protected:
    virtual void doLoadBasicStage() {}

    /// The scale at which a picture of this size covers the whole screen.
    double scaleToCoverStage(double width, double height) const;

    Context& c_;
    EngineContext& ec_;
    /// The world view's zoom.
    double parentScale_ = 1;

private:
    void onAddedToStage();

    Callback readyCallback_;
    bool loaded_ = false;
};

} // namespace qv
