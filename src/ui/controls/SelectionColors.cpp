#include "ui/controls/SelectionColors.h"

#include "framework/SystemColors.h"

#include <optional>

namespace {
// These stay empty until SetSelectionColors runs. Until then each read asks SystemColors again, so
// the colours follow the framework's current ones.
std::optional<QColor> gDark;
std::optional<QColor> gInactive;
} // namespace

namespace SelectionColors {

QColor DarkHighlightColor() {
    return gDark.value_or(SystemColors::HighlightColor());
}

QColor InactiveHighlightColor() {
    return gInactive.value_or(SystemColors::DisabledTextColor());
}

void SetSelectionColors(const QColor& dark, const QColor& inactive) {
    gDark = dark;
    gInactive = inactive;
}

} // namespace SelectionColors
