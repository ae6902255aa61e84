#pragma once

#include <string>

namespace qv {

class CharacterState;
class Context;
struct GameStateContext;

/// The base of everything placed in the world of a run: ground blocks, collectables, obstacles and
/// platforms. Lengths are world pixels, and y grows downwards.
class Element {
public:
    Element(Context& c, GameStateContext& gsc, std::string contentId = {})
        : cntId(std::move(contentId)), c_(c), gsc_(gsc) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    virtual void setCoordinates(double newX, double newY) {
        x = newX;
        y = newY;
    }
    /// A cheap test of whether the character is near enough to matter.
    virtual bool simpleCheck(const CharacterState& /*character*/) const { return false; }
    /// The exact collision and its response.
    virtual void deepCheck(CharacterState& /*character*/) {}
    /// One step of an element that moves.
    virtual void updatePosition() {}

    double x = 0;
    double y = 0;
    /// The id of its content entry.
    std::string cntId;
    int sizeX = 0;
    int sizeY = 0;

protected:
    Context& c_;
    GameStateContext& gsc_;
};

} // namespace qv
