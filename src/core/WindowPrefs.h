#pragma once

#include <QString>
#include <cstdint>

// A saved window: where its content area stood, how big it was and how its
// toolbar looked. The four geometry texts are empty when they were not saved.
class WindowPrefs {
public:
    QString Top;
    QString Left;
    QString Width;
    QString Height;
    bool ToolbarVisible = false;
    int32_t ToolbarViewMode = 0;
    int32_t LastPanel = 0;
    int32_t ToolbarViewSize = 0;
};

// The window records of the settings store, each one dictionary under its key.
namespace CorePreferences {

// Stores the record under the key: its geometry unless the geometry texts are
// empty, its toolbar's display mode and size, the toolbar's visibility and the
// last pane shown (left out when 0). The whole stored value is replaced. A
// window's record is made by the overload that takes the window (WindowXPN.h).
void SetPrefsValue(const QString& key, const WindowPrefs& prefs);

// The record stored under the key, each missing entry at its default: no
// geometry, display mode and size 1, toolbar visible, pane 0. An entry of
// another kind than the record stores reads as missing, except geometry
// stored as a number, which reads as its decimal text.
WindowPrefs GetPrefsWindowValue(const QString& key);

} // namespace CorePreferences
