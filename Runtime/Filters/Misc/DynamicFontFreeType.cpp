/*
 * Finds the FreeType face that has a requested character and renders its glyph to 8-bit grey
 * pixels. One process-wide object holds the library, the system font registry and a scratch
 * bitmap, so InitializeDynamicFonts has to run before a face can be opened. RenderGlyph searches
 * through FindFaceForCharacter, GetFaceWithCharacter and GetFaceForFontRef, which fill the face
 * caches as they go. It then sets transform and size on the chosen face and hands back a pointer
 * into FreeType's memory. LoadFontData enters a font's embedded face into the same cache, where
 * that search can find it.
 */
#include "Runtime/Filters/Misc/DynamicFontFreeType.h"

#include <cmath>
#include <memory>

#include FT_BITMAP_H

#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/SystemFonts.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Utilities/Log.h"

namespace
{
struct DynamicFontGlobals
{
    // Also at exit when the class clean-up did not run.
    ~DynamicFontGlobals()
    {
        // The bitmap's memory comes from the library, so it has to be released before
        // FT_Done_FreeType destroys the library.
        if (conversionBitmapCreated)
            FT_Bitmap_Done(library, &conversionBitmap);
        if (ready)
            FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    // Set as the last step of InitializeDynamicFonts; until then, and after a failed FreeType
    // start, GetFreeTypeLibrary returns null.
    bool ready = false;
    SystemFontRegistry registry;
    // Scratch target of GreyBitmap, reused from glyph to glyph, so its pixels last only until the
    // next conversion.
    FT_Bitmap conversionBitmap;
    bool conversionBitmapCreated = false;
};
std::unique_ptr<DynamicFontGlobals> gFonts;
int gFontFrameCounter = 0;

const char* const kBuiltinFontName = "Arial.ttf";

FT_Fixed ToFixed(float value)
{
    // FreeType takes 16.16 fixed point: 1.25 becomes 81920 and 0.25 becomes 16384.
    return FT_Fixed(value * 65536.0f);
}

FT_Int32 LoadFlagsForMode(int mode)
{
    switch (mode)
    {
    case 0: return FT_LOAD_NO_HINTING;
    case 1: return FT_LOAD_DEFAULT;
    // Must stay paired with RenderGlyph, which renders mode 2 with FT_RENDER_MODE_MONO.
    case 2: return FT_LOAD_TARGET_MONO;
    case 3: return FT_LOAD_NO_HINTING;
    default:
        LogErrorString("Unknown font rendering mode.");
        return FT_LOAD_NO_HINTING;
    }
}

// The glyph's bitmap as 8-bit grey with 256 levels: FreeType's own when it already is, else the
// conversion bitmap.
const FT_Bitmap* GreyBitmap(FT_GlyphSlot slot)
{
    if (slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && slot->bitmap.num_grays == 256)
        return &slot->bitmap;
    FT_Bitmap* target = &slot->bitmap;
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
    {
        if (!gFonts->conversionBitmapCreated)
        {
            FT_Bitmap_Init(&gFonts->conversionBitmap);
            gFonts->conversionBitmapCreated = true;
        }
        // Converts to one byte per pixel with rows padded to a multiple of 4 bytes: a glyph 10
        // pixels wide gets a pitch of 12, so readers must step by pitch, not by width.
        if (FT_Bitmap_Convert(gFonts->library, &slot->bitmap, &gFonts->conversionBitmap, 4) != 0)
            return nullptr;
        target = &gFonts->conversionBitmap;
    }
    if (target->num_grays != 256 && target->num_grays > 1)
    {
        // Stretches the levels to 0..255 in place. A monochrome glyph converts to 2 levels, so the
        // scale is 255 and pixel value 1 becomes 255; with 17 levels the scale is 15.9375 and
        // level 8 becomes 127.
        float scale = 255.0f / float(target->num_grays - 1);
        size_t bytes = size_t(target->rows) * size_t(std::abs(target->pitch));
        for (size_t i = 0; i < bytes; ++i)
            target->buffer[i] = uint8_t(int(scale * float(target->buffer[i])));
        target->num_grays = 256;
    }
    return target;
}

std::string RemoveFirst(const std::string& text, const char* word, bool& removed)
{
    size_t at = text.find(word);
    removed = at != std::string::npos;
    if (!removed)
        return text;
    return text.substr(0, at) + text.substr(at + std::char_traits<char>::length(word));
}
}

void FontFaceCache::Clear()
{
    if (GetFreeTypeLibrary() != nullptr)
        for (auto& entry : m_Faces)
            if (entry.second != nullptr)
                FT_Done_Face(entry.second);
    m_Faces.clear();
}

bool FontFaceCache::Find(const FontRef& ref, FT_Face& face) const
{
    auto found = m_Faces.find(ref);
    if (found == m_Faces.end())
        return false;
    face = found->second;
    return true;
}

void FontFaceCache::Store(const FontRef& ref, FT_Face face)
{
    // A new ref starts as a null entry. The cache owns what it stores, so a replaced face is
    // closed here, but storing the same face again must not close it.
    FT_Face& slot = m_Faces[ref];
    if (slot != nullptr && slot != face && GetFreeTypeLibrary() != nullptr)
        FT_Done_Face(slot);
    slot = face;
}

void InitializeDynamicFonts()
{
    // Faces opened under the library stay valid: a second set-up keeps it.
    if (gFonts)
        return;
    InitializeFontPaths();
    gFonts.reset(new DynamicFontGlobals);
    if (FT_Init_FreeType(&gFonts->library) != 0)
    {
        gFonts->library = nullptr;
        LogErrorString("Could not initialize FreeType");
    }
    // The registry is filled even when FreeType failed to start; the faces it lists can then not
    // be opened.
    BuildSystemFontRegistry(gFonts->registry);
    gFonts->ready = gFonts->library != nullptr;
}

void CleanupDynamicFonts()
{
    gFonts.reset();
    CleanupFontPaths();
}

FT_Library GetFreeTypeLibrary()
{
    return gFonts && gFonts->ready ? gFonts->library : nullptr;
}

const SystemFontRegistry& GetSystemFontRegistry()
{
    static const SystemFontRegistry kEmpty;
    return gFonts ? gFonts->registry : kEmpty;
}

void RebuildSystemFontRegistry()
{
    if (!gFonts)
        return;
    // Only the registry changes: faces already in a cache stay open under their refs.
    gFonts->registry.clear();
    BuildSystemFontRegistry(gFonts->registry);
}

int GetFontFrameCounter()
{
    return gFontFrameCounter;
}

void IncrementFontFrameCounter()
{
    ++gFontFrameCounter;
}

FT_Face GetFaceForFontRef(FontFaceCache& cache, const std::vector<PPtr<Font>>& fallbacks, const FontRef& ref)
{
    FT_Face face = nullptr;
    // A remembered failure also ends the search here: its null face is returned without asking the
    // fallback fonts.
    if (cache.Find(ref, face))
        return face;
    // A face borrowed from a fallback font is not stored in this cache. Both caches would
    // otherwise close it.
    for (const PPtr<Font>& fallback : fallbacks)
        if (Font* font = fallback.Resolve())
            if (font->GetFaceCache().Find(ref, face) && face != nullptr)
                return face;
    FT_Library library = GetFreeTypeLibrary();
    if (library == nullptr)
        return nullptr;
    const SystemFontRegistry& registry = gFonts->registry;
    auto found = registry.find(ref);
    if (found == registry.end() || found->second.path.empty())
        return nullptr;
    face = nullptr;
    if (FT_New_Face(library, found->second.path.c_str(), found->second.faceIndex, &face) != 0)
        face = nullptr;
    cache.Store(ref, face);
    return face;
}

FT_Face GetFaceWithCharacter(FontFaceCache& cache, const std::vector<PPtr<Font>>& fallbacks, const FontRef& ref,
                             uint32_t character)
{
    FT_Face face = GetFaceForFontRef(cache, fallbacks, ref);
    if (face != nullptr && FT_Get_Char_Index(face, character) != 0)
        return face;
    // Recurses at most once, because the second ref has the normal style. RenderGlyph then
    // imitates the missing bold or italic with its transform.
    if (ref.style != kFontStyleNormal)
        return GetFaceWithCharacter(cache, fallbacks, FontRef{ref.family, kFontStyleNormal}, character);
    return nullptr;
}

// A font names a few families to try; a file's longer list is looked at no further, so that each
// character's search stays short however many names a damaged file holds.
constexpr size_t kMaximumFontNames = 16;

FT_Face FindFaceForCharacter(FontFaceCache& cache, const std::vector<EngineString>& names,
                             const std::vector<PPtr<Font>>& fallbacks, int style, uint32_t character)
{
    for (size_t index = 0; index < names.size() && index < kMaximumFontNames; ++index)
    {
        const EngineString& name = names[index];
        FontRef ref{std::string(name.c_str(), name.size()), style};
        if (FT_Face face = GetFaceWithCharacter(cache, fallbacks, ref, character))
            return face;
        bool removed = false;
        // "Arial Bold Italic" with style 0 is first tried as it stands, then becomes "Arial" with
        // the bold and italic bits set, which is how a styled face is keyed.
        ref.family = RemoveFirst(ref.family, " Bold", removed);
        if (removed)
            ref.style |= kFontStyleBold;
        ref.family = RemoveFirst(ref.family, " Italic", removed);
        if (removed)
            ref.style |= kFontStyleItalic;
        if (FT_Face face = GetFaceWithCharacter(cache, fallbacks, ref, character))
            return face;
    }
    for (const std::string& name : GetFallbackFontNames())
        if (FT_Face face = GetFaceWithCharacter(cache, fallbacks, FontRef{name, style}, character))
            return face;
    return nullptr;
}

bool RenderGlyph(Font& font, uint32_t character, int size, int style, RenderedGlyph& glyph)
{
    glyph = RenderedGlyph();
    if (GetFreeTypeLibrary() == nullptr)
        return false;
    if (size == 0)
        size = font.m_FontSize;
    FT_Face face = FindFaceForCharacter(font.GetFaceCache(), font.m_FontNames, font.m_FallbackFonts, style, character);
    if (face == nullptr)
    {
        DefaultResources* resources = GetDefaultResources();
        Font* builtin = resources != nullptr ? static_cast<Font*>(resources->Find(ClassID_Font, kBuiltinFontName)) : nullptr;
        // The built-in font lends its cache and fallback fonts, while the names tried remain those
        // of the requesting font. A face opened on this path belongs to the built-in font's cache.
        if (builtin != nullptr && builtin != &font)
            face = FindFaceForCharacter(builtin->GetFaceCache(), font.m_FontNames, builtin->m_FallbackFonts, style,
                                        character);
    }
    if (face == nullptr)
        return false;

    int faceStyle = StyleBitsFromFreeTypeFlags(face->style_flags);
    FT_Matrix matrix;
    // Imitates a style the face lacks: bold stretches the outline to 1.25 times its width, italic
    // shifts x by a quarter of y. The transform stays on the face, which other styles share, so it
    // is set again for each glyph even when it changes nothing.
    matrix.xx = ToFixed(((style & kFontStyleBold) && !(faceStyle & kFontStyleBold)) ? 1.25f : 1.0f);
    matrix.xy = ToFixed(((style & kFontStyleItalic) && !(faceStyle & kFontStyleItalic)) ? 0.25f : 0.0f);
    matrix.yx = 0;
    matrix.yy = ToFixed(1.0f);
    FT_Set_Transform(face, &matrix, nullptr);
    // Setting a size recomputes the face's scaled metrics: skip it when the face has that size
    // already (the size set last is kept in the face's generic slot).
    void* sizeTag = reinterpret_cast<void*>(intptr_t(size));
    if (face->generic.data != sizeTag)
    {
        // The size is in 1/64 points, and at 72 dpi a point is a pixel: size 20 passes 1280 and
        // gives 20 pixels per em.
        if (FT_Set_Char_Size(face, 0, FT_F26Dot6(size) * 64, 72, 72) != 0)
            return false;
        face->generic.data = sizeTag;
    }

    FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0)
        return false;
    FT_Int32 loadFlags = LoadFlagsForMode(font.m_FontRenderingMode);
    if (FT_Load_Glyph(face, index, loadFlags) != 0)
        return false;
    FT_GlyphSlot slot = face->glyph;
    // A bitmap embedded in the font arrives already rendered; only other formats still need
    // rendering.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
        FT_Render_Glyph(slot, font.m_FontRenderingMode == 2 ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap* bitmap = GreyBitmap(slot);
    if (bitmap == nullptr)
        return false;

    glyph.width = int(bitmap->width);
    glyph.rows = int(bitmap->rows);
    glyph.pitch = bitmap->pitch;
    // The top edge is measured from the font's ascent and the height runs downwards as a negative
    // number. With bitmap_top 12, ascent 15 and 12 rows, y is -3 and the glyph ends at -15.
    glyph.vert = Rectf(float(slot->bitmap_left), float(slot->bitmap_top) - font.m_Ascent, float(glyph.width),
                       -float(glyph.rows));
    // The advance is in 1/64 pixels and is rounded to whole pixels: 680 is 10.625 and becomes 11.
    glyph.advance = std::floor(float(slot->advance.x) / 64.0f + 0.5f);
    glyph.pixels = glyph.width * glyph.rows != 0 ? bitmap->buffer : nullptr;
    return true;
}

void LoadFontData(Font& font)
{
    FT_Library library = GetFreeTypeLibrary();
    if (font.m_FontData.empty() || library == nullptr)
        return;
    // FreeType reads these bytes in place for as long as the face is open, so m_FontData must not
    // change or go away before the face is closed.
    const FT_Byte* bytes = reinterpret_cast<const FT_Byte*>(font.m_FontData.data());
    FT_Long size = FT_Long(font.m_FontData.size());
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes, size, 0, &face) != 0)
    {
        LogErrorString("Failed to load font from memory");
        return;
    }
    std::string family = face->family_name != nullptr ? face->family_name : "Unreadeable font name.";
    // Putting the embedded family in front makes the search try it before the other names.
    if (font.m_FontNames.empty() || font.m_FontNames.front().c_str() != family)
        font.m_FontNames.insert(font.m_FontNames.begin(), EngineString(family.c_str()));
    int style = StyleBitsFromFreeTypeFlags(face->style_flags);
    FontFaceCache& cache = font.GetFaceCache();
    cache.Store(FontRef{family, style}, face);
    if (style != kFontStyleNormal)
    {
        // A file holding, say, only a bold face is also entered as the regular one, so that a
        // request without style bits finds it too. It is opened a second time because the cache
        // closes its entries one by one.
        FT_Face regular = nullptr;
        if (FT_New_Memory_Face(library, bytes, size, 0, &regular) == 0)
            cache.Store(FontRef{family, kFontStyleNormal}, regular);
    }
}
