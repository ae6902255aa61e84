/*
 * Holds up to two simulated touches in slots, sends their presses, slides and lifts to the game's
 * driver, and counts down how long each stays down.
 */
#include "soak/Fingers.h"

#include "support/GameRig.h"

namespace qv {

void Fingers::press(Point at, int frames, Point slidePerFrame) {
    const int free = down_[0] ? 1 : 0;
    if (!down_[free]) {
        down_[free] = Finger{at, slidePerFrame, frames};
        game_.driver().press(at, FIRST_NUMBER + free);
    }
}

void Fingers::update(const std::function<void()>& afterLift) {
    for (const int number : {0, 1}) {
        std::optional<Finger>& finger = down_[number];
        if (!finger) {
            continue;
        }
        // The count is tested before it drops: a finger pressed for 2 frames stays down for two
        // updates and lifts at the third. Its slot is already empty when the driver is told.
        if (finger->framesLeft-- <= 0) {
            game_.driver().release(std::exchange(finger, std::nullopt)->at, FIRST_NUMBER + number);
            afterLift();
        } else if (finger->slide.x != 0 || finger->slide.y != 0) {
            finger->at = {finger->at.x + finger->slide.x, finger->at.y + finger->slide.y};
            game_.driver().move(finger->at, FIRST_NUMBER + number);
        }
    }
}

void Fingers::letGo() {
    for (std::optional<Finger>& finger : down_) {
        if (finger) {
            finger->framesLeft = 0;
        }
    }
}

} // namespace qv
