/*
 * Builds three colour matrices once, during static initialisation, and shares them through
 * pointers to const, so that the users of a filter hold the same object.
 */
#include "app/assets/Filters.h"

#include "platform/display/ColorMatrixFilter.h"

namespace qv {
namespace {

// Copies the filter to the heap, since the chains below start from a temporary that ends with its
// statement.
std::shared_ptr<const ColorMatrixFilter> share(const ColorMatrixFilter& filter) {
    return std::make_shared<const ColorMatrixFilter>(filter);
}

} // namespace

const std::shared_ptr<const ColorMatrixFilter> Filters::ROLL_OVER_FILTER_BRIGHTEN =
    share(ColorMatrixFilter().adjustBrightness(0.17).adjustContrast(0.15));

const std::shared_ptr<const ColorMatrixFilter> Filters::HALF_DESATURATION_FILTER =
    share(ColorMatrixFilter().adjustSaturation(-0.5));

const std::shared_ptr<const ColorMatrixFilter> Filters::BRIGHTNESS_FILTER =
    share(ColorMatrixFilter().adjustBrightness(0.25).adjustContrast(0.85));

} // namespace qv
