#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace qv {

class Json;

/// The box and collision points that every entry of hero.json and npc.json has. All but the simple
/// collision point are given at `globalCharacterScale` times their size in the world.
struct CharacterShape {
    struct CollisionPoints {
        std::vector<Point> up;
        std::vector<Point> down;
        std::vector<Point> left;
        std::vector<Point> right;
    };

    double sizeX = 0;
    double sizeY = 0;
    double skeletonX = 0;
    double skeletonY = 0;
    double simpleCollisionPointOffsetX = 0;
    double simpleCollisionPointOffsetY = 0;
    CollisionPoints collisionPoints;

    static CharacterShape fromJson(const Json& json);
};

} // namespace qv
