#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Units.h"
#include "platform/display/TextureAtlas.h"

#include <optional>

namespace qv {

class Context;

/// One atlas folder, which holds a description named after it and that description's picture.
class Atlas final : public Owner {
public:
    /// The last segment of the path.
    static std::string nameFromPath(const std::string& path);
    /// The description's path inside the application folder.
    static std::string descriptionPath(const std::string& path);

    Atlas(Context& c, std::string path, Callback ready);

    /// Calls back in a later turn, or at once when loaded. A failure is an uncaught error.
    void load();
    bool loaded() const { return atlas_.has_value(); }
    const TextureAtlas& getAtlas() const { return atlas_.value(); }
    /// No texture before the atlas is loaded or for a name that it lacks.
    Texture getTexture(std::string_view name) const;

    const std::string path;

private:
    /// The picture is decoded in the meantime, where the host can do that.
    void begin();
    void read();

    Context& c;
    Callback ready_;
    std::optional<TextureAtlas::Loading> loading_;
    std::optional<TextureAtlas> atlas_;
};

} // namespace qv
