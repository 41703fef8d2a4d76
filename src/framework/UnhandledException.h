#pragma once

#include <exception>
#include <functional>

// Where an exception that no handler of the program caught ends up. Qt cannot
// carry an exception through its event loop, so the places that deliver events
// (the application's event delivery, timers, menu commands) catch it and hand
// it here; the application object decides what becomes of it.
namespace UnhandledException {

using Handler = std::function<void(std::exception_ptr)>;
// Installs the handler; an empty one removes it.
void SetHandler(Handler handler);
// Hands the exception to the handler; without one it is thrown again.
void Report(std::exception_ptr exception);

// Runs the work and reports any exception it throws.
template <class Work> void Guard(Work&& work) {
    try {
        work();
    } catch (...) {
        Report(std::current_exception());
    }
}

} // namespace UnhandledException
