#pragma once
// LOCAL ONLY, not committed: stands for the settings store until it lands.
#include <QString>
namespace GlobalMethods { inline bool DebuggingEnabledXPN() { return qEnvironmentVariableIsSet("PLACEHOLDER_DEBUG"); } }
namespace CorePreferences { inline bool GetPrefsBoolValue(const QString& key) { return qEnvironmentVariableIsSet(("PLACEHOLDER_" + key).toLatin1()); } }
