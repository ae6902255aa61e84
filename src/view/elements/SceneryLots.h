#pragma once

#include <string_view>
#include <vector>

namespace qv {

struct WorldElementEntry;

/// The weighted draw of scenery elements. The world phases scale the weights, which may leave
/// them fractions; sums are always whole.
class SceneryLots final {
public:
    void add(const WorldElementEntry& element, int weight);
    /// `chance` lies in [0, 1). Null only when there is no element at all.
    const WorldElementEntry* draw(double chance) const;

    void modifyAllPPsBy(double factor);
    void modifyPPfor(std::string_view elementId, double factor);
    void restorePPsToDefault() { modifyAllPPsBy(1); }

private:
    struct Lot {
        const WorldElementEntry* element;
        int defaultWeight;
        double weight;
    };

    std::vector<Lot> lots_;
    int defaultSum_ = 0;
    int sum_ = 0;
};

} // namespace qv
