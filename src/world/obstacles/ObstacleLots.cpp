/*
 * Picks a lot by walking running sums of the weights until one exceeds the drawn number. Scaling
 * starts from the weights given at add(), so factors do not build up, and scaleAll() discards what
 * scale() did before it.
 */
#include "world/obstacles/ObstacleLots.h"

#include "app/content/ObstacleEntry.h"
#include "platform/core/Numbers.h"

namespace qv {

void ObstacleLots::add(const ObstacleLot& lot, int weight) {
    rows_.push_back({lot, weight, static_cast<double>(weight)});
    defaultSum_ += weight;
    sum_ += weight;
}

const ObstacleLot& ObstacleLots::draw(double random) const {
    const int drawn = truncate(random * sum_);
    int total = 0;
    for (const Row& row : rows_) {
        total = truncate(total + row.weight);
        // Weights 3 and 5 with a random of 0.5 draw 4, which is past 3 but below 8: the second
        // lot.
        if (drawn < total) {
            return row.lot;
        }
    }
    return rows_.back().lot;
}

void ObstacleLots::scaleAll(double factor) {
    sum_ = truncate(defaultSum_ * factor);
    for (Row& row : rows_) {
        row.weight = row.defaultWeight * factor;
    }
}

void ObstacleLots::scale(std::string_view obstacleId, double factor) {
    for (Row& row : rows_) {
        if (row.lot.entity->id == obstacleId) {
            const double weight = roundHalfUp(row.defaultWeight * factor);
            sum_ = truncate(sum_ + weight - row.weight);
            row.weight = weight;
        }
    }
}

} // namespace qv
