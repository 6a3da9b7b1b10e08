#include "Runtime/Filters/Mesh/VertexFormatConversion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/GfxDevice/VBO.h"

float HalfToFloat(uint16_t half)
{
    const uint32_t sign = uint32_t(half & 0x8000u) << 16;
    const uint32_t exponent = (half >> 10) & 0x1Fu;
    const uint32_t mantissa = half & 0x3FFu;
    uint32_t bits;
    if (exponent == 0)
    {
        if (mantissa == 0)
            bits = sign;
        else
        {
            // Subnormal: exact as mantissa x 2^-24.
            float value = std::ldexp(float(mantissa), -24);
            std::memcpy(&bits, &value, 4);
            bits |= sign;
        }
    }
    else if (exponent == 31)
        bits = sign | 0x7F800000u | (mantissa << 13);
    else
        bits = sign | ((exponent + 112) << 23) | (mantissa << 13);
    float result;
    std::memcpy(&result, &bits, 4);
    return result;
}

uint16_t FloatToHalf(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    const uint16_t sign = uint16_t((bits >> 16) & 0x8000u);
    const uint32_t absolute = bits & 0x7FFFFFFFu;
    if (absolute >= 0x7F800000u) // infinity or NaN (NaN keeps a quiet mantissa bit)
        return uint16_t(sign | 0x7C00u | (absolute > 0x7F800000u ? 0x200u | ((absolute >> 13) & 0x3FFu) : 0u));
    if (absolute >= 0x477FF000u) // rounds to beyond the largest half
        return uint16_t(sign | 0x7C00u);
    if (absolute < 0x38800000u) // below the smallest normal half: subnormal or zero
    {
        const float magnitude = std::fabs(value);
        const uint32_t mantissa = uint32_t(std::nearbyint(std::ldexp(magnitude, 24)));
        return uint16_t(sign | mantissa);
    }
    uint32_t half = ((absolute - 0x38000000u) >> 13);
    const uint32_t rest = absolute & 0x1FFFu;
    if (rest > 0x1000u || (rest == 0x1000u && (half & 1u)))
        ++half;
    return uint16_t(sign | half);
}

uint8_t FloatToByte(float value)
{
    const float scaled = (value + 1.0f) * 0.5f * 255.0f;
    if (!(scaled > 0.0f))
        return 0;
    return scaled >= 255.0f ? 255 : uint8_t(scaled + 0.5f);
}

namespace
{
bool IsNumericFormat(int format)
{
    return format == kChannelFormatFloat || format == kChannelFormatFloat16 || format == kChannelFormatByte;
}

float ReadComponent(const uint8_t* source, int format, int index)
{
    switch (format)
    {
    case kChannelFormatFloat16:
    {
        uint16_t half;
        std::memcpy(&half, source + 2 * index, 2);
        return HalfToFloat(half);
    }
    case kChannelFormatByte:
        return ByteToFloat(source[index]);
    default:
    {
        float value;
        std::memcpy(&value, source + 4 * index, 4);
        return value;
    }
    }
}

void WriteComponent(uint8_t* destination, int format, int index, float value)
{
    switch (format)
    {
    case kChannelFormatFloat16:
    {
        const uint16_t half = FloatToHalf(value);
        std::memcpy(destination + 2 * index, &half, 2);
        break;
    }
    case kChannelFormatByte:
        destination[index] = FloatToByte(value);
        break;
    default:
        std::memcpy(destination + 4 * index, &value, 4);
        break;
    }
}

template<size_t Bytes>
void CopyFixed(const ChannelCopySpan& span, uint32_t count)
{
    const uint8_t* source = span.source;
    uint8_t* destination = span.destination;
    for (uint32_t i = 0; i < count; ++i, source += span.sourceStride, destination += span.destinationStride)
        std::memcpy(destination, source, Bytes);
}

void CopySameFormat(const ChannelCopySpan& span, uint32_t count)
{
    const size_t bytes = size_t(std::min(span.sourceDimension, span.destinationDimension)) *
                         size_t(VertexChannelFormatSize(span.sourceFormat));
    switch (bytes)
    {
    case 4: CopyFixed<4>(span, count); return;
    case 8: CopyFixed<8>(span, count); return;
    case 12: CopyFixed<12>(span, count); return;
    default: break;
    }
    const uint8_t* source = span.source;
    uint8_t* destination = span.destination;
    for (uint32_t i = 0; i < count; ++i, source += span.sourceStride, destination += span.destinationStride)
        std::memcpy(destination, source, bytes);
}
} // namespace

bool CopyChannelConverting(const ChannelCopySpan& span, uint32_t count)
{
    if (span.sourceFormat == span.destinationFormat)
    {
        CopySameFormat(span, count);
        return true;
    }
    if (!IsNumericFormat(span.sourceFormat) || !IsNumericFormat(span.destinationFormat))
        return false;
    const int common = std::min(span.sourceDimension, span.destinationDimension);
    const uint8_t* source = span.source;
    uint8_t* destination = span.destination;
    for (uint32_t i = 0; i < count; ++i, source += span.sourceStride, destination += span.destinationStride)
    {
        for (int c = 0; c < common; ++c)
            WriteComponent(destination, span.destinationFormat, c, ReadComponent(source, span.sourceFormat, c));
        for (int c = common; c < span.destinationDimension; ++c)
            WriteComponent(destination, span.destinationFormat, c, 0.0f);
    }
    return true;
}
