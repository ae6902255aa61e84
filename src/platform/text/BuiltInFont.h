#pragma once

#include <memory>

namespace qv {

class BitmapFont;
class Runtime;

/// A plain sans with the characters of Latin-1. It is compiled in, so that it can show before any
/// atlas has loaded.
std::shared_ptr<const BitmapFont> builtInFont(Runtime& runtime);

} // namespace qv
