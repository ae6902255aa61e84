#pragma once

namespace qv {

class CollectableElement;
class HeroState;

/// One step of the hero's magnet on an item that has a view: nothing beyond its reach, and
/// harder the nearer the item is.
void pullWithMagnet(CollectableElement& item, const HeroState& hero);

} // namespace qv
