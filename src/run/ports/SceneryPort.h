#pragma once

#include <memory>
#include <string>

namespace qv {

class ModulePicturePort;
struct ModuleEntry;

/// What the world phases and the modules ask of the scenery generator.
class SceneryPort {
public:
    virtual ~SceneryPort() = default;

    /// The chance that a slot gets scenery; NaN restores the world's own.
    virtual void setDensity(double density) = 0;
    virtual void restorePPsToDefault() = 0;
    /// These scale the default draw weight of every element, or of one.
    virtual void modifyAllPPsBy(double factor) = 0;
    virtual void modifyPPfor(const std::string& id, double factor) = 0;

    /// Builds a picture, not yet on the scene, of a module's scenery items. An element that the
    /// content lacks is logged and left out.
    virtual std::unique_ptr<ModulePicturePort> createModulePicture(const ModuleEntry& module) = 0;
};

} // namespace qv
