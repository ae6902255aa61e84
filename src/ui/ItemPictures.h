#pragma once

#include "app/assets/ImageScaled.h"

namespace qv {

/// The id that the content gives to the extra life.
int extraLifeId(const Context& c);

/// The icon of a power-up at its natural size. An unknown id is logged and gives the default
/// picture.
std::shared_ptr<ImageScaled> makePowerUpIcon(Context& c, int powerUpId);

} // namespace qv
