#pragma once
// The FreeType side of dynamic fonts: the process-wide library, the system font registry, the
// font frame counter, every font's face cache, the face search for a character and the rendering
// of one glyph.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Misc/FontRef.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Utilities/EngineString.h"

class Font;

// The open faces of one font by (family, style). A null entry records a system file that failed
// to open, so it is not opened again. Closing needs the library; once the library is gone its
// faces are gone with it.
class FontFaceCache
{
public:
    FontFaceCache() = default;
    ~FontFaceCache() { Clear(); }
    FontFaceCache(const FontFaceCache&) = delete;
    FontFaceCache& operator=(const FontFaceCache&) = delete;

    // Closes every face.
    void Clear();
    // The entry of the ref: found (the face may be null) or not.
    bool Find(const FontRef& ref, FT_Face& face) const;
    void Store(const FontRef& ref, FT_Face face);
    size_t Size() const { return m_Faces.size(); }

private:
    std::map<FontRef, FT_Face> m_Faces;
};

// The class set-up of Font: font paths, registry, FreeType ("Could not initialize FreeType").
void InitializeDynamicFonts();
void CleanupDynamicFonts();
// Null when FreeType is not initialised.
FT_Library GetFreeTypeLibrary();
const SystemFontRegistry& GetSystemFontRegistry();
// Replaces the registry by one built from the current font folders.
void RebuildSystemFontRegistry();

// Advanced once per frame; character entries remember the value they were last used in.
int GetFontFrameCounter();
void IncrementFontFrameCounter();

// The face of the ref from the cache, the fallback fonts' caches, then the system registry (a face
// opened from the registry is stored in the cache).
FT_Face GetFaceForFontRef(FontFaceCache& cache, const std::vector<PPtr<Font>>& fallbacks, const FontRef& ref);
// That face when it has a glyph for the character; else, for a styled ref, the regular face.
FT_Face GetFaceWithCharacter(FontFaceCache& cache, const std::vector<PPtr<Font>>& fallbacks, const FontRef& ref,
                             uint32_t character);
// The names in order (each also as its family with " Bold" and " Italic" turned into style
// bits), then the global fallback families.
FT_Face FindFaceForCharacter(FontFaceCache& cache, const std::vector<EngineString>& names,
                             const std::vector<PPtr<Font>>& fallbacks, int style, uint32_t character);

struct RenderedGlyph
{
    const uint8_t* pixels = nullptr; // valid until the next render; null for an empty bitmap
    int width = 0;
    int rows = 0;
    int pitch = 0;
    Rectf vert;
    float advance = 0.0f;
};
// Renders the character at the size (0: the font's own) and style bits; false when no face has
// it or FreeType refuses.
bool RenderGlyph(Font& font, uint32_t character, int size, int style, RenderedGlyph& glyph);

// Opens the face embedded in the font's m_FontData and enters it into its face cache.
void LoadFontData(Font& font);
