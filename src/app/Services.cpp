/*
 * Keeps the installed services in one function-local static that InstallAppServices overwrites and
 * Services() reads.
 */
#include "app/Services.h"

namespace {
AppServices& Installed() {
    static AppServices services;
    return services;
}
} // namespace

void InstallAppServices(AppServices services) {
    Installed() = std::move(services);
}

const AppServices& Services() {
    return Installed();
}
