#pragma once
// GLSL ES 1.00 text for a fixed-function key: the vertex shader transforms, lights (up to four
// lights through one formula), computes fog and texture coordinates; the fragment shader samples,
// runs the texture combiners, applies fog and the alpha test.

#include <string>

#include "Runtime/GfxDevice/opengles20/FixedFunctionStateGLES20.h"

std::string BuildVertexShaderGLES20(const FixedFunctionStateGLES20& key);
std::string BuildFragmentShaderGLES20(const FixedFunctionStateGLES20& key);

// The channels a combiner statement writes.
enum CombinerChannel
{
    kCombinerRGBA = 0,
    kCombinerRGB = 1,
    kCombinerAlpha = 2
};
// One combiner stage statement ("        color.rgb = ...;\n") for a CombinerWord of unit `unit`.
std::string WriteCombinerStatement(uint32_t word, int unit, CombinerChannel channel);
