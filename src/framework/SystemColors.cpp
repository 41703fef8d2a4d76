/*
 * Reads the system colours from the application palette: the active group for highlight and bevel,
 * the disabled group for text. The theme brush and appearance queries return fixed answers.
 */
#include "framework/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace SystemColors {

QColor HighlightColor() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor DisabledTextColor() {
    return QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

QColor DarkBevelColor() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Dark);
}

QColor ThemeBrushColor(int /*brush*/, const QColor& fallback) {
    return fallback;
}

QString CurrentAppearanceTheme() {
    return QStringLiteral("com.apple.theme.appearance.aqua.blue");
}

} // namespace SystemColors
