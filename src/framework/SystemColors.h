#pragma once

#include <QColor>
#include <QString>

// The framework's named system colours and the system's appearance.
namespace SystemColors {

// The system's colours, from the application's palette.
QColor HighlightColor();
QColor DisabledTextColor();
QColor DarkBevelColor();

// An Appearance Manager theme brush as a colour. This platform has no theme
// brushes, so no brush can be read and the fallback is the answer.
QColor ThemeBrushColor(int brush, const QColor& fallback);

// The identifier of the system's appearance theme. This platform has one
// look, the blue one.
QString CurrentAppearanceTheme();

} // namespace SystemColors
