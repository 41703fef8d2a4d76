#include "platform/NetworkStatus.h"

#include <QNetworkInterface>

namespace NetworkStatus {

namespace {

std::optional<bool> fixedAnswer;

} // namespace

bool IsConnected() {
    if (fixedAnswer)
        return *fixedAnswer;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const QNetworkInterface::InterfaceFlags flags = interface.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty())
            return true;
    }
    return false;
}

void SetConnectedForTesting(std::optional<bool> connected) {
    fixedAnswer = connected;
}

} // namespace NetworkStatus
