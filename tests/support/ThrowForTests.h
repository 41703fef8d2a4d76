#pragma once

#include <exception>

// A fault in one of the program's handlers, for tests only (the program
// itself has no way to throw on request): the exception is thrown from a
// timer's Action on a later turn of the event loop (a modal window's loop
// included). The timer's delivery catches it and hands it to the handler of
// uncaught exceptions, as it would any exception of the program's own.
void ThrowOnNextTurn(std::exception_ptr exception);
