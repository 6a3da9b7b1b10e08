#include "Runtime/Filters/Misc/Font.h"

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
const TransferMetaFlags kFontFieldFlag = 0x1;

CharacterInfo EmptyCharacter() { return CharacterInfo(); }
}

Font::Font(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_AsciiStartOffset(0), m_Kerning(1.0f), m_LineSpacing(0.1f), m_CharacterSpacing(0),
      m_CharacterPadding(0), m_ConvertCase(0), m_PixelScale(1.0f), m_FontSize(0), m_Ascent(0.0f), m_DefaultStyle(0),
      m_FontRenderingMode(0), m_DirectTable(kMemFont), m_SortedTable(kMemFont)
{
    m_DirectTable.resize_initialized(kDirectCharacterCount, EmptyCharacter());
    ResetTexturePacking();
}

Font::~Font() {}

template<class TransferFunction>
void Font::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(4);
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_AsciiStartOffset, "m_AsciiStartOffset");
    transfer.Transfer(m_Kerning, "m_Kerning");
    transfer.Transfer(m_LineSpacing, "m_LineSpacing");
    transfer.Transfer(m_CharacterSpacing, "m_CharacterSpacing");
    transfer.Transfer(m_CharacterPadding, "m_CharacterPadding");
    transfer.Transfer(m_ConvertCase, "m_ConvertCase");
    transfer.TransferWithTypeString(m_DefaultMaterial, "m_DefaultMaterial", "PPtr<Material>");

    // A dynamic font's characters belong to its texture and are not stored: an empty list is
    // written, and a stored list is read over and discarded.
    if (IsDynamic() && !TransferFunction::IsRemapping())
    {
        std::vector<CharacterInfo> notStored;
        transfer.Transfer(notStored, "m_CharacterRects");
    }
    else
        transfer.Transfer(m_CharacterRects, "m_CharacterRects");

    transfer.TransferWithTypeString(m_Texture, "m_Texture", "PPtr<Texture>", kFontFieldFlag);
    transfer.Transfer(m_KerningValues, "m_KerningValues", kFontFieldFlag);
    transfer.Transfer(m_PixelScale, "m_PixelScale", kFontFieldFlag | kAlignBytesFlag);
    transfer.Transfer(m_FontData, "m_FontData", kFontFieldFlag | kAlignBytesFlag);
    float fontSize = static_cast<float>(m_FontSize);
    transfer.Transfer(fontSize, "m_FontSize", kFontFieldFlag);
    if constexpr (TransferFunction::IsReading())
        m_FontSize = static_cast<int32_t>(fontSize);
    transfer.Transfer(m_Ascent, "m_Ascent", kFontFieldFlag);
    transfer.Transfer(m_DefaultStyle, "m_DefaultStyle", kFontFieldFlag);
    transfer.Transfer(m_FontNames, "m_FontNames", kFontFieldFlag);
    transfer.Transfer(m_FallbackFonts, "m_FallbackFonts", kFontFieldFlag | kAlignBytesFlag);
    transfer.Transfer(m_FontRenderingMode, "m_FontRenderingMode");
}

void Font::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Font::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Font::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Font::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Font"); }

template void Font::Transfer(WriteStreamTransfer&);
template void Font::Transfer(ReadStreamTransfer&);
template void Font::Transfer(ReferenceRemapTransfer&);
template void Font::Transfer(TypeTreeBuildTransfer&);

void Font::PostLoadAwake(int mode)
{
    NamedObject::PostLoadAwake(mode);
    RebuildCharacterTables();
}

void Font::RebuildCharacterTables()
{
    m_DirectTable.clear();
    m_DirectTable.resize_initialized(kDirectCharacterCount, EmptyCharacter());
    m_SortedTable.clear();
    for (size_t i = 0; i < m_CharacterRects.size(); ++i)
    {
        if (m_CharacterRects[i].index == kEmptyCharacterIndex)
            m_CharacterRects[i].index = static_cast<uint32_t>(i);
        StoreCharacterInfo(m_CharacterRects[i]);
    }
}

void Font::StoreCharacterInfo(const CharacterInfo& record)
{
    if (record.index < uint32_t(kDirectCharacterCount) && record.size == 0 && record.style == 0)
        m_DirectTable[record.index] = record;
    else
        SortedCharacterTable::InsertUnique(m_SortedTable, record);
}

const CharacterInfo* Font::FindCharacterInfo(uint32_t index, int32_t size, uint32_t style)
{
    if (index < uint32_t(kDirectCharacterCount) && size == 0 && style == 0)
        return &m_DirectTable[index];
    CharacterInfo key;
    key.index = index;
    key.size = size;
    key.style = style;
    CharacterInfo* found = SortedCharacterTable::Find(m_SortedTable, key);
    return found == m_SortedTable.end() ? nullptr : found;
}

void Font::ResetTexturePacking()
{
    m_Corners.clear();
    m_ScanCursor = GlyphCornerSet::InsertUnique(m_Corners, GlyphCorner{0, 0}).first;
}
