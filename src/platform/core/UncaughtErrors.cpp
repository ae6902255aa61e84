#include "platform/core/UncaughtErrors.h"

#include <cstdio>

namespace qv {
namespace {

void printToStderr(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        std::fprintf(stderr, "Uncaught error: %s\n", known.what());
    } catch (...) {
        std::fputs("Uncaught error of an unknown kind\n", stderr);
    }
}

} // namespace

void UncaughtErrors::report(const std::exception_ptr& error) {
    if (!hasListener(UNCAUGHT_ERROR)) {
        printToStderr(error);
        return;
    }
    try {
        dispatch(UNCAUGHT_ERROR, error);
    } catch (...) {
        // The listener itself failed, and there is nobody else to tell.
        printToStderr(error);
    }
}

} // namespace qv
