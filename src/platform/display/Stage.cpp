/*
 * Sends frames and touches to the nodes of the tree. Both first gather shared pointers to their
 * receivers and only then dispatch, so listeners may change the tree or drop nodes meanwhile. Each
 * dispatch goes through `errors_` separately. The touches now down are kept in `fingers_`, and
 * each touch remembers the nodes it began on.
 */
#include "platform/display/Stage.h"

#include "platform/core/UncaughtErrors.h"

#include <algorithm>

namespace qv {

Stage::Stage(int width, int height, UncaughtErrors& errors)
    : width_(width), height_(height), errors_(errors) {
    // Set by hand, as nothing attaches the stage to a parent; `enterStage` called on it returns at
    // once.
    staged_ = true;
}

void Stage::resize(int width, int height) {
    width_ = width;
    height_ = height;
    dispatch(RESIZE);
}

void Stage::broadcastFrame(double seconds) {
    // The stage itself must be held by a `shared_ptr` for this call. A node that starts listening
    // during the broadcast waits for the next one, and one that has left the stage is skipped.
    collectFrameListeners(shared_from_this());
    for (const auto& node : frameListeners_) {
        if (node->staged_) {
            errors_.guard([&] { node->dispatch(ENTER_FRAME, seconds); });
        }
    }
    frameListeners_.clear();
}

bool Stage::collectFrameListeners(const std::shared_ptr<Node>& node) {
    bool wanted = node->hasListener(ENTER_FRAME);
    if (wanted) {
        frameListeners_.push_back(node);
    }
    if (const Container* container = node->asContainer()) {
        for (const auto& child : container->children()) {
            // The recursive call stands before `|| wanted`; the other way round, one listener
            // found would keep later siblings from being collected. The result also clears marks
            // left by listeners that have gone.
            wanted = (child->wantsFrames_ && collectFrameListeners(child)) || wanted;
        }
    }
    node->wantsFrames_ = wanted;
    return wanted;
}

void Stage::touch(int finger, TouchPhase phase, Point position) {
    auto& touches = fingers_.touches;
    if (phase == TouchPhase::Began) {
        beginTouch(finger, position);
    }
    const auto changed = std::ranges::find(touches, finger, &Touch::finger);
    if (changed == touches.end()) {
        return;
    }
    for (Touch& each : touches) {
        each.phase = TouchPhase::Stationary;
        each.previousPosition = each.position;
    }
    changed->phase = phase;
    changed->position = position;

    // The copy still holds a touch that has ended, though it is erased before listeners run. The
    // path must be locked before that too, as erasing invalidates `changed`.
    const TouchEvent event = fingers_;
    std::vector<std::shared_ptr<Node>> path;
    for (const auto& step : changed->path) {
        if (auto node = step.lock()) {
            path.push_back(std::move(node));
        }
    }
    if (phase == TouchPhase::Ended) {
        touches.erase(changed);
    }
    for (const auto& node : path) {
        errors_.guard([&] { node->dispatch(TOUCH, event); });
    }
}

void Stage::beginTouch(int finger, Point position) {
    // The host may have lost this finger's last lift.
    touch(finger, TouchPhase::Ended, position);

    // The path is fixed here, so later moves and the lift go to these nodes even if the finger
    // slides off them.
    Touch begun{finger, TouchPhase::Began, position, position, {}};
    for (Node* node = hitTest(position); node != nullptr; node = node->parent()) {
        begun.path.push_back(node->weak_from_this());
    }
    fingers_.touches.push_back(std::move(begun));
}

Node* Stage::hitTest(Point local) {
    Node* hit = Container::hitTest(local);
    return hit != nullptr ? hit : this;
}

} // namespace qv
