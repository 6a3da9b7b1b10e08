#include "Classes/Plugins/FreeTypeFont.h"

#include <algorithm>

#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

// Row r from the top, by the bitmap's pitch (negative for a bottom-up bitmap).
const uint8_t* BitmapRow(const FT_Bitmap& bitmap, int r)
{
    ptrdiff_t pitch = bitmap.pitch;
    ptrdiff_t top = pitch >= 0 ? r : static_cast<ptrdiff_t>(bitmap.rows) - 1 - r;
    return bitmap.buffer + top * (pitch >= 0 ? pitch : -pitch);
}
} // namespace

FreeTypeGlyphRenderer::~FreeTypeGlyphRenderer()
{
    if (m_Face != nullptr)
        FT_Done_Face(m_Face);
    if (m_Library != nullptr)
        FT_Done_FreeType(m_Library);
}

int FreeTypeGlyphRenderer::InitFreeType()
{
    if (m_Library != nullptr)
        return m_LastError = 0;
    return m_LastError = FT_Init_FreeType(&m_Library);
}

int FreeTypeGlyphRenderer::InitFontFace(const char* name)
{
    std::string file = name != nullptr ? name : "";
    if (m_Library == nullptr || !IsPlainFileName(file))
    {
        if (m_Library != nullptr)
            LogErrorString("A font name must be a plain file name: " + file.substr(0, 200));
        return m_LastError = FT_Err_Invalid_Argument;
    }
    FT_Face face = nullptr;
    int error = FT_New_Face(m_Library, JoinPath(m_FontFolder, file).c_str(), 0, &face);
    if (error == FT_Err_Cannot_Open_Resource)
        error = FT_Err_Invalid_Argument;
    if (error != 0)
        return m_LastError = error;
    if (m_Face != nullptr)
        FT_Done_Face(m_Face);
    m_Face = face;
    return m_LastError = 0;
}

int FreeTypeGlyphRenderer::SetFontSize(int width, int height)
{
    if (m_Face == nullptr)
        return m_LastError = FT_Err_Invalid_Face_Handle;
    return m_LastError = FT_Set_Pixel_Sizes(m_Face, static_cast<FT_UInt>(width), static_cast<FT_UInt>(height));
}

int FreeTypeGlyphRenderer::RenderGraph(int code, int stride, uint8_t* buffer, int bufferLength, WordInfo* info)
{
    if (m_Face == nullptr || info == nullptr)
        return m_LastError = FT_Err_Invalid_Face_Handle;
    FT_UInt index = FT_Get_Char_Index(m_Face, static_cast<FT_ULong>(code));
    m_LastError = FT_Load_Glyph(m_Face, index, FT_LOAD_DEFAULT);
    if (m_LastError == 0)
        m_LastError = FT_Render_Glyph(m_Face->glyph, FT_RENDER_MODE_NORMAL);
    if (m_LastError != 0)
        return m_LastError;
    const FT_GlyphSlot glyph = m_Face->glyph;
    const FT_Bitmap& bitmap = glyph->bitmap;
    int width = static_cast<int>(bitmap.width);
    int rows = static_cast<int>(bitmap.rows);
    if (width > 0 && rows > 0)
    {
        ERROR_RETURN_IF(buffer == nullptr || stride < 1 || bufferLength < 0, "RenderGraph: no glyph buffer",
                        m_LastError = FT_Err_Invalid_Argument);
        // Each column takes rows + 1 bytes from its line start.
        int keptRows = std::min(rows, stride - 1);
        int keptColumns = keptRows > 0 && bufferLength >= keptRows + 1 ? std::min(width, (bufferLength - keptRows - 1) / stride + 1) : 0;
        if (keptColumns == 0)
            keptRows = 0;
        if (keptRows < rows || keptColumns < width)
            LogWarningString("RenderGraph: a " + std::to_string(width) + "x" + std::to_string(rows) + " glyph is cut to " +
                             std::to_string(keptColumns) + "x" + std::to_string(keptRows));
        width = keptColumns;
        rows = keptRows;
    }
    info->width = width;
    info->rows = rows;
    info->left = static_cast<float>(glyph->bitmap_left);
    info->top = static_cast<float>(glyph->bitmap_top);
    info->advance = static_cast<int32_t>(glyph->advance.x >> 6);
    for (int c = 0; c < width; ++c)
    {
        uint8_t* line = buffer + static_cast<size_t>(c) * stride;
        for (int r = 0; r < rows; ++r)
        {
            uint8_t value = BitmapRow(bitmap, r)[c];
            line[r] = value;
            line[r + 1] = value;
        }
    }
    return 0;
}

FreeTypeGlyphRenderer& GetFreeTypeGlyphRenderer()
{
    static FreeTypeGlyphRenderer renderer(BundleFolderPath());
    return renderer;
}

extern "C" {
int InitFreeType()
{
    return GetFreeTypeGlyphRenderer().InitFreeType();
}
int InitFontFace(const char* name)
{
    return GetFreeTypeGlyphRenderer().InitFontFace(name);
}
int SetFontSize(int width, int height)
{
    return GetFreeTypeGlyphRenderer().SetFontSize(width, height);
}
int RenderGraph(int code, int stride, uint8_t* buffer, int bufferLength, WordInfo* info)
{
    return GetFreeTypeGlyphRenderer().RenderGraph(code, stride, buffer, bufferLength, info);
}
}
