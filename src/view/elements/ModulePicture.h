#pragma once

#include "view/elements/ClippingableSprite.h"
#include "world/ground/ModulePicturePort.h"

namespace qv {

class Context;
class GroundLayer;
struct ModuleEntry;

/// The scenery of one module: the middle pictures of its elements, moved and clipped as one.
class ModulePicture final : public ModulePicturePort {
public:
    ModulePicture(Context& c, GroundLayer& ground, const ModuleEntry& module);
    ~ModulePicture() override { sprite_->removeFromParent(); }

    void showAt(double x, double y) override;
    void hide() override { sprite_->removeFromParent(); }
    bool isBehindView() const override;

private:
    GroundLayer& ground_;
    std::shared_ptr<ClippingableSprite> sprite_;
};

} // namespace qv
