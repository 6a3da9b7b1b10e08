#include "Runtime/ParticleSystem/MinMaxGradient.h"

namespace
{
// Per channel lower + (((upper - lower) x byte) >> 8), kept to 8 bits.
ColorRGBA32 Blend(ColorRGBA32 lower, ColorRGBA32 upper, uint32_t byte)
{
    auto channel = [byte](uint8_t l, uint8_t u) {
        return static_cast<uint8_t>(l + (((static_cast<int>(u) - static_cast<int>(l)) * static_cast<int>(byte)) >> 8));
    };
    return ColorRGBA32(channel(lower.r, upper.r), channel(lower.g, upper.g), channel(lower.b, upper.b), channel(lower.a, upper.a));
}
} // namespace

void MinMaxGradient::Bake(GradientEvaluationTable tables[2]) const
{
    maxGradient.BakeEvaluationTable(tables[0]);
    if (minMaxState == kMinMaxGradientRandomBetweenGradients)
        minGradient.BakeEvaluationTable(tables[1]);
}

ColorRGBA32 MinMaxGradient::Evaluate(float t, uint32_t randomByte) const
{
    switch (minMaxState)
    {
    case kMinMaxGradientGradient:
        return maxGradient.ColorAtTime(t);
    case kMinMaxGradientRandomBetweenColors:
        return Blend(minColor, maxColor, randomByte);
    case kMinMaxGradientRandomBetweenGradients:
        return Blend(minGradient.ColorAtTime(t), maxGradient.ColorAtTime(t), randomByte);
    default:
        return maxColor;
    }
}
