#pragma once
// The font asset: its serialized layout and the run-time lookup tables through which character
// queries find a character's rectangles: a direct table of 256 records for index < 256 at size 0
// and style 0, a sorted table for every other record, and the free corners of a dynamic font's
// texture cell.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/Misc/CharacterInfo.h"
#include "Runtime/Filters/Misc/GlyphCornerSet.h"
#include "Runtime/Filters/Misc/SortedCharacterTable.h"
#include "Runtime/Utilities/EngineString.h"

const int kDirectCharacterCount = 256;
const int kDynamicFontConvertCase = -2;

class Font : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_Font;
    typedef std::map<std::pair<uint16_t, uint16_t>, float> KerningValues;

    Font(MemoryLabel label, ObjectCreationMode mode);
    ~Font() override;

    int QueryClassID() const override { return kClassID; }
    void PostLoadAwake(int mode) override;
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    bool IsDynamic() const { return m_ConvertCase == kDynamicFontConvertCase; }

    // Refills both tables from m_CharacterRects; an entry with the empty index first receives its
    // position in the list as its index.
    void RebuildCharacterTables();
    // Index < 256 at size 0 and style 0 overwrites its direct slot; any other record goes to the
    // sorted table unless its key is already there.
    void StoreCharacterInfo(const CharacterInfo& record);
    // The stored record of the key (direct slot or sorted table), or null.
    const CharacterInfo* FindCharacterInfo(uint32_t index, int32_t size, uint32_t style);
    // Empties the corner set, inserts (0, 0) and puts the scan cursor on it.
    void ResetTexturePacking();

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
    GlyphCornerSet& GetCorners() { return m_Corners; }
    GlyphCornerSet::iterator GetScanCursor() const { return m_ScanCursor; }

private:
    CharacterTable m_DirectTable;
    CharacterTable m_SortedTable;
    GlyphCornerSet m_Corners;
    GlyphCornerSet::iterator m_ScanCursor;
};
