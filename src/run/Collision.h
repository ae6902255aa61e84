#pragma once

#include "run/CollisionBitmap.h"

#include <map>

namespace qv {

class Context;
struct GameStateContext;

/// Collides the hero and the pursuers with the ground blocks, and holds the blocks' pictures.
class Collision final {
public:
    Collision(Context& c, GameStateContext& gsc) : c_(c), gsc_(gsc) {}

    /// Takes the picture of each of the world's block kinds that it does not hold yet.
    void init();
    void update();
    /// Null for a kind that the world does not list.
    const CollisionBitmap* getBitmapData(int blockId) const;

private:
    Context& c_;
    GameStateContext& gsc_;
    std::map<int, CollisionBitmap> collisionMap_;
};

} // namespace qv
