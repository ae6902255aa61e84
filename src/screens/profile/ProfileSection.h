#pragma once

#include "platform/display/Container.h"

#include <string>

namespace qv {

class Context;
class LabelStats;

/// One column of the profile's page, filled from the top down.
class ProfileSection : public Container {
public:
    /// Takes its values from the player again.
    virtual void refresh() = 0;

protected:
    explicit ProfileSection(Context& c) : c(c) {}

    void append(const std::shared_ptr<Node>& line, double extraGap = 0);
    void appendText(const std::shared_ptr<LabelStats>& label, double extraGap);
    std::shared_ptr<LabelStats> appendLabel(const std::string& text, double scale,
                                            double extraGap = 0);
    void appendHeading(const std::string& text, double scale, double extraGap = 0);

    Context& c;

private:
    static constexpr double LINE_GAP = 14;
    /// The share of a label's height that is only the outline of its letters.
    static constexpr double OUTLINE_SHARE = 0.14;

    double bottom_ = 0;
};

} // namespace qv
