/*
 * Joins the parts of a log call into one line and dispatches it from the single console.
 */
#include "app/Console.h"

namespace qv {

Console& Console::inst() {
    static Console console;
    return console;
}

void Console::log(LogLevel level, std::initializer_list<std::string> items) {
    LogLine line{level, {}};
    // Empty before the first item and a blank from then on.
    const char* separator = "";
    for (const std::string& item : items) {
        line.text.append(std::exchange(separator, " ")).append(item);
    }
    inst().dispatch(LOGGED, line);
}

} // namespace qv
