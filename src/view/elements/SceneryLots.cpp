/*
 * Draws a scenery element with a chance that follows its weight.
 */
#include "view/elements/SceneryLots.h"

#include "app/content/WorldElementEntry.h"
#include "platform/core/Numbers.h"

namespace qv {

void SceneryLots::add(const WorldElementEntry& element, int weight) {
    lots_.push_back({&element, weight, static_cast<double>(weight)});
    defaultSum_ += weight;
    sum_ += weight;
}

const WorldElementEntry* SceneryLots::draw(double chance) const {
    // With weights 3 and 1, a chance of 0.5 gives ticket 2 and the first lot; 0.75 gives ticket 3
    // and the second.
    const int ticket = truncate(chance * sum_);
    int total = 0;
    for (const Lot& lot : lots_) {
        total = truncate(total + lot.weight);
        if (ticket < total) {
            return lot.element;
        }
    }
    // Truncated totals may end below `sum_`; the last lot then takes the ticket.
    return lots_.empty() ? nullptr : lots_.back().element;
}

void SceneryLots::modifyAllPPsBy(double factor) {
    sum_ = truncate(defaultSum_ * factor);
    for (Lot& lot : lots_) {
        lot.weight = lot.defaultWeight * factor;
    }
}

void SceneryLots::modifyPPfor(std::string_view elementId, double factor) {
    for (Lot& lot : lots_) {
        if (lot.element->id == elementId) {
            // Scales the default, so factors do not compound: 10 by 1.5, then by 2, gives 20.
            const double weight = roundHalfUp(lot.defaultWeight * factor);
            sum_ = truncate(sum_ + weight - lot.weight);
            lot.weight = weight;
        }
    }
}

} // namespace qv
