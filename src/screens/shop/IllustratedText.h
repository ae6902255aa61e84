#pragma once

#include "platform/display/Container.h"

namespace qv {

class Context;

/// A picture with a text on its right, centred together on the node's position.
class IllustratedText final : public Container {
public:
    struct Style {
        double pictureScale;
        /// A share of the label font's own.
        double textSize;
        /// A text that is wider is broken anew, and one that is then too tall is made smaller.
        Point textRoom;
    };

    /// `overText`, if any, heads the text's column.
    IllustratedText(Context& c, const Style& style, std::string_view textureName,
                    const std::string& text, const std::shared_ptr<Node>& overText = nullptr);

private:
    static constexpr double PICTURE_GAP = 20;
    static constexpr double HEAD_GAP = 30;
};

} // namespace qv
