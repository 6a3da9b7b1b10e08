#pragma once
// Colours: ColorRGBAf (four floats, serialized as "ColorRGBA" with "r", "g", "b", "a") and
// ColorRGBA32 (four bytes r, g, b, a in memory order, serialized as "ColorRGBA" holding one "rgba"
// UInt32 of the bytes as stored).

#include <cstdint>
#include <cstring>

#include "Runtime/Math/MathSerializeTraits.h"

struct ColorRGBAf
{
    float r, g, b, a;

    ColorRGBAf() : r(0.0f), g(0.0f), b(0.0f), a(0.0f) {}
    ColorRGBAf(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    float* GetPtr() { return &r; }
    const float* GetPtr() const { return &r; }
    bool operator==(const ColorRGBAf& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const ColorRGBAf& c) const { return !(*this == c); }

    static const char* GetTypeString() { return "ColorRGBA"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(r, "r");
        transfer.Transfer(g, "g");
        transfer.Transfer(b, "b");
        transfer.Transfer(a, "a");
    }
};

TARNU_MATH_SERIALIZE_TRAITS(ColorRGBAf)

inline ColorRGBAf operator+(const ColorRGBAf& x, const ColorRGBAf& y) { return ColorRGBAf(x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a); }
inline ColorRGBAf operator*(const ColorRGBAf& c, float s) { return ColorRGBAf(c.r * s, c.g * s, c.b * s, c.a * s); }

// Word-aligned: its transfer reads and writes the four bytes as one 32-bit word in place.
struct alignas(4) ColorRGBA32
{
    uint8_t r, g, b, a;

    ColorRGBA32() : r(0), g(0), b(0), a(0) {}
    ColorRGBA32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each float channel clamped to 0..1, scaled by 255 and rounded.
    explicit ColorRGBA32(const ColorRGBAf& c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    // The four bytes as one 32-bit word in memory order (r in the lowest byte on little endian).
    uint32_t GetUInt32() const { uint32_t word; std::memcpy(&word, &r, 4); return word; }
    void SetUInt32(uint32_t word) { std::memcpy(&r, &word, 4); }
    ColorRGBAf ToFloat() const { return ColorRGBAf(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }

    bool operator==(const ColorRGBA32& c) const { return GetUInt32() == c.GetUInt32(); }
    bool operator!=(const ColorRGBA32& c) const { return !(*this == c); }

    static const char* GetTypeString() { return "ColorRGBA"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        // The four bytes in place as one word (the transfers copy basic values with memcpy), so
        // the field's node addresses the colour itself.
        transfer.TransferWithTypeString(*reinterpret_cast<uint32_t*>(&r), "rgba", "UInt32");
    }

private:
    static uint8_t ToByte(float f) { return static_cast<uint8_t>((f <= 0.0f ? 0.0f : (f >= 1.0f ? 1.0f : f)) * 255.0f + 0.5f); }
};

TARNU_MATH_SERIALIZE_TRAITS(ColorRGBA32)

typedef ColorRGBA32 Color32;
