/*
 * Puts a guard around the platform's rating page: a missing page makes the calls do nothing, and
 * standard exceptions become log lines. Initialisation comes first, since support is reported only
 * after it.
 */
#include "progress/social/RateBox.h"

#include "app/BuildSettings.h"
#include "app/Console.h"
#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/host/RatingPage.h"

namespace qv {

RateBox::RateBox(Context& context) : c(context), page_(context.runtime.host.services.ratingPage) {}

void RateBox::initRating() {
    if (!page_) {
        return;
    }
    try {
        page_->initialise();
        // The rating window decides when to ask.
        page_->setAutoPrompt(false);
        // Every platform other than iOS takes the Android identifier.
        if (c.iOS) {
            page_->setApplicationId(BuildSettings::IOS_STORE_ID, AppStore::IOS);
        } else {
            page_->setApplicationId(BuildSettings::ANDROID_STORE_ID, AppStore::Android);
        }
        // Last in the block, so an exception in any earlier step leaves isSupported() false.
        ready_ = true;
    } catch (const std::exception&) {
        Console::logError("RateBox init fail");
    }
}

void RateBox::rate() {
    if (!page_) {
        return;
    }
    try {
        page_->open();
    } catch (const std::exception& error) {
        Console::logError("Can't call rater!", error.what());
    }
}

} // namespace qv
