#pragma once

#include <QString>
#include <cstdint>

// The system version, as Gestalt gave it: the "ProductVersion" of the system
// root's System/Library/CoreServices/SystemVersion.plist.
namespace SystemVersion {

// The version text ("10.6.8"), or empty text when it cannot be read.
QString ProductVersion();
// The system's name ("Mac OS X"), or empty text when it cannot be read.
QString ProductName();
// The version in packed decimal form, each part one hex digit capped at 9:
// "10.6.8" gives 0x1068, "10.4.11" gives 0x1049.
bool Pack(const QString& version, int32_t& packed);
// Gestalt: only the selector "sysv" is known. Returns false when the selector
// is unknown or the version cannot be read; result is then left unchanged.
bool Gestalt(const QString& selector, int32_t& result);

} // namespace SystemVersion
