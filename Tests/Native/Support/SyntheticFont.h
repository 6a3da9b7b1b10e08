#pragma once
// A static font with a synthetic character table for text layout tests, fuzzing and benchmarks:
// every printable ASCII character and the space are 4 units wide and 8 high on a line spacing of
// 10, so positions are easy to reason about. The caller owns the font (DeleteObject).

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Misc/Font.h"

inline Font& MakeSyntheticFont(float advance = 4.0f)
{
    Font* font = static_cast<Font*>(ProduceObjectHelper<Font>(kMemFont, CreationModeDefault));
    RegisterObjectWithNewInstanceID(font);
    font->ResetToDefaults();
    font->m_FontSize = 10;
    font->m_LineSpacing = 10.0f;
    font->m_Ascent = 8.0f;
    font->m_Kerning = 1.0f;
    for (uint32_t c = 32; c < 127; ++c)
    {
        CharacterInfo entry;
        entry.index = c;
        entry.width = advance;
        entry.vert = c == ' ' ? Rectf() : Rectf(0.0f, 0.0f, advance, -8.0f);
        entry.uv = Rectf(float(c) / 128.0f, 0.0f, 1.0f / 128.0f, 1.0f);
        font->m_CharacterRects.push_back(entry);
    }
    font->RebuildCharacterTables();
    return *font;
}
