#pragma once

#include <string_view>
#include <vector>

namespace qv {

struct ObstacleEntry;

struct ObstacleLot {
    const ObstacleEntry* entity = nullptr;
    double difficultyMultiplier = 1;
};

/// The weighted draw of ground obstacles. Every running sum drops its fraction, so a draw can fall
/// past all the lots; it then gives the last.
class ObstacleLots final {
public:
    void clear() { *this = {}; }
    void add(const ObstacleLot& lot, int weight);
    bool empty() const { return rows_.empty(); }
    /// For a `random` in [0, 1). There must be a lot.
    const ObstacleLot& draw(double random) const;

    void restoreDefaults() { scaleAll(1); }
    // These scale the weights that the lots were added with.
    void scaleAll(double factor);
    void scale(std::string_view obstacleId, double factor);

private:
    struct Row {
        ObstacleLot lot;
        int defaultWeight;
        double weight;
    };

    std::vector<Row> rows_;
    int defaultSum_ = 0;
    int sum_ = 0;
};

} // namespace qv
