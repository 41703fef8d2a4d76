/*
 * Loads the network module on demand and keeps the outcome in one function-local State. Loaded
 * runs dlopen and the entry point lookup once, records the table or null, and returns that result
 * on every later call without retrying, even after a failure. IsLoaded only reads the recorded
 * table and never starts a load. SetFileNameForTesting resets the whole state, so the next Loaded
 * tries again under the new name.
 */
#include "platform/NetworkModule.h"

#include "platform/DebugLog.h"

#include <dlfcn.h>
#include <string>

namespace NetworkModule {

namespace {

struct State {
    std::string fileName = kFileName;
    // Records that a load was tried, whatever its outcome, so a failure is remembered rather than
    // repeated.
    bool tried = false;
    Functions* functions = nullptr;
};

State& TheState() {
    static State state;
    return state;
}

Functions* Load(const std::string& fileName) {
    // Called from the executable, so the executable's run path is searched.
    void* library = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        System::DebugLog(QStringLiteral("The network module could not be loaded: ") +
                         QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    // The table the entry point returns is handed out as it is; a null table makes Loaded report
    // null, just as a failed load does.
    const auto entryPoint = reinterpret_cast<EntryPoint>(dlsym(library, kEntryPoint));
    if (!entryPoint) {
        System::DebugLog(QStringLiteral("The network module has no entry point: ") +
                         QString::fromLocal8Bit(fileName.c_str()));
        return nullptr;
    }
    // The module stays loaded for the rest of the run.
    return entryPoint();
}

} // namespace

Functions* Loaded() {
    State& state = TheState();
    if (!state.tried) {
        // Set before Load runs, so a failed load is not attempted again and its debug line is
        // written only once.
        state.tried = true;
        state.functions = Load(state.fileName);
    }
    return state.functions;
}

bool IsLoaded() {
    return TheState().functions != nullptr;
}

void SetFileNameForTesting(const char* fileName) {
    // A fresh State clears tried and functions and restores kFileName, so a null or empty name
    // brings back the module's own file for the next Loaded.
    TheState() = State{};
    if (fileName && *fileName)
        TheState().fileName = fileName;
}

} // namespace NetworkModule
