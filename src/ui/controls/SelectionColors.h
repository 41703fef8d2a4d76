#pragma once

#include <QColor>

// The program's two colours of a plainly highlighted list row: the dark one
// while the list is active, enabled and focused, the inactive one otherwise.
// The start-up sets them; until then they are the framework's highlight
// colour and its disabled-text colour.
namespace SelectionColors {
QColor DarkHighlightColor();
QColor InactiveHighlightColor();
void SetSelectionColors(const QColor& dark, const QColor& inactive);
} // namespace SelectionColors
