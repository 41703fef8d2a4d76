/*
 * Answers theme brush requests from the desktop palette. GetThemeBrushAsColor maps four brush
 * numbers to palette roles and widens each 8-bit channel to a 16-bit component, and ToColor
 * narrows the components back. The other two functions read palette colours directly.
 */
#include "framework/Appearance.h"

#include <QApplication>
#include <QPalette>

namespace Appearance {

namespace {

// The Appearance Manager's brushes that the desktop's palette answers.
constexpr int32_t kBrushSecondaryHighlightColor = -4;
constexpr int32_t kBrushAlternatePrimaryHighlightColor = -5;
constexpr int32_t kBrushListViewOddRowBackground = 56;
constexpr int32_t kBrushListViewEvenRowBackground = 57;
constexpr int32_t kParamErr = -50;

RGBColor Components(const QColor& color) {
    // 8-bit channel c becomes c * 257, so that dividing by 256 gives c back.
    return {static_cast<uint16_t>(color.red() * 257), static_cast<uint16_t>(color.green() * 257),
            static_cast<uint16_t>(color.blue() * 257)};
}

} // namespace

int32_t GetThemeBrushAsColor(int32_t brush, int16_t /*depth*/, bool /*colorDevice*/, RGBColor& color) {
    const QPalette palette = QApplication::palette();
    // The primary highlight is the active Highlight and the secondary one the inactive Highlight;
    // odd list rows use Base and even rows AlternateBase.
    switch (brush) {
    case kBrushAlternatePrimaryHighlightColor:
        color = Components(palette.color(QPalette::Active, QPalette::Highlight));
        return 0;
    case kBrushSecondaryHighlightColor:
        color = Components(palette.color(QPalette::Inactive, QPalette::Highlight));
        return 0;
    case kBrushListViewOddRowBackground:
        color = Components(palette.color(QPalette::Active, QPalette::Base));
        return 0;
    case kBrushListViewEvenRowBackground:
        color = Components(palette.color(QPalette::Active, QPalette::AlternateBase));
        return 0;
    // The depth and colorDevice arguments never change the answer.
    default:
        return kParamErr;
    }
}

// Integer division undoes Components: 128 * 257 = 32896, and 32896 / 256 = 128.
QColor ToColor(const RGBColor& color) {
    return QColor(color.red / 256, color.green / 256, color.blue / 256);
}

QColor HighlightColor() {
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor DisabledTextColor() {
    return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

} // namespace Appearance
