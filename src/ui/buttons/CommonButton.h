#pragma once

#include "platform/text/TextField.h"
#include "ui/buttons/BaseButtonTexture.h"

namespace qv {

class Context;

/// A picture centred on the button's origin, with an optional label. It brightens while pressed and
/// clicks when tapped.
class CommonButton : public BaseButtonTexture {
public:
    /// The picture is stretched if the text needs more room.
    CommonButton(Context& c, ButtonCallback callback, std::string_view textureName,
                 const std::string& text = {});
    /// The owner sizes this picture.
    CommonButton(Context& c, ButtonCallback callback, Texture texture,
                 const std::string& text = {});

    /// A disabled button is faded and takes no touches.
    void setEnabled(bool enabled);

    std::shared_ptr<Image> image;
    /// Null without a text.
    std::shared_ptr<TextField> textfield;

protected:
    void triggered() override;
    void downContents() override;
    void resetContents() override;

    /// Widens the button for a small picture right of the label, `drop` below the label's top.
    void putBesideLabel(std::string_view textureName, double scale, double drop);

    Context& c;

private:
    static constexpr double LABEL_SIZE = 0.9;
    static constexpr double LABEL_MARGIN = 30;
    static constexpr double LABEL_RISE = 14;
    static constexpr double EXTRA_GAP = 6;
    static constexpr double DISABLED_ALPHA = 0.3;

    void layOut(const std::string& text);
};

} // namespace qv
