/*
 * Gives each local settings hook an empty body that returns at once.
 */
#include "core/LocalPreferences.h"

namespace LocalPreferences {
void SetupLocalDefaults() {}
void LoadLocalPreferences() {}
void SaveLocalPreferences() {}
} // namespace LocalPreferences
