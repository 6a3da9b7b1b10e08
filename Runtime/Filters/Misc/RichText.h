#pragma once
// Rich-text markup: <b>, <i>, <color=...>, <size=...>, <material=...> and the self-closing
// <quad ...>. ParseFormatChanges turns a UTF-16 text into one FormatChange per tag, or none at
// all when the tags do not balance; consumers skip each record's characters and apply it to a
// FormatStack.

#include <cstdint>
#include <vector>

#include "Runtime/Math/Color.h"

enum FormatChangeFlags
{
    kFormatBold = 1,
    kFormatItalic = 2,
    kFormatColor = 4,
    kFormatSize = 8,
    kFormatMaterial = 16,
    kFormatQuad = 32,
    kFormatClosing = 0x8000
};

struct FormatChange
{
    int start = 0;  // index of the tag's '<'
    int length = 0; // characters the tag occupies; 0 for the closing half of a quad
    ColorRGBA32 color{255, 255, 255, 255};
    int size = 0;
    int material = 0;
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f; // texture rectangle of a quad
    int flags = 0;
};

struct TextFormat
{
    int style = 0; // bit 0 bold, bit 1 italic
    ColorRGBA32 color{255, 255, 255, 255};
    int size = 0;  // 0: the font's own size
    int material = 0;
};

class FormatStack
{
public:
    FormatStack(int style, int size);
    // A closing record pops; an opening one pushes a copy of the top with its changes applied.
    void Apply(const FormatChange& change);
    const TextFormat& Top() const { return m_Formats.back(); }

private:
    std::vector<TextFormat> m_Formats;
};

// Fills changes (emptied first) with the records of the text's tags; empty when they do not
// balance.
void ParseFormatChanges(const uint16_t* text, int length, std::vector<FormatChange>& changes);
