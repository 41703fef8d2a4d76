#pragma once

#include <cstdint>

// A wanted placement of a window: four values, each with a flag saying whether
// it applies. Top is the top of the content area, Width and Height its size,
// all in global screen pixels.
struct WindowDimensionsXPN {
    int32_t Top = 0;
    bool HasTop = false;
    int32_t Left = 0;
    bool HasLeft = false;
    int32_t Width = 0;
    bool HasWidth = false;
    int32_t Height = 0;
    bool HasHeight = false;
};
