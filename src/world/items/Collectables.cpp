/*
 * Fills ground slots and given points with pooled items, and lets the hero attract and pick them
 * up. Every placement ends in place, which queues the item in justGenerated; update passes over it
 * until it has a view. Drawn items and those named by callers go through putCollectableAtPoint,
 * where the player's level and the spacing decide between the item and a coin. init must run
 * before anything is placed, as it fills the allowed list, the item groups and the spacings. A
 * running series is kept in currentElemSerie between calls to putFromSerie.
 */
#include "world/items/Collectables.h"

#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentLevelUp.h"
#include "app/content/ContentObjectsJson.h"
#include "app/content/WorldContent.h"
#include "progress/MainModel.h"
#include "progress/achievements/AchievementTypes.h"
#include "progress/achievements/Achievements.h"
#include "run/GameState.h"
#include "run/RunCredit.h"
#include "run/hero/HeroState.h"
#include "world/ground/BlockGroundElement.h"
#include "world/items/Magnet.h"

namespace qv {

bool Collectables::Spacing::claim(double x, double distanceFactor) {
    // With a minimum of 600, a factor of 0.5 and the last item at 1000, 1299 is refused and 1300
    // accepted. A NaN minimum makes the comparison false, so every item is accepted. A refusal
    // leaves the last position as it was.
    if (x - lastOccurance < minDistance * distanceFactor) {
        return false;
    }
    lastOccurance = x;
    return true;
}

Collectables::Collectables(Context& c, GameStateContext& gsc)
    : c_(c), gsc_(gsc), world_(gsc.gameState->world), generator_(c.random),
      pool_(c, gsc, MODELS_IN_POOL_AT_START),
      coin_(c.cnt->cntCollectables->getById(CollectableEntry::COIN_ID)),
      serieChance_(world_.collectableSeriesChance) {
    // The series depend on the world alone, so they are grouped once; the items also depend on the
    // player's level and are grouped again in each init.
    buildSeriesGroups();
}

void Collectables::buildSeriesGroups() {
    for (const WorldSerieRow& row : world_.collectableSeries) {
        if (const SerieEntry* serie = c_.cnt->cntCollectableSeries->getById(row.seriesId)) {
            series_.add(row.rarity, *serie);
        } else {
            Console::logError("Wrong collectableSeries got in level settings - there is no '" +
                              row.seriesId + "' in collectableSeries property!");
        }
    }
}

void Collectables::init() {
    goldenEggs_ = startSpacing(world_.minDistanceToNextGoldenEgg);
    powerUps_ = startSpacing(world_.minDistanceToNextPowerUp);
    pool_.putAllBack();
    justGenerated.clear();
    generator_.init(world_.seed + SEED_OFFSET);
    buildItemGroups();
}

// The first of a run may come after half the distance.
Collectables::Spacing Collectables::startSpacing(double metres) const {
    const double distance = metres * gsc_.gameState->stats.PIXELS_TO_METERES;
    // For a distance of 6000 the last item counts as being at -3000, so 3000 is the first position
    // accepted at factor 1.
    return {distance, -distance / 2};
}

void Collectables::buildItemGroups() {
    const Content& content = *c_.cnt;
    const int level = c_.mainModel->player.levelId;
    // Must be filled before the world's rows are read, because isAllowed searches it.
    allowed_.clear();
    for (const auto& id : content.cntLevelUp->level(level).collectables) {
        if (const CollectableEntry* entry = content.cntCollectables->getById(id)) {
            allowed_.push_back(entry);
        } else {
            Console::logError("No collectable with given id in levelUp:", id, ". LevelId:", level);
        }
    }
    items_.clear();
    for (const WorldCollectableRow& row : world_.collectables) {
        const CollectableEntry* entry = content.cntCollectables->getById(row.id);
        if (!entry) {
            Console::logError("Wrong collectable got in level settings - there is no '" + row.id +
                              "' in collectable!");
        } else if (isAllowed(*entry)) {
            // The world's rarity wins over the item's own, and 1 is used when neither is given.
            items_.add(row.rarity.value_or(entry->rarity.value_or(1)), *entry);
        }
    }
}

bool Collectables::isAllowed(const CollectableEntry& entity) const {
    // Compares addresses, so the entry must come from cntCollectables itself; a copy of it would
    // count as not allowed.
    return std::ranges::find(allowed_, &entity) != allowed_.end();
}

void Collectables::setSerieDensity(double chance) {
    serieChance_ = std::isnan(chance) ? world_.collectableSeriesChance : chance;
}

int Collectables::putRandomCollectableAtBlockSlot(const BlockGroundElement& block, int slotIndex) {
    // A series starts only at a block's first slot, because putFromSerie lays steps over the whole
    // block. On other slots no number is drawn for it.
    if (slotIndex == 0 && generator_.random() < serieChance_) {
        if (const SerieEntry* serie = drawSerieFor(block)) {
            currentElemSerie = {serie, 1};
            return putFromSerie(block);
        }
    }
    putSingleItemAtBlockSlot(block, slotIndex);
    // The slot counts as used even when there was no item to draw.
    return 1;
}

const SerieEntry* Collectables::drawSerieFor(const BlockGroundElement& block) {
    // A series that needs flat ground is drawn again on a sloping block. After 50 failures the
    // caller puts a single item instead.
    for (int i = 0; i < DRAWS_FOR_SERIE && !series_.empty(); ++i) {
        const SerieEntry* serie = series_.draw(generator_);
        if (!serie->onlyFlat || block.entity.isFlat) {
            return serie;
        }
    }
    return nullptr;
}

int Collectables::putFromSerie(const BlockGroundElement& block) {
    const SerieEntry* serie = currentElemSerie.serieEntity;
    const int slots = block.slotCount();
    // A block without slots ends the running series.
    if (!serie || slots == 0) {
        currentElemSerie.serieEntity = nullptr;
        return 0;
    }
    for (int i = 0; i < slots; ++i) {
        // On a mirrored block the slots are taken from last to first: with 5 slots, the first step
        // goes to slot 4.
        putSerieStep(*serie, block.slotAt(block.isMirror ? slots - 1 - i : i));
        ++currentElemSerie.point;
    }
    // With 5 slots a block and a last step of 7, the first block lays steps 1 to 5 and leaves 6 as
    // the next. The second block brings the counter to 11, which ends the series. Both calls
    // return 7, not the number of steps laid.
    if (currentElemSerie.point > serie->lastStep) {
        currentElemSerie.serieEntity = nullptr;
    }
    return serie->lastStep;
}

void Collectables::putSerieStep(const SerieEntry& serie, const GroundSlot& slot) {
    const double slope = slot.rotation * RADIANS_PER_DEGREE;
    // Decides only whether the offset leans with the ground; the slope goes into the coin's
    // rotation either way. On a slope of 45 degrees, a point 100 above the slot moves by -70 and
    // 70 when aligned, and by 0 and 100 when not.
    const double turn = serie.dontAlignToGround ? 0 : slope;
    for (const SeriePoint& point : serie.points) {
        if (point.s == currentElemSerie.point && coin_) {
            putOverSlot(*coin_, {.x = slot.x + std::trunc(point.x - point.y * std::sin(turn)),
                                 .y = slot.y + std::trunc(point.y * std::cos(turn)),
                                 .rotation = (slope + point.r) / RADIANS_PER_DEGREE});
        }
    }
}

void Collectables::putSingleItemAtBlockSlot(const BlockGroundElement& block, int slotIndex) {
    if (const CollectableEntry* entity = items_.draw(generator_)) {
        putOverSlot(*entity, block.slotAt(slotIndex));
    }
}

void Collectables::putOverSlot(const CollectableEntry& entity, const GroundSlot& slot) {
    // The range is spread evenly around yOff: with an offset of 50 and a range of 40, a draw of
    // 0.75 gives 60.
    const double lift = entity.yOff + (generator_.random() - 0.5) * entity.yOffRange;
    putCollectableAtPoint(entity, slot.x, slot.y + lift, slot.rotation);
}

void Collectables::putCollectableAtPoint(const CollectableEntry& entity, double x, double y,
                                         double rotation, double distanceFactor) {
    // The order matters: claim records the position, so an item that the level forbids must be
    // turned down before it can use up the spacing.
    const bool accepted =
        isAllowed(entity) &&
        (entity.type != CollectableEntry::TYPE_GOLDEN_EGG ||
         goldenEggs_.claim(x, distanceFactor)) &&
        (entity.type != CollectableEntry::TYPE_POWERUP || powerUps_.claim(x, distanceFactor));
    if (accepted) {
        place(entity, x, y, rotation);
    } else {
        putCoin(x, y, rotation);
    }
}

void Collectables::putCollectableOfTypeAtPoint(CollectableType type, double x, double y,
                                               double rotation) {
    if (const CollectableEntry* entity = drawOfType(type, DRAWS_FOR_TYPE)) {
        putCollectableAtPoint(*entity, x, y, rotation);
    } else {
        putCoin(x, y, rotation);
    }
}

void Collectables::putPowerupCollectableAtPoint(double x, double y, double rotation) {
    if (const auto* entity = drawOfType(CollectableEntry::TYPE_POWERUP, DRAWS_FOR_POWERUP)) {
        // The spacing can still refuse the power-up, and then a coin is tried without the even
        // chance below.
        putCollectableAtPoint(*entity, x, y, rotation);
    } else if (generator_.random() < COIN_FOR_POWERUP_CHANCE) {
        putCoin(x, y, rotation);
    }
}

void Collectables::putAnyCollectableAtPoint(double x, double y, double rotation) {
    if (const CollectableEntry* entity = items_.draw(generator_)) {
        putCollectableAtPoint(*entity, x, y, rotation);
    }
}

const CollectableEntry* Collectables::drawOfType(CollectableType type, int draws) {
    // These draws follow the rarities, so common items of other types can use up all the tries.
    for (int i = 0; i < draws && !items_.empty(); ++i) {
        if (const CollectableEntry* entity = items_.draw(generator_); entity->type == type) {
            return entity;
        }
    }
    return nullptr;
}

void Collectables::putCoin(double x, double y, double rotation) {
    if (coin_ && isAllowed(*coin_)) {
        // Places the coin directly. Going back through putCollectableAtPoint would never end for a
        // coin that is not allowed, since that method falls back to this one.
        place(*coin_, x, y, rotation);
    }
}

void Collectables::place(const CollectableEntry& entity, double x, double y, double rotation) {
    CollectableElement& item = pool_.take();
    item.entity = &entity;
    item.cntId = entity.id;
    item.setCoordinates(x, y);
    item.rotation = rotation;
    // The element may have served before, and a view left from then would make update treat it as
    // already shown.
    item.view = nullptr;
    justGenerated.push_back(&item);
}

void Collectables::update(double /*k*/) {
    // Neither pulled nor picked up: the run has been paid.
    if (gsc_.gameState->credit->isOver()) {
        return;
    }
    // Goes by index and reads the list afresh, because a grab may shorten it. If the first of
    // three items leaves at once, the index stays at 0 and the next item is handled there.
    for (std::size_t i = 0; i < active().size();) {
        CollectableElement* item = active()[i];
        if (item->view && !item->view->isGrabbed()) {
            updateItem(*item);
        }
        // A grab that completes at once takes the item off the list.
        if (i < active().size() && active()[i] == item) {
            ++i;
        }
    }
}

void Collectables::finishGrabs() {
    // Each item that arrives leaves the list.
    const std::vector<CollectableElement*> items = active();
    for (CollectableElement* item : items) {
        if (item->view && item->view->isGrabbed()) {
            item->view->finishGrab();
        }
    }
}

void Collectables::updateItem(CollectableElement& item) {
    const HeroState& hero = *gsc_.hero;
    const bool magnetActs = hero.powerUpParams.magnetDistance > 0;
    // The pull comes before the check, so an item drawn into the box is picked up in the same
    // step. Items with a bad effect are not attracted but can still be picked up.
    if (magnetActs && !item.entity->badEffect) {
        pullWithMagnet(item, hero);
    }
    // An item hidden by clipping can be pulled but not grabbed.
    if (item.simpleCheck(hero) && item.view->isShown()) {
        item.view->grab();
        if (magnetActs) {
            ++gsc_.gameState->stats.magnetizedItems;
            gsc_.achievements->update(AchievementTypes::COLLECT_ELEMS_WITH_MAGNET);
        }
    }
}

} // namespace qv
