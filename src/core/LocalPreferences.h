#pragma once

// Hooks for settings of this program beyond the shared store. They are empty:
// the store calls them at fixed points so that local settings can join in.
namespace LocalPreferences {
void SetupLocalDefaults();
void LoadLocalPreferences();
void SaveLocalPreferences();
} // namespace LocalPreferences
