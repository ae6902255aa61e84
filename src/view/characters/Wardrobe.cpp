/*
 * Adds and removes slot attachments to suit the outfit, the hero's state and the mask. dress tries
 * the body garment first, because whether it went on decides which legs are cleared; the hat and
 * shoes follow under their own conditions. showMask alone touches the mask's slot, while dress
 * only reads the flag.
 */
#include "view/characters/Wardrobe.h"

#include "app/content/ContentCustomization.h"
#include "platform/skeleton/Skeleton.h"

namespace qv {
namespace {

constexpr const char* COMB_SLOT = "slot_grzebien";

void putHatOn(Skeleton& hero, const ContentCustomization& content, const std::string& hat) {
    const auto found = content.objsByAssetName.find(hat);
    if (found == content.objsByAssetName.end()) {
        return;
    }
    const CustomizationEntry& entry = *found->second;
    // The comb is cleared only once the hat is really on. A hat that uses the comb's own slot is
    // left out, or it would be removed straight after being put on.
    if (hero.setAttachment(entry.slot, hat) && !entry.dontHideGrzebien && entry.slot != COMB_SLOT) {
        hero.clearAttachment(COMB_SLOT);
    }
}

} // namespace

void Wardrobe::showMask(Skeleton& hero, FSM::State state, bool masked) {
    if (masked && state != FSM::IN_FIRE) {
        hero.setAttachment(MASK, MASK);
    } else {
        hero.clearAttachment(MASK);
    }
}

void Wardrobe::dress(Skeleton& hero, const ContentCustomization& content, const Outfit& outfit,
                     FSM::State state, bool masked) {
    const bool burning = state == FSM::IN_FIRE;
    const bool legsHidden = state == FSM::TORNADO || state == FSM::IN_MUD;
    // The attachment is tried last, so it happens only when the state allows it, and its result
    // tells whether the garment went on.
    const bool inBody = outfit.body && !burning && state != FSM::TORNADO &&
                        hero.setAttachment("slot_korpus", *outfit.body);
    // The mask wins over the garment here: a masked hero in a body garment still loses the
    // noga_lysa pair and not the noga_spodnie pair.
    const bool trousered = masked || !inBody;

    if (trousered || legsHidden) {
        hero.clearAttachment("noga_lysa");
        hero.clearAttachment("noga_lysa_R");
    }
    if (!trousered) {
        hero.clearAttachment("noga_spodnie");
        hero.clearAttachment("noga_spodnie_R");
    }
    if (outfit.hat && !burning && !masked) {
        putHatOn(hero, content, *outfit.hat);
    }
    if (outfit.shoes && !burning && !legsHidden) {
        hero.setAttachment("slot_stopa_R", *outfit.shoes);
        hero.setAttachment("slot_stopa_L", *outfit.shoes);
    }
}

} // namespace qv
