/*
 * Builds the font from embedded data on the first call and keeps it in the runtime's registry,
 * where later calls find it. Removing it there makes the next call build it anew.
 */
#include "platform/text/BuiltInFont.h"

#include "platform/Runtime.h"
#include "platform/host/Pictures.h"
#include "platform/text/BitmapFont.h"

namespace qv {

// The build generates these from art/builtin.
namespace embedded {
std::string_view builtInFontPicture();
std::string_view builtInFontDescription();
} // namespace embedded

std::shared_ptr<const BitmapFont> builtInFont(Runtime& runtime) {
    const std::string name = "built-in font";
    if (!runtime.fonts.find(name)) {
        const Texture page(runtime.host.renderer.createTexture(
            runtime.host.pictures.decode(embedded::builtInFontPicture(), name), {.mipmaps = true}));
        // At scale 1 the description's measures are taken as the picture's pixels.
        runtime.fonts.add(
            name, std::make_shared<BitmapFont>(page, embedded::builtInFontDescription(), 1, name));
    }
    return runtime.fonts.find(name);
}

} // namespace qv
