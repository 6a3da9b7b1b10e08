#pragma once
// Glyphs for the game's own text drawing, rendered through FreeType: the functions the scripts'
// FreeTypeFont class imports, over one process-wide renderer whose fonts are plain file names in
// the application bundle.

#include <cstdint>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

// The scripts' glyph record.
struct WordInfo
{
    int32_t width;
    int32_t rows;
    int32_t unused0;
    int32_t unused1;
    float left;
    float top;
    int32_t advance;
};

class FreeTypeGlyphRenderer
{
public:
    explicit FreeTypeGlyphRenderer(std::string fontFolder) : m_FontFolder(std::move(fontFolder)) {}
    ~FreeTypeGlyphRenderer();
    FreeTypeGlyphRenderer(const FreeTypeGlyphRenderer&) = delete;
    FreeTypeGlyphRenderer& operator=(const FreeTypeGlyphRenderer&) = delete;

    int InitFreeType();
    // Face 0 of the font folder's file of that name; the previous face is closed. A name that is
    // not a plain file name, or a file the folder lacks, gives FreeType's invalid-argument error.
    int InitFontFace(const char* name);
    int SetFontSize(int width, int height);
    // The glyph's column c goes to buffer + c * stride: its rows top to bottom, then the bottom
    // pixel once more. A glyph larger than the layout allows is cut to the columns and rows that fit
    // (stride - 1 rows, and the columns the buffer length holds), and info reports the cut size.
    // Returns 0, or FreeType's error of a failed load or render (buffer and info then unchanged).
    int RenderGraph(int code, int stride, uint8_t* buffer, int bufferLength, WordInfo* info);
    int GetLastError() const { return m_LastError; }

private:
    std::string m_FontFolder;
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
    int m_LastError = 0;
};

FreeTypeGlyphRenderer& GetFreeTypeGlyphRenderer();

extern "C" {
int InitFreeType();
int InitFontFace(const char* name);
int SetFontSize(int width, int height);
int RenderGraph(int code, int stride, uint8_t* buffer, int bufferLength, WordInfo* info);
}
