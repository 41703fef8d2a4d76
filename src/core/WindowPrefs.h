#pragma once

#include <QString>
#include <cstdint>

class WindowXPN;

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

// Stores the window's record under the key: its geometry unless it is
// minimised, its toolbar's display mode and size, the toolbar's visibility and
// the last pane shown (left out when 0). The whole stored value is replaced.
void SetPrefsValue(const QString& key, const WindowXPN& window, bool toolbarVisible, int32_t lastPanel);

// The record stored under the key, each missing entry at its default: no
// geometry, display mode and size 1, toolbar visible, pane 0. An entry of
// another kind than the record stores reads as missing, except geometry
// stored as a number, which reads as its decimal text.
WindowPrefs GetPrefsWindowValue(const QString& key);

} // namespace CorePreferences
