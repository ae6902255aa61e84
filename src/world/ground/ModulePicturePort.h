#pragma once

namespace qv {

/// The scenery of one module as a single picture. Destroying it takes it off the scene.
class ModulePicturePort {
public:
    virtual ~ModulePicturePort() = default;

    /// Puts it on top of the middle scenery layer, with the module's origin at that point.
    virtual void showAt(double x, double y) = 0;
    virtual void hide() = 0;
    /// Whether its right edge lies left of the view.
    virtual bool isBehindView() const = 0;
};

} // namespace qv
