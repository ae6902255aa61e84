#pragma once

#include "view/effects/LabelParticle.h"

#include <map>

namespace qv {

class GroundLayer;
struct CollectableEntry;

/// Names what was grabbed, for the few items that are worth a word. There is one label for each
/// item, so a second grab moves the label that is still showing.
class EffectsLabels final {
public:
    EffectsLabels(Context& c, GroundLayer& ground);

    /// `at` is the item's place in the world.
    void addLabel(const CollectableEntry& item, Point at);

private:
    static constexpr double RISE = 100;

    GroundLayer& ground_;
    std::map<const CollectableEntry*, std::shared_ptr<LabelParticle>> labels_;
};

} // namespace qv
