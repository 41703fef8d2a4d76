#pragma once

#include <QColor>
#include <cstdint>

// The system's theme brushes, as the Appearance Manager numbers them, read from
// the desktop's palette.
namespace Appearance {

// A colour as the Appearance Manager hands it over: three unsigned 16-bit
// components, red, green and blue.
struct RGBColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
};

// Reads the brush as a colour for the given colour depth and device kind.
// Returns 0 and fills color for a brush the desktop has; any other brush gives
// -50 (a parameter error) and leaves color alone.
int32_t GetThemeBrushAsColor(int32_t brush, int16_t depth, bool colorDevice, RGBColor& color);

// The colour of the 16-bit components: each channel is the component divided
// by 256 (65535 gives 255).
QColor ToColor(const RGBColor& color);

// The framework's named colours of the system.
QColor HighlightColor();
QColor DisabledTextColor();

} // namespace Appearance
