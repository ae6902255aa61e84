/*
 * Builds one translated label per nameable item up front, then shows the matching one when that
 * item is grabbed. Items without a key get no entry in the map, which is how `addLabel` knows to
 * stay silent.
 */
#include "view/effects/EffectsLabels.h"

#include "app/Context.h"
#include "app/content/CollectableEntry.h"
#include "app/content/Content.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/ContentPowerUps.h"
#include "app/i18n/I18n.h"
#include "view/layers/GroundLayer.h"

namespace qv {
namespace {

/// The translation key of an item's label; empty for an item without one.
std::string labelKeyOf(const CollectableEntry& item, const ContentPowerUps& powerUps) {
    static const std::map<std::string_view, const char*> BY_ID{
        {"Zbuk", "STINKY EGG"},  {"grenade", "+1 EGGRANADE"}, {"snack", "+1 SNACK"},
        {"banana", "+1 BANANA"}, {"npcMask", "+1 MASK"},      {"tornado", "+1 TWISTER"}};
    // The type decides before the id does, so golden eggs and power-ups never reach the table.
    if (item.type == CollectableEntry::TYPE_GOLDEN_EGG) {
        return "+1 EGG";
    }
    if (item.type == CollectableEntry::TYPE_POWERUP) {
        const PowerUpEntry* powerUp = powerUps.getById(item.powerUpId);
        if (powerUp == nullptr) {
            Console::logError("Unsupported particle type:", item.id);
        }
        // An unknown power-up is logged and yields an empty key, so the item merely goes without a
        // label.
        return powerUp != nullptr ? powerUp->title : "";
    }
    const auto found = BY_ID.find(item.id);
    return found == BY_ID.end() ? "" : found->second;
}

} // namespace

EffectsLabels::EffectsLabels(Context& c, GroundLayer& ground) : ground_(ground) {
    for (const CollectableEntry& item : c.cnt->cntCollectables->array) {
        if (const std::string key = labelKeyOf(item, *c.cnt->cntPowerUp); !key.empty()) {
            // The key is the entry's address, so the content array must not move its entries, and
            // callers must pass the very entry from it, not a copy.
            labels_[&item] = std::make_shared<LabelParticle>(c, c.i18n->tr(key));
        }
    }
}

void EffectsLabels::addLabel(const CollectableEntry& item, Point at) {
    const auto found = labels_.find(&item);
    if (found == labels_.end()) {
        return;
    }
    const auto& label = found->second;
    // An item at (500, 300) with a label 200 wide puts the label's origin at (600, 200).
    label->setPosition(at.x + label->width() / 2, at.y - RISE);
    label->reinit();
    ground_.effectsFrontLayer->addChild(label);
}

} // namespace qv
