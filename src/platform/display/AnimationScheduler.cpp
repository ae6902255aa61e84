/*
 * Gives every living animation the same time step, in the order in which they were added. Leaving
 * only blanks an entry's lifetime, and the next advanceTime erases such entries before its loop,
 * so an animation may remove others, or itself, without shifting the indices being walked.
 */
#include "platform/display/AnimationScheduler.h"

#include <algorithm>

namespace qv {

void AnimationScheduler::add(Animatable& animation, Lifetime life) {
    if (!contains(animation)) {
        entries_.push_back({&animation, std::move(life)});
    }
}

void AnimationScheduler::remove(const Animatable& animation) {
    for (Entry& entry : entries_) {
        if (entry.animation == &animation) {
            entry.life = {};
        }
    }
}

bool AnimationScheduler::contains(const Animatable& animation) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.animation == &animation && entry.life.alive();
    });
}

void AnimationScheduler::purge() {
    for (Entry& entry : entries_) {
        entry.life = {};
    }
}

void AnimationScheduler::advanceTime(double seconds) {
    std::erase_if(entries_, [](const Entry& entry) { return !entry.life.alive(); });
    // The count is taken beforehand, so an animation added during the step waits for the next one.
    // Indices stay good when the vector grows, as iterators would not.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (entries_[i].life.alive()) {
            entries_[i].animation->advanceTime(seconds);
        }
    }
}

} // namespace qv
