#pragma once
// Colours are stored as authored (sRGB); in linear colour space they are converted per channel.

#include <cmath>

#include "Runtime/Math/Color.h"

// c <= 0.04045: c / 12.92; c < 1: ((c + 0.055) / 1.055)^2.4; larger: c^2.4.
inline float GammaToLinearSpace(float c)
{
    if (c <= 0.04045f)
        return c / 12.92f;
    if (c < 1.0f)
        return std::pow((c + 0.055f) / 1.055f, 2.4f);
    return std::pow(c, 2.4f);
}

// Red, green and blue converted; alpha unchanged.
inline ColorRGBAf GammaToLinearSpace(const ColorRGBAf& color)
{
    return ColorRGBAf(GammaToLinearSpace(color.r), GammaToLinearSpace(color.g), GammaToLinearSpace(color.b), color.a);
}
