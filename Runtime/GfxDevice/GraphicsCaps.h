#pragma once
// The one process-wide record of what the graphics device can do, filled when the device is
// created and read by every graphics subsystem.

#include <cstdint>

struct GraphicsCaps
{
    int32_t maxVaryings = 8; // GL_MAX_VARYING_VECTORS; 8 is the OpenGL ES 2.0 minimum
};

extern GraphicsCaps gGraphicsCaps;
