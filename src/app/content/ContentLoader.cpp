/*
 * Reads a file in a posted turn, parses it and hands the root to the subclass, marking it loaded
 * only if all of that succeeded.
 */
#include "app/content/ContentLoader.h"

#include "app/Console.h"
#include "app/Context.h"
#include "platform/Runtime.h"
#include "platform/core/FileError.h"
#include "platform/host/Files.h"

namespace qv {

ContentLoader::ContentLoader(Context& c, const std::string& path)
    : filePath(c.runtime.host.files.applicationPath(path)), c(c) {}

void ContentLoader::load(Callback done) {
    c.timers.post(*this, [this, done = std::move(done)] { read(done); });
}

void ContentLoader::read(const Callback& done) {
    std::string text;
    try {
        text = c.runtime.host.files.read(filePath);
    } catch (const std::exception&) {
        Console::logError("Can't load content file:", filePath);
        done();
        return;
    }
    try {
        onLoaded(Json::parse(text, filePath));
    } catch (const std::exception& error) {
        // Running out of memory on a huge file included.
        Console::logError("Can't parse an JSON file:", error.what());
        return;
    }
    // The callback stays outside the `try`, so that what it throws is not logged as a parse error.
    // `loaded_` is set first, because callbacks ask for it.
    Console::logInfo(filePath, "loaded");
    loaded_ = true;
    done();
}

} // namespace qv
