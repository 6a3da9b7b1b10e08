/*
 * Picks particle colours from fixed colours or gradients, either straight from the gradients or
 * through integer lookup tables that Bake fills beforehand. Both routes mix a lower and an upper
 * colour with Blend. Bake and EvaluateBaked must see the same mode, because the second table is
 * written only when two gradients are mixed.
 */
#include "Runtime/ParticleSystem/MinMaxGradient.h"

#include <algorithm>

namespace
{
// The colour of a baked table at t; opaque white with fewer than two keys.
ColorRGBA32 LookUp(const GradientEvaluationTable& table, float t)
{
    if (table.count < 2)
        return ColorRGBA32(255, 255, 255, 255);
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    // Time becomes a 16-bit number, so 0.5 turns into 32768, and is held between the first and
    // last key; that keeps the unsigned subtraction below from wrapping.
    const uint32_t T = std::clamp(static_cast<uint32_t>(clamped * 65535.0f + 0.5f), table.times[0], table.times[table.count - 1]);
    uint32_t j = 0;
    // Stops at the last pair at the latest, so j + 1 stays a valid key.
    while (j + 2 < table.count && table.times[j + 1] < T)
        ++j;
    const uint32_t f = ((T - table.times[j]) * table.inverseDeltas[j + 1]) >> 16;
    ColorRGBA32 lower, upper;
    lower.SetUInt32(table.colors[j]);
    upper.SetUInt32(table.colors[j + 1]);
    return MinMaxGradient::Blend(lower, upper, f);
}
} // namespace

ColorRGBA32 MinMaxGradient::Blend(ColorRGBA32 lower, ColorRGBA32 upper, uint32_t byte)
{
    auto channel = [byte](uint8_t l, uint8_t u) {
        // From 100 to 200, byte 128 gives 100 + (12800 >> 8) = 150; from 0 to 255, byte 255 gives
        // 254.
        return static_cast<uint8_t>(l + (((static_cast<int>(u) - static_cast<int>(l)) * static_cast<int>(byte)) >> 8));
    };
    return ColorRGBA32(channel(lower.r, upper.r), channel(lower.g, upper.g), channel(lower.b, upper.b), channel(lower.a, upper.a));
}

ColorRGBA32 MinMaxGradient::EvaluateBaked(const GradientEvaluationTable tables[2], float t, uint32_t randomByte) const
{
    if (minMaxState == kMinMaxGradientRandomBetweenGradients)
        return Blend(LookUp(tables[1], t), LookUp(tables[0], t), randomByte);
    return LookUp(tables[0], t);
}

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
