#pragma once

#include "platform/display/Container.h"

#include <concepts>

namespace qv {

class BaseButton;

/// What a button calls: nothing, a function without parameters, or one that takes the button.
class ButtonCallback final {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    ButtonCallback(std::nullptr_t = nullptr) {}
    ButtonCallback(Callback callback) : plain_(std::move(callback)) {}
    template <std::invocable<> Function>
    ButtonCallback(Function function) : plain_(std::move(function)) {}
    template <std::invocable<BaseButton&> Function>
    ButtonCallback(Function function) : withButton_(std::move(function)) {}
    // NOLINTEND(google-explicit-constructor)

    void operator()(BaseButton& button) const;

private:
    Callback plain_;
    std::function<void(BaseButton&)> withButton_;
};

/// Decides when a touch on its children is a press, a dropped press or a tap. It has no look of its
/// own.
class BaseButton : public Container {
public:
    /// How far a finger may stray from the button and still press it, in stage pixels.
    static constexpr double MAX_DRAG_DIST = 50;

    explicit BaseButton(ButtonCallback callback = nullptr);

    /// Ends, without a tap, the press of every button that is or lies inside `root`.
    static void dropPressesIn(Node& root);

protected:
    /// The press was released on the button.
    virtual void triggered() { callback_(*this); }
    virtual void downContents() {}
    /// The press has ended, one way or the other.
    virtual void resetContents() {}

    bool mIsDown = false;

private:
    void onTouch(const TouchEvent& event);
    void press();
    void release();
    void dropUnreachablePress();
    bool isWithinReach(Point finger) const;

    ButtonCallback callback_;
};

} // namespace qv
