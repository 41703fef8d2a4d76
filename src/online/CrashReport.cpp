/*
 * Builds the crash reporter's text for an exception. Describe rethrows the exception to learn its
 * kind, TypeName demangles class names through the C++ ABI, and CurrentStack lists frames through
 * backtrace_symbols. Text joins these parts into a report. The stack is passed into Describe, so
 * the caller decides where it is taken.
 */
#include "online/CrashReport.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <memory>
#include <system_error>
#include <typeinfo>

namespace CrashReport {

namespace {

// The deepest call stack a report lists.
constexpr int kMaxFrames = 64;

QString TypeName(const std::type_info* type) {
    // A null type, as from a catch-all with no known type, gives a fixed text.
    if (!type)
        return QStringLiteral("unknown exception");
    int status = 0;
    // The demangled buffer is freed with std::free by the unique_ptr. Status 0 means success; on
    // any other status the raw name is shown.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 ? name.get() : type->name());
}

} // namespace

Details Describe(std::exception_ptr exception, const QStringList& stack) {
    Details details;
    details.stack = stack;
    try {
        // system_error is caught before std::exception, which it derives from; in the other order
        // its error number would be lost.
        std::rethrow_exception(exception);
    } catch (const std::system_error& error) {
        // typeid of a polymorphic reference yields the dynamic type, so a subclass's own name is
        // shown.
        details.type = TypeName(&typeid(error));
        details.message = QString::fromUtf8(error.what());
        details.errorNumber = error.code().value();
    } catch (const std::exception& error) {
        details.type = TypeName(&typeid(error));
        details.message = QString::fromUtf8(error.what());
    } catch (...) {
        details.type = TypeName(abi::__cxa_current_exception_type());
    }
    return details;
}

QStringList CurrentStack() {
    void* frames[kMaxFrames];
    // At most 64 frames are taken; a deeper stack is cut.
    const int count = backtrace(frames, kMaxFrames);
    // backtrace_symbols returns one block, freed whole. When it fails the block is null, and the
    // stack stays empty.
    const std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    QStringList stack;
    // The first frame is this function.
    for (int i = 1; symbols && i < count; ++i)
        stack.append(QString::fromLocal8Bit(symbols.get()[i]));
    return stack;
}

QString Text(const Details& details) {
    // For the type "std::runtime_error", stack ["f", "g"], message "bad" and no error number, the
    // text is "Error Type: std::runtime_error\nf\ng\n\nbad".
    QString text =
        QStringLiteral("Error Type: ") + details.type + QLatin1Char('\n') + details.stack.join('\n');
    if (!details.message.isEmpty())
        text += QStringLiteral("\n\n") + details.message;
    if (details.errorNumber != 0)
        text += QStringLiteral("\nError Number: ") + QString::number(details.errorNumber);
    return text;
}

} // namespace CrashReport
