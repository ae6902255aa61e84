/*
 * Sets up a character's skeleton and gives subclasses shared tools to start an animation on a
 * single track, read its progress, mirror the figure and work out its pace.
 */
#include "view/characters/CharacterView.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/assets/SkeletonAssets.h"
#include "app/content/CharacterShape.h"
#include "app/content/DefaultValues.h"
#include "platform/skeleton/Skeleton.h"
#include "run/GameStateContext.h"
#include "run/Physics.h"
#include "run/hero/HeroState.h"

#include <algorithm>

namespace qv {

CharacterView::CharacterView(Context& c, GameStateContext& gsc, const std::string& description,
                             const CharacterShape& shape)
    : skeleton(add<Skeleton>(c.skeletonAssets->getSkeletonData(description))), c_(c), gsc_(gsc) {
    // The offsets shrink with the skeleton: a global scale of 2 gives 0.5, and a skeletonX of 100
    // becomes 50.
    const double scale = 1 / c.defaults().globalCharacterScale;
    skeleton->setPosition(shape.skeletonX * scale, shape.skeletonY * scale);
    skeleton->setScale(scale);
}

void CharacterView::reverse(bool on) {
    // Sets the sign outright, so repeating a call does not flip the figure back.
    skeleton->setScaleX(std::copysign(skeleton->scaleX(), on ? -1 : 1));
}

double CharacterView::getAnimationProgress() const {
    const Skeleton::TrackEntry* entry = skeleton->current(TRACK);
    // An elapsed time of 5 over a duration of 4 gives 1.25, which wraps to 0.25.
    return entry == nullptr ? 0 : std::fmod(entry->elapsed / entry->duration(), 1);
}

void CharacterView::play(std::string_view animation, Playing playing) {
    skeleton->setToSetupPose();
    if (!skeleton->setAnimation(TRACK, animation, playing == Playing::Looped)) {
        Console::logError("Animation not found:", animation);
    }
}

double CharacterView::runPace() const {
    // Only the speed-up is capped: a time_divide of 1.5 counts as 1.25, and slowing by 2 then
    // gives 0.625.
    return std::min(gsc_.physics->time_divide, MAX_ANIMATION_SPEED_UP) /
           gsc_.hero->powerUpParams.clockPowerup_slowTimeBy;
}

} // namespace qv
