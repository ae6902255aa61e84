/*
 * Takes the version string from QUORVEL_VERSION, which must be defined at compile time.
 */
#include "app/BuildSettings.h"

namespace qv {

const char* const BuildSettings::VERSION = QUORVEL_VERSION;

} // namespace qv
