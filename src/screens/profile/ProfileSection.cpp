/*
 * Stacks a column's lines from the top down. Each append places a node under the running bottom
 * edge and then moves that edge, so call order is page order and a later change of height shifts
 * nothing.
 */
#include "screens/profile/ProfileSection.h"

#include "app/assets/Font.h"
#include "platform/text/TextField.h"
#include "ui/labels/LabelStats.h"

namespace qv {

void ProfileSection::append(const std::shared_ptr<Node>& line, double extraGap) {
    const double top = bottom_ + LINE_GAP + extraGap;
    line->setY(top);
    addChild(line);
    bottom_ = top + line->height();
}

void ProfileSection::appendText(const std::shared_ptr<LabelStats>& label, double extraGap) {
    append(label, extraGap);
    // A label 50 high moves the edge by 43 instead of 50.
    bottom_ -= OUTLINE_SHARE * label->height();
}

std::shared_ptr<LabelStats> ProfileSection::appendLabel(const std::string& text, double scale,
                                                        double extraGap) {
    auto label = std::make_shared<LabelStats>(c, text);
    label->setScale(scale);
    appendText(label, extraGap);
    return label;
}

void ProfileSection::appendHeading(const std::string& text, double scale, double extraGap) {
    appendLabel(text, scale, extraGap)->textfield->setColor(Font::COLOR_GOLDEN_YELLOW);
}

} // namespace qv
