/*
 * Adapts the centred label to stacked lists by moving its origin to the top left and trimming the
 * spacing between lines.
 */
#include "ui/labels/LabelStats.h"

#include "app/Context.h"
#include "progress/MainModel.h"

namespace qv {

LabelStats::LabelStats(Context& c, const std::string& text) : LabelAloneComp(c, text) {
    textfield->setHAlign(HAlign::Left);
    textfield->setVAlign(VAlign::Top);
    // The base constructor has centred the pivot, so it is put back here; later texts pass `false`
    // and leave it there.
    setPivot(0, 0);
}

void LabelStats::setText(const std::string& text, bool /*realign*/) {
    LabelAloneComp::setText(text, false);
}

double LabelStats::height() const {
    return (1 - OVERLAP) * LabelAloneComp::height();
}

void LabelStats::setY(double y) {
    LabelAloneComp::setY(y - OVERLAP * LabelAloneComp::height());
}

void LabelStatsWithFunc::update() {
    setText(c.mainModel->player.statistics.getAsFormattedString(key_));
}

} // namespace qv
