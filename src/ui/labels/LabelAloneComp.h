#pragma once

#include "platform/display/Container.h"
#include "platform/text/TextField.h"

namespace qv {

class Context;
struct Font;

/// The standard label. It fits itself to its text, and its position names its centre.
class LabelAloneComp : public Container {
public:
    /// Without a text it shows "1", so that it has a size to lay things out by.
    explicit LabelAloneComp(Context& c, const std::string& text = {});

    /// Without `realign` the pivot stays where it is.
    virtual void setText(const std::string& text, bool realign = true);

    Context& c;
    const std::shared_ptr<TextField> textfield;

protected:
    LabelAloneComp(Context& c, const Font& font, const std::string& text);

private:
    static constexpr double HEIGHT_PER_TEXT_HEIGHT = 1.4;
};

/// A label of huge digits.
class LabelBigNumbersComp final : public LabelAloneComp {
public:
    explicit LabelBigNumbersComp(Context& c, const std::string& text = {});
};

} // namespace qv
