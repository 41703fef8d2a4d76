#pragma once

#include <optional>

// The framework's network status: whether the computer has a connection to a
// network at all. It says nothing of whether a given server can be reached.
namespace NetworkStatus {

// True when a network interface other than the loopback one is up, running
// and has an address.
bool IsConnected();
// Tests fix the answer; no value puts back the real one.
void SetConnectedForTesting(std::optional<bool> connected);

} // namespace NetworkStatus
