/*
 * Keeps a single process-wide handler in a function-local static; Report passes exceptions to it,
 * or throws them again when none is installed.
 */
#include "framework/UnhandledException.h"

namespace UnhandledException {

namespace {
Handler& installed() {
    static Handler handler;
    return handler;
}
} // namespace

void SetHandler(Handler handler) {
    installed() = std::move(handler);
}

void Report(std::exception_ptr exception) {
    if (!installed())
        std::rethrow_exception(exception);
    installed()(exception);
}

} // namespace UnhandledException
