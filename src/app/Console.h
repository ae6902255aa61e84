#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Numbers.h"
#include "platform/core/Units.h"

#include <string>
#include <string_view>

namespace qv {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

/// A text as it is, and a number or a flag as it is written.
template <class Value>
std::string toText(const Value& value) {
    if constexpr (std::is_same_v<Value, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_integral_v<Value>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<Value>) {
        return numberText(value);
    } else {
        return std::string(value);
    }
}

/// The one log. It keeps nothing itself: the panel, the error stream and analytics listen to it.
class Console final : public EventDispatcher {
public:
    static constexpr Event<LogLine> LOGGED{"logged"};

    static Console& inst();

    /// Each joins its arguments, texts or numbers, with one blank.
    template <class... Items>
    static void logInfo(const Items&... items) {
        log(LogLevel::Info, {toText(items)...});
    }

    template <class... Items>
    static void logWarning(const Items&... items) {
        log(LogLevel::Warning, {toText(items)...});
    }

    template <class... Items>
    static void logError(const Items&... items) {
        log(LogLevel::Error, {toText(items)...});
    }

private:
    Console() = default;

    static void log(LogLevel level, std::initializer_list<std::string> items);
};

} // namespace qv
