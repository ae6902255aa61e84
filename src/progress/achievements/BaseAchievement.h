#pragma once

#include <string_view>

namespace qv {

class Achievements;
class Context;
class Player;

/// One achievement: it keeps its progress in the player's record and decides what the game service
/// is told, and when.
class BaseAchievement {
public:
    /// What every kind is made from.
    struct Setup {
        Context& context;
        Achievements& hub;
        int type;
        int threshold;
    };

    explicit BaseAchievement(const Setup& setup);
    virtual ~BaseAchievement() = default;

    /// Works out from the player's record whether the achievement is complete.
    virtual void init() = 0;
    /// Does nothing once the achievement is complete.
    void update(double value);
    int getTypeId() const { return type_; }

protected:
    virtual void advance(double value) = 0;

    // Each returns whether the hub accepted the report.
    bool post(int steps);
    bool postInstantly(int steps);
    bool unlock();
    bool unlockInstantly();

    Context& c;
    Player& player_;
    const int threshold_;
    bool isComplete_ = false;

private:
    Achievements& hub_;
    const int type_;
    const std::string_view id_;
};

} // namespace qv
