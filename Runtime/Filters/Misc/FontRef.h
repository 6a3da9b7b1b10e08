#pragma once
// FontRef: a family name with the engine's style bits (bit 0 bold, bit 1 italic), the key of the
// system font registry and of every font's face cache.

#include <map>
#include <string>
#include <tuple>

enum FontStyleBits
{
    kFontStyleNormal = 0,
    kFontStyleBold = 1,
    kFontStyleItalic = 2,
    kFontStyleBoldAndItalic = 3
};

struct FontRef
{
    std::string family;
    int style = kFontStyleNormal;

    bool operator<(const FontRef& other) const { return std::tie(family, style) < std::tie(other.family, other.style); }
    bool operator==(const FontRef& other) const { return family == other.family && style == other.style; }
};

// FreeType's style flags (bit 0 italic, bit 1 bold) as the engine's bits.
inline int StyleBitsFromFreeTypeFlags(long flags)
{
    return int(((flags & 1) << 1) | ((flags & 2) >> 1));
}

struct SystemFontLocation
{
    std::string path;
    int faceIndex = 0;
};
typedef std::map<FontRef, SystemFontLocation> SystemFontRegistry;
