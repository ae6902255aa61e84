#pragma once

#include "run/FSM.h"

#include <optional>
#include <string>

namespace qv {

class ContentCustomization;
class Skeleton;

/// Puts the mask and the player's clothes on the hero's skeleton. It only ever adds to the pose or
/// takes from it, so what is taken off stays drawn until the next animation resets the slots.
struct Wardrobe {
    static constexpr const char* MASK = "maska_baba";

    /// Each by its asset name. One that the content or the skeleton lacks is skipped.
    struct Outfit {
        const std::optional<std::string>& hat;
        const std::optional<std::string>& body;
        const std::optional<std::string>& shoes;
    };

    static void showMask(Skeleton& hero, FSM::State state, bool masked);
    static void dress(Skeleton& hero, const ContentCustomization& content, const Outfit& outfit,
                      FSM::State state, bool masked);
};

} // namespace qv
