#pragma once

#include <string>

namespace qv {

/// How the world phases retune the scenery generator.
class SceneryPort {
public:
    virtual ~SceneryPort() = default;

    /// The chance that a slot gets scenery; NaN restores the world's own.
    virtual void setDensity(double density) = 0;
    virtual void restorePPsToDefault() = 0;
    /// These scale the default draw weight of every element, or of one.
    virtual void modifyAllPPsBy(double factor) = 0;
    virtual void modifyPPfor(const std::string& id, double factor) = 0;
};

} // namespace qv
