/*
 * Fills the slots of plain ground blocks with scenery and takes it back into a pool once it lies
 * left of the screen. BlocksSubLayer hands over new blocks in order; process first frees old
 * views, then makes a weighted draw per slot and shows up to three pictures of the chosen element
 * in the rear, middle and front layers. What is placed steers later steps: big scenery bars more
 * of its kind on the next block and holds off cliffs, and a bush may receive an npc. Slots and
 * elements are drawn from generator_, so adding or reordering a draw changes what a given seed
 * grows.
 */
#include "view/elements/WorldElementsGenerator.h"

#include "app/Console.h"
#include "app/Context.h"
#include "app/content/Content.h"
#include "app/content/ContentAssets.h"
#include "app/content/ContentWorldElements.h"
#include "app/content/WorldContent.h"
#include "engine/EngineContext.h"
#include "progress/MainModel.h"
#include "run/GameState.h"
#include "run/hero/HeroState.h"
#include "run/pursuers/NpcCollection.h"
#include "ui/labels/LabelAloneComp.h"
#include "view/elements/ModulePicture.h"
#include "view/layers/BlockView.h"
#include "view/layers/GroundLayer.h"
#include "world/ground/Blocks.h"
#include "world/obstacles/Obstacles.h"

namespace qv {
namespace {

constexpr std::pair<SceneryLayer, std::optional<WorldPicture> WorldElementEntry::*>
    SCENERY_PARTS[] = {{SceneryLayer::Rear, &WorldElementEntry::rear},
                       {SceneryLayer::Middle, &WorldElementEntry::mid},
                       {SceneryLayer::Front, &WorldElementEntry::front}};

constexpr const char* RECORD_MARKER_ID = "MartwyKurczak";
constexpr double RECORD_MARKER_LIFT = 8;
// The record is written on the marker's board.
constexpr Point RECORD_LABEL_OFFSET{5, -150};
constexpr double RECORD_LABEL_SCALE = 0.65;
constexpr double RECORD_LABEL_TILT_DEGREES = -3.3;

} // namespace

// GroundLayer builds this object before its sublayers, so ground_ may be stored here, but its
// layer pointers are still null.
WorldElementsGenerator::WorldElementsGenerator(Context& c, EngineContext& ec, GroundLayer& ground)
    : c_(c), gsc_(ec.gameState->gsc), ground_(ground), generator_(c.random),
      decorDensity_(ec.gameState->world.decorDensity) {
    // Before the first `init`, since the first world phase sets the weights ahead of it.
    buildWeightsAndPools();
}

// A row's weight sets both the element's share of the draws and the number of view sets pooled for
// it. lots_ keeps bare pointers to the content's entries, which must therefore outlive this
// object.
void WorldElementsGenerator::buildWeightsAndPools() {
    const WorldContent& world = gsc_.gameState->world;
    ContentWorldElements& content = *c_.cnt->cntWorldElements;
    for (const WeightedIdRow& row : world.worldElements) {
        if (const WorldElementEntry* element = content.getObjectById(row.id)) {
            lots_.add(element->id, element, row.probPwr);
            addToPool(*element, row.probPwr);
        } else {
            Console::logError("Can't find world view with given id", row.id,
                              "at world's worldElements settings");
        }
    }
    // These get views but no lot, so drawElement cannot return them unless worldElements lists
    // them too.
    for (const std::string& id : world.worldElementsPoolSingle) {
        if (const WorldElementEntry* element = content.getObjectById(id)) {
            addToPool(*element, 1);
        }
    }
}

void WorldElementsGenerator::addToPool(const WorldElementEntry& element, int sets) {
    for (const auto& [layer, part] : SCENERY_PARTS) {
        if (const auto& picture = element.*part) {
            pool_.fill(*picture, sets, element.id, c_, *picture);
        }
    }
}

void WorldElementsGenerator::init() {
    generator_.init(gsc_.gameState->world.seed);
    while (!elementsOnScene_.empty()) {
        releaseOldest();
    }
}

void WorldElementsGenerator::releaseOldest() {
    // A reference into the vector, so the erase has to come last: after it, the same reference
    // would name the next element or none.
    const auto& image = elementsOnScene_.front();
    image->skewBouncingDanceAnimationStop();
    image->removeFromParent();
    pool_.put(image->jsonObject, image);
    elementsOnScene_.erase(elementsOnScene_.begin());
}

void WorldElementsGenerator::process(const BlockView& block) {
    while (!elementsOnScene_.empty() &&
           elementsOnScene_.front()->x() + elementsOnScene_.front()->width() < ground_.leftEdge()) {
        releaseOldest();
    }

    bool bigHere = false;
    for (const GroundSlot& slot : c_.cnt->cntAssets->slotsOf(block.entity.id)) {
        GroundSlot at = block.entity.orient(slot);
        at.x += block.x();
        at.y += block.y();
        if (gsc_.hero->movementNotifier.isRecordNearby()) {
            placeRecordMarker(at);
            continue;
        }
        // A draw above the density leaves the slot bare: at 0.4, a draw of 0.55 skips it and 0.25
        // goes on.
        if (generator_.random() > decorDensity_) {
            continue;
        }
        const bool narrow = slot.narrow || block.entity.fall || previouslyWasFall_;
        if (const WorldElementEntry* element =
                drawElement(!bigHere && !previouslyWasBig_, narrow)) {
            placeElement(*element, at);
            bigHere = bigHere || element->big != 0;
        }
    }
    // Updated after the loop, because within it the flags must still describe the previous block,
    // while bigHere covers this one. So a block holds at most one big element, and the next block
    // processed holds none.
    previouslyWasBig_ = bigHere;
    previouslyWasFall_ = block.entity.fall;
}

// Draws again until an element fits, which keeps the weights among the fitting ones in proportion.
// The cap ends the search when nothing allowed comes up; the result is then null, as it is without
// lots, and the slot stays empty.
const WorldElementEntry* WorldElementsGenerator::drawElement(bool bigAllowed, bool narrow) {
    for (int draws = 0; draws < MAX_DRAWS && !lots_.empty(); ++draws) {
        const WorldElementEntry* element = lots_.draw(generator_.random());
        if ((element->big == 0 || bigAllowed) && !(element->preventNarrow && narrow)) {
            return element;
        }
    }
    return nullptr;
}

void WorldElementsGenerator::placeElement(const WorldElementEntry& element, const GroundSlot& at) {
    for (const auto& [layer, part] : SCENERY_PARTS) {
        if (const auto& picture = element.*part) {
            WorldAssetViewScaled& image = show(layer, element, *picture);
            // Has to run before hideNpcIn, which reads the position and size that this call sets.
            image.init(at.x, at.y, at.rotation);
            if (element.hasNpc) {
                hideNpcIn(image, at);
            }
        }
    }
    // Big 2 bans cliffs for 8 blocks; big 1, or big 0 with preventNarrow, for 5. Other elements
    // leave a running ban as it is.
    if (element.preventNarrow || element.big != 0) {
        gsc_.blocks->dontAllowFallBlocksForNumSegments =
            element.big == LARGEST ? FALL_BAN_AFTER_LARGEST : FALL_BAN;
    }
}

WorldAssetViewScaled& WorldElementsGenerator::show(SceneryLayer layer,
                                                   const WorldElementEntry& element,
                                                   const WorldPicture& picture) {
    const auto& image = elementsOnScene_.emplace_back(pool_.take(picture, element.id, c_, picture));
    ground_.addToLayer(layer, image);
    return *image;
}

void WorldElementsGenerator::hideNpcIn(WorldAssetViewScaled& bush, const GroundSlot& at) {
    if (!gsc_.npcs->isItTimeToCreateNpcInBush()) {
        return;
    }
    const auto nearest = gsc_.obstacles->getNearestObstacle(at.x, at.y);
    if (nearest && nearest->distance <= BUSH_CLEARANCE) {
        return;
    }
    // Relative to the bush: one 300 wide and 200 high gives (100, -50).
    const Point amongLeaves{bush.w / 4 + 25, -bush.h / 4};
    if (gsc_.npcs->createNpcInBush(bush.x(), bush.y(), amongLeaves.x, amongLeaves.y)) {
        bush.skewBouncingDanceAnimationStart(true);
    }
}

void WorldElementsGenerator::placeRecordMarker(const GroundSlot& at) {
    const WorldElementEntry* marker = c_.cnt->cntWorldElements->getObjectById(RECORD_MARKER_ID);
    if (marker == nullptr || !marker->front) {
        Console::logError("No front picture for the record marker:", RECORD_MARKER_ID);
        return;
    }
    const double y = at.y - RECORD_MARKER_LIFT;
    // The scale is fixed at 1, not random, because the label's offset is constant and would miss
    // the board on a marker of another size.
    show(GroundLayer::LAY_FRONT, *marker, *marker->front).init(at.x, y, at.rotation, 1, 1);

    // The container stands at the marker's position, so the label's offset turns with it. It is
    // not in elementsOnScene_, so releaseOldest leaves it alone and GroundLayer::init removes it
    // with the rest of the front layer.
    const auto holder = ground_.frontLayer->add<Container>();
    holder->setPosition(at.x, y);
    holder->setRotation((at.rotation + RECORD_LABEL_TILT_DEGREES) * RADIANS_PER_DEGREE);
    const int record = c_.mainModel->player.statistics.getIntValue(PlayerStatsTypes::RUN_BEST_DIST);
    const auto label = holder->add<LabelAloneComp>(c_, toText(record) + "M");
    label->setScale(label->scaleX() * RECORD_LABEL_SCALE);
    label->setPosition(RECORD_LABEL_OFFSET.x, label->height() / 2 + RECORD_LABEL_OFFSET.y);
}

void WorldElementsGenerator::setDensity(double density) {
    // NaN asks for the world's own density. Blocks already decorated keep their scenery.
    decorDensity_ = std::isnan(density) ? gsc_.gameState->world.decorDensity : density;
}

std::unique_ptr<ModulePicturePort>
WorldElementsGenerator::createModulePicture(const ModuleEntry& module) {
    return std::make_unique<ModulePicture>(c_, ground_, module);
}

} // namespace qv
