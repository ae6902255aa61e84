#pragma once

#include "platform/core/Numbers.h"

#include <string_view>
#include <vector>

namespace qv {

/// A weighted draw that the world phases retune. Every running sum drops its fraction, so a draw
/// can fall past all the lots; it then gives the last.
template <class Lot>
class WeightedLots final {
public:
    void clear() { *this = {}; }
    bool empty() const { return rows_.empty(); }

    /// Several lots may share an `id`, whose text must outlive this object.
    void add(std::string_view id, const Lot& lot, int weight) {
        rows_.push_back({id, lot, weight, static_cast<double>(weight)});
        defaultSum_ += weight;
        sum_ += weight;
    }

    /// For a `random` in [0, 1). There must be a lot.
    const Lot& draw(double random) const {
        const int drawn = truncate(random * sum_);
        int total = 0;
        for (const Row& row : rows_) {
            total = truncate(total + row.weight);
            if (drawn < total) {
                return row.lot;
            }
        }
        return rows_.back().lot;
    }

    void restoreDefaults() { scaleAll(1); }

    // These two scale the weights that the lots were added with.
    void scaleAll(double factor) {
        sum_ = truncate(defaultSum_ * factor);
        for (Row& row : rows_) {
            row.weight = row.defaultWeight * factor;
        }
    }

    void scale(std::string_view id, double factor) {
        for (Row& row : rows_) {
            if (row.id == id) {
                const double weight = roundHalfUp(row.defaultWeight * factor);
                sum_ = truncate(sum_ + weight - row.weight);
                row.weight = weight;
            }
        }
    }

private:
    struct Row {
        std::string_view id;
        Lot lot;
        int defaultWeight;
        double weight;
    };

    std::vector<Row> rows_;
    int defaultSum_ = 0;
    int sum_ = 0;
};

} // namespace qv
