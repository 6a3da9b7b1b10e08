#pragma once
// An animatable particle colour: a colour (mode 0), a gradient (1), a random colour between two
// colours (2) or between two gradients (3).

#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Serialize/TransferOptions.h"

enum MinMaxGradientState : int16_t
{
    kMinMaxGradientColor = 0,
    kMinMaxGradientGradient = 1,
    kMinMaxGradientRandomBetweenColors = 2,
    kMinMaxGradientRandomBetweenGradients = 3
};

// Per channel (colour x (tint + 1)) >> 8: a white tint leaves the colour as it is.
inline ColorRGBA32 TintParticleColor(ColorRGBA32 c, ColorRGBA32 tint)
{
    auto channel = [](uint8_t value, uint8_t by) { return static_cast<uint8_t>((value * (by + 1)) >> 8); };
    return ColorRGBA32(channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b), channel(c.a, tint.a));
}

class MinMaxGradient
{
public:
    MinMaxGradient() : minColor(255, 255, 255, 255), maxColor(255, 255, 255, 255), minMaxState(kMinMaxGradientColor) {}

    // maxGradient into tables[0], minGradient into tables[1] in mode 3.
    void Bake(GradientEvaluationTable tables[2]) const;
    // The colour at normalized time t with the random byte (0 to 255) of modes 2 and 3.
    ColorRGBA32 Evaluate(float t, uint32_t randomByte) const;
    // The same for modes 1 and 3 through the tables Bake filled.
    ColorRGBA32 EvaluateBaked(const GradientEvaluationTable tables[2], float t, uint32_t randomByte) const;
    // Per channel lower + (((upper - lower) x byte) >> 8), kept to 8 bits.
    static ColorRGBA32 Blend(ColorRGBA32 lower, ColorRGBA32 upper, uint32_t byte);

    static const char* GetTypeString() { return "MinMaxGradient"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(maxGradient, "maxGradient");
        transfer.Transfer(minGradient, "minGradient");
        transfer.Transfer(minColor, "minColor");
        transfer.Transfer(maxColor, "maxColor");
        transfer.Transfer(minMaxState, "minMaxState", kAlignBytesFlag);
    }

    GradientNEW maxGradient;
    GradientNEW minGradient;
    ColorRGBA32 minColor;
    ColorRGBA32 maxColor;
    int16_t minMaxState;
};
