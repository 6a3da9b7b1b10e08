#pragma once
// The font asset: its serialized layout, the run-time lookup tables through which character
// queries find a character's rectangles (a direct table of 256 records for index < 256 at size 0
// and style 0, a sorted table for every other record) and, for a dynamic font, the texture into
// which glyphs are rendered on demand with FreeType, packed, repacked and grown when full
// (DynamicFontTexture.cpp).

#include <bitset>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Misc/CharacterInfo.h"
#include "Runtime/Filters/Misc/DynamicFontFreeType.h"
#include "Runtime/Filters/Misc/GlyphPacker.h"
#include "Runtime/Filters/Misc/SortedCharacterTable.h"
#include "Runtime/Utilities/EngineString.h"

const int kDirectCharacterCount = 256;
const int kDynamicFontConvertCase = -2;
// The largest dynamic font texture, whatever the device allows.
const int kMaxDynamicFontTextureSize = 4096;

struct FormatChange;
class Font;
// Told once a dynamic font's texture was rebuilt (the scripting layer calls the managed font's
// rebuild notification).
typedef void (*FontTextureRebuiltCallback)(Font& font);
void SetFontTextureRebuiltCallback(FontTextureRebuiltCallback callback);

class Font : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_Font;
    typedef std::map<std::pair<uint16_t, uint16_t>, float> KerningValues;

    Font(MemoryLabel label, ObjectCreationMode mode);
    ~Font() override;
    // The class set-up: FreeType and the system fonts.
    static void InitializeClass();
    static void CleanupClass();

    int QueryClassID() const override { return kClassID; }
    // Rebuilds the lookup; a dynamic font also opens its embedded face and resets its texture.
    void PostLoadAwake(int mode) override;
    // Converts legacy data (a negative m_PixelScale).
    void CheckConsistency() override;
    void ResetToDefaults() override;
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    bool IsDynamic() const { return m_ConvertCase == kDynamicFontConvertCase; }

    // ---- Character queries (size m_FontSize counts as 0; a static font logs a size or style
    // override and treats both as 0) ----
    // Applies m_ConvertCase (characters below 128 only) and subtracts m_AsciiStartOffset.
    int CharacterToIndex(int character) const;
    // Zero rectangles and not flipped for a missing character (the render info query,
    // GetCharacterRenderInfo).
    void GetCharacterRects(int character, int size, unsigned style, Rectf& vert, Rectf& uv, bool& flipped);
    // Marks a present entry used in the current font frame.
    bool HasCharacterInTexture(int character, int size, unsigned style);
    // A dynamic font can render every character from 32 on; a static one has its table (the
    // character info test, HasCharacterInfo).
    bool HasCharacter(int character, int size = 0, unsigned style = 0);
    // m_Kerning times the entry's width (GetCharacterWidth); 0 for a missing character.
    float GetCharacterAdvance(int character, int size, unsigned style);
    float GetLineSpacing(int size) const;
    // The kerning of a pair of UTF-16 characters; 0 when none is stored.
    float GetKerning(uint16_t first, uint16_t second) const;
    // Appends a rendered glyph to m_CharacterRects and enters it into the lookup.
    void AddCharacterInfoEntry(const Rectf& uv, const Rectf& vert, float advance, int character, bool flipped,
                               int size, unsigned style);
    // A dynamic font's names; an equal list changes nothing, a new one rebuilds the texture.
    void SetFontNames(const std::vector<EngineString>& names);

    // ---- Dynamic texture ----
    // Renders every character the font lacks at its size and style (UTF-16 units; the rich-text
    // records give the size and style of stretches and the characters to skip). A full texture is
    // repacked with what the current frame uses, then grown up to the device's limit. False when
    // the characters do not fit. The internal call's RequestCharacters.
    bool RequestCharactersInTexture(const uint16_t* characters, int length, int size, unsigned style,
                                    const std::vector<FormatChange>& formatChanges);
    // Empties the character table and clears (resizing when needed) the texture; false when the
    // size exceeds the limit or there is no texture.
    bool ResetCachedTexture();
    bool AddCharacterToTexture(int character, int size, unsigned style);
    // Doubles one side of the texture (the width while it is the smaller).
    void GrowTexture(int maxSize);
    FontFaceCache& GetFaceCache() { return m_FaceCache; }
    GlyphPacker& GetPacker() { return m_Packer; }

    // Refills both tables from m_CharacterRects; an entry with the empty index first receives its
    // position in the list as its index (the lookup rebuild, RebuildCharacterLookup).
    void RebuildCharacterTables();
    // Index < 256 at size 0 and style 0 overwrites its direct slot; any other record goes to the
    // sorted table unless its key is already there.
    void StoreCharacterInfo(const CharacterInfo& record);
    // The stored record of the key (direct slot or sorted table), or null.
    CharacterInfo* FindCharacterInfo(uint32_t index, int32_t size, uint32_t style);
    // Empties the corner set, inserts (0, 0) and puts the scan cursor on it.
    void ResetTexturePacking() { m_Packer.Reset(); }

    // Serialized fields, in stream order after "m_Name".
    int32_t m_AsciiStartOffset;
    float m_Kerning;
    float m_LineSpacing;
    int32_t m_CharacterSpacing;
    int32_t m_CharacterPadding;
    int32_t m_ConvertCase;
    PPtr<Object> m_DefaultMaterial;
    std::vector<CharacterInfo> m_CharacterRects;
    PPtr<Object> m_Texture;
    KerningValues m_KerningValues;
    float m_PixelScale;
    std::vector<char> m_FontData;
    int32_t m_FontSize; // serialized as a float
    float m_Ascent;
    uint32_t m_DefaultStyle;
    std::vector<EngineString> m_FontNames;
    std::vector<PPtr<Font>> m_FallbackFonts;
    int32_t m_FontRenderingMode;

    CharacterTable& GetDirectTable() { return m_DirectTable; }
    CharacterTable& GetSortedTable() { return m_SortedTable; }
    GlyphCornerSet& GetCorners() { return m_Packer.Corners(); }
    GlyphCornerSet::iterator GetScanCursor() const { return m_Packer.ScanCursor(); }

private:
    // Size m_FontSize becomes 0; a static font's overrides are logged and dropped.
    void NormalizeSizeAndStyle(int& size, unsigned& style) const;
    // Clears the text layouts and tells the rebuild callback (outside nested rebuilds).
    void NotifyTextureRebuilt();
    // The entry of m_CharacterRects is used in the current font frame (its lookup copy says so).
    bool IsUsedThisFrame(const CharacterInfo& entry);

    CharacterTable m_DirectTable;
    CharacterTable m_SortedTable;
    GlyphPacker m_Packer;
    FontFaceCache m_FaceCache;
    // Characters 0-255 at size 0 and style 0 that no face has, until the texture is reset: without
    // it every request would render and pack them again.
    std::bitset<kDirectCharacterCount> m_MissingCharacters;
};
