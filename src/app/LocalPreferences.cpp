/*
 * Empty hooks: local defaults, loading and saving all do nothing.
 */
#include "app/LocalPreferences.h"

namespace LocalPreferences {
void SetupLocalDefaults() {}
void LoadLocalPreferences() {}
void SaveLocalPreferences() {}
} // namespace LocalPreferences
