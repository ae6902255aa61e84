#pragma once

namespace qv {

/// The identifiers, addresses and secrets that belong to a build and not to the content.
struct BuildSettings {
    static constexpr const char* VERSION = "1.0.0";
    /// Installs the log panel in release builds too.
    static constexpr bool ENABLE_CONSOLE_IN_RELEASE = false;

    static constexpr const char* ANDROID_TRACKER_ID = "quorvel-android";
    static constexpr const char* IOS_TRACKER_ID = "quorvel-ios";
};

} // namespace qv
