/*
 * Reads a character's box, skeleton offset and collision points from JSON. The numbers are stored
 * as they stand in the file, with no scaling applied here.
 */
#include "app/content/CharacterShape.h"

#include "platform/core/Json.h"

namespace qv {
namespace {

std::vector<Point> readCollisionSide(const Json& side) {
    std::vector<Point> points;
    for (const Json& point : side.items()) {
        points.push_back({point.get<double>("x"), point.get<double>("y")});
    }
    // An empty side is reported against its own JSON node, so that code using a shape can count on
    // a first point in each list.
    if (points.empty()) {
        side.fail("needs at least one point");
    }
    return points;
}

} // namespace

CharacterShape CharacterShape::fromJson(const Json& json) {
    CharacterShape shape;
    json.read("sizeX", shape.sizeX);
    json.read("sizeY", shape.sizeY);
    json.read("skeletonX", shape.skeletonX);
    json.read("skeletonY", shape.skeletonY);
    json.read("simpleCollisionPointOffsetX", shape.simpleCollisionPointOffsetX);
    json.read("simpleCollisionPointOffsetY", shape.simpleCollisionPointOffsetY);
    const Json sides = json["collisionPoints"];
    // Each side is read separately and in file order; the four lists may differ in length.
    shape.collisionPoints = {.up = readCollisionSide(sides["up"]),
                             .down = readCollisionSide(sides["down"]),
                             .left = readCollisionSide(sides["left"]),
                             .right = readCollisionSide(sides["right"])};
    return shape;
}

} // namespace qv
