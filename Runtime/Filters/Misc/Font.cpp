/*
 * Stores a font's settings and characters, loads and saves them, and answers lookups of glyph
 * rectangles, advances and kerning. m_CharacterRects is the full list; the direct table and the
 * sorted table hold copies of its records for fast lookup and must be rebuilt when the list is
 * changed directly. Lookups first normalize size and style, then turn the character into an index
 * and call FindCharacterInfo. After loading, PostLoadAwake builds the tables and, for a dynamic
 * font, opens the embedded face and resets the texture, which fills again as characters are
 * requested.
 */
#include "Runtime/Filters/Misc/Font.h"

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Filters/Misc/CastToTexture2D.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const TransferMetaFlags kFontFieldFlag = 0x1;

CharacterInfo EmptyCharacter() { return CharacterInfo(); }
}

Font::Font(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_AsciiStartOffset(0), m_Kerning(1.0f), m_LineSpacing(0.1f), m_CharacterSpacing(1),
      m_CharacterPadding(0), m_ConvertCase(0), m_PixelScale(0.1f), m_FontSize(0), m_Ascent(0.0f), m_DefaultStyle(0),
      m_FontRenderingMode(0), m_DirectTable(kMemFont), m_SortedTable(kMemFont)
{
    // FindCharacterInfo indexes this table without asking its length, so it has its full size from
    // the start.
    m_DirectTable.resize_initialized(kDirectCharacterCount, EmptyCharacter());
}

Font::~Font()
{
    // The memory faces read m_FontData: close them first.
    m_FaceCache.Clear();
}

void Font::InitializeClass()
{
    InitializeDynamicFonts();
}

void Font::CleanupClass()
{
    CleanupDynamicFonts();
}

template<class TransferFunction>
void Font::Transfer(TransferFunction& transfer)
{
    // The order of the calls below is the order of the fields in the stored data.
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
        // m_CharacterRects itself is left alone, so saving a font in use does not lose the
        // characters in its texture.
        std::vector<CharacterInfo> notStored;
        transfer.Transfer(notStored, "m_CharacterRects");
    }
    else
        transfer.Transfer(m_CharacterRects, "m_CharacterRects");

    transfer.TransferWithTypeString(m_Texture, "m_Texture", "PPtr<Texture>", kFontFieldFlag);
    transfer.Transfer(m_KerningValues, "m_KerningValues", kFontFieldFlag);
    transfer.Transfer(m_PixelScale, "m_PixelScale", kFontFieldFlag | kAlignBytesFlag);
    // Open memory faces read the old bytes in place.
    if constexpr (TransferFunction::IsReading())
        m_FaceCache.Clear();
    transfer.Transfer(m_FontData, "m_FontData", kFontFieldFlag | kAlignBytesFlag);
    float fontSize = static_cast<float>(m_FontSize);
    transfer.Transfer(fontSize, "m_FontSize", kFontFieldFlag);
    if constexpr (TransferFunction::IsReading())
    {
        // The size is stored as a float; one outside the int range (or NaN) is corrupt data.
        if (fontSize >= -2147483648.0f && fontSize < 2147483648.0f)
            m_FontSize = static_cast<int32_t>(fontSize);
        else
        {
            LogErrorString("Font has an invalid font size; it is read as 0.", __LINE__, GetInstanceID());
            m_FontSize = 0;
        }
    }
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

// The template's body is visible only in this file, so the four transfer types are instantiated
// here.
template void Font::Transfer(WriteStreamTransfer&);
template void Font::Transfer(ReadStreamTransfer&);
template void Font::Transfer(ReferenceRemapTransfer&);
template void Font::Transfer(TypeTreeBuildTransfer&);

void Font::PostLoadAwake(int mode)
{
    NamedObject::PostLoadAwake(mode);
    RebuildCharacterTables();
    if (!IsDynamic())
        return;
    // Runs before LoadFontData, which puts the embedded family in front: a font with embedded data
    // and no names ends up with that family followed by Arial.
    if (m_FontNames.empty())
    {
        LogErrorString("Font does not contain font names!", __LINE__, GetInstanceID());
        m_FontNames.push_back(EngineString("Arial"));
    }
    LoadFontData(*this);
    // Comes after the names and faces are in place and drops whatever the tables held, since a
    // dynamic font's characters are rendered on request.
    ResetCachedTexture();
}

void Font::CheckConsistency()
{
    NamedObject::CheckConsistency();
    // A negative scale marks data still to be converted. The conversion makes it positive, so
    // running the check again changes nothing.
    if (m_PixelScale >= 0.0f)
        return;
    Object* object = m_Texture.Resolve();
    // The reference may resolve to an object of another class, so the class is checked before the
    // cast.
    Texture* texture = object != nullptr && ClassRegistry::IsDerivedFrom(object->GetClassID(), ClassID_Texture)
                           ? static_cast<Texture*>(object)
                           : nullptr;
    // Without a texture of its own, the main texture of the font's material.
    if (texture == nullptr)
        if (Tarnu::Material* material = dynamic_cast<Tarnu::Material*>(m_DefaultMaterial.Resolve()))
            texture = material->GetTextureProperty(FastPropertyName("_MainTex"));
    // The stored number is divided by the texture height: -16 with a height of 256 gives 0.0625.
    // Each quad then becomes 16 x -16, and a width of 0.5 becomes 8. With no usable texture the
    // scale is 1 and widths stay as they are.
    m_PixelScale = texture != nullptr && texture->GetImageHeight() > 0 ? -m_PixelScale / float(texture->GetImageHeight()) : 1.0f;
    // Changes the list only; the lookup tables keep their old copies until RebuildCharacterTables
    // runs.
    for (CharacterInfo& character : m_CharacterRects)
    {
        character.vert = Rectf(0.0f, 0.0f, 1.0f / m_PixelScale, -1.0f / m_PixelScale);
        character.width /= m_PixelScale;
    }
    m_LineSpacing /= m_PixelScale;
}

void Font::ResetToDefaults()
{
    NamedObject::ResetToDefaults();
    m_Kerning = 1.0f;
    m_LineSpacing = 0.1f;
    m_AsciiStartOffset = 0;
    m_ConvertCase = 0;
}

int Font::CharacterToIndex(int character) const
{
    // Only ASCII letters change case: wider characters keep their code.
    if (m_ConvertCase == 1 && character >= 'a' && character <= 'z')
        character -= 'a' - 'A';
    else if (m_ConvertCase == 2 && character >= 'A' && character <= 'Z')
        character += 'a' - 'A';
    // Wraps instead of overflowing for a stored offset far from the character (a damaged font): the
    // index then lies outside the character table and finds nothing.
    return static_cast<int>(static_cast<unsigned>(character) - static_cast<unsigned>(m_AsciiStartOffset));
}

void Font::NormalizeSizeAndStyle(int& size, unsigned& style) const
{
    // The font's own size is stored as 0. With m_FontSize 16, requests for 16 and for 0 reach the
    // same entry, and a static font asked for its own size passes the check below without an
    // error.
    if (size == m_FontSize)
        size = 0;
    if (!IsDynamic() && (size != 0 || style != 0))
    {
        LogErrorString("Font size and style overrides are only supported for dynamic fonts.", __LINE__,
                       GetInstanceID());
        size = 0;
        style = 0;
    }
}

void Font::GetCharacterRects(int character, int size, unsigned style, Rectf& vert, Rectf& uv, bool& flipped)
{
    NormalizeSizeAndStyle(size, style);
    const CharacterInfo* found = FindCharacterInfo(uint32_t(CharacterToIndex(character)), size, style);
    // A character that is not found gives empty rectangles instead of an error.
    vert = found != nullptr ? found->vert : Rectf();
    uv = found != nullptr ? found->uv : Rectf();
    flipped = found != nullptr && found->flipped;
}

bool Font::HasCharacterInTexture(int character, int size, unsigned style)
{
    NormalizeSizeAndStyle(size, style);
    uint32_t index = uint32_t(CharacterToIndex(character));
    CharacterInfo* found = FindCharacterInfo(index, size, style);
    // The direct table returns a record for any index in its range, filled or not, so zero width
    // has to stand for absent there. An entry in the sorted table counts as present even without
    // width.
    bool direct = index < uint32_t(kDirectCharacterCount) && size == 0 && style == 0;
    if (found == nullptr || (direct && found->width == 0.0f))
        return false;
    // RequestCharactersInTexture relies on this mark to decide which characters survive a repack.
    found->lastUsedFrame = GetFontFrameCounter();
    return true;
}

bool Font::HasCharacter(int character, int size, unsigned style)
{
    // A dynamic font says yes without looking for a glyph, because characters are rendered only
    // when requested. Codes below 32 are the ones the request loop skips.
    if (IsDynamic())
        return character >= 32;
    return HasCharacterInTexture(character, size, style);
}

float Font::GetCharacterAdvance(int character, int size, unsigned style)
{
    NormalizeSizeAndStyle(size, style);
    const CharacterInfo* found = FindCharacterInfo(uint32_t(CharacterToIndex(character)), size, style);
    // m_Kerning is a factor on the advance, not the pair adjustment returned by GetKerning.
    return found != nullptr ? m_Kerning * found->width : 0.0f;
}

float Font::GetLineSpacing(int size) const
{
    // Scales in proportion to the size: spacing 20 at font size 16 gives 40 at size 32. Size 0
    // means the font's own size and needs no scaling, and a zero m_FontSize would divide by zero.
    if (size != 0 && m_FontSize != 0)
        return m_LineSpacing * float(size) / float(m_FontSize);
    return m_LineSpacing;
}

float Font::GetKerning(uint16_t first, uint16_t second) const
{
    // The order of the pair matters: (A, V) and (V, A) are separate entries.
    KerningValues::const_iterator found = m_KerningValues.find(std::make_pair(first, second));
    return found != m_KerningValues.end() ? found->second : 0.0f;
}

void Font::AddCharacterInfoEntry(const Rectf& uv, const Rectf& vert, float advance, int character, bool flipped,
                                 int size, unsigned style)
{
    CharacterInfo entry;
    entry.index = uint32_t(character - m_AsciiStartOffset);
    entry.uv = uv;
    entry.vert = vert;
    entry.width = advance;
    // Uses the same form as NormalizeSizeAndStyle; an entry stored under the real size would not
    // be found by a normalized lookup.
    entry.size = size == m_FontSize ? 0 : size;
    entry.style = style;
    entry.lastUsedFrame = GetFontFrameCounter();
    entry.flipped = flipped;
    m_CharacterRects.push_back(entry);
    // The table receives a copy. Later updates of lastUsedFrame reach that copy and not the list.
    StoreCharacterInfo(entry);
}

void Font::SetFontNames(const std::vector<EngineString>& names)
{
    ERROR_RETURN_VOID_IF(!IsDynamic(), "Font.names can only be set for dynamic fonts.");
    // Setting the same names again keeps the texture and its characters.
    if (names == m_FontNames)
        return;
    m_FontNames = names;
    // Other names can lead to other faces, so the glyphs drawn so far are dropped. Open faces stay
    // cached, as they are keyed by family and style rather than by position in the list.
    if (ResetCachedTexture())
        NotifyTextureRebuilt();
}

void Font::RebuildCharacterTables()
{
    m_DirectTable.clear();
    m_DirectTable.resize_initialized(kDirectCharacterCount, EmptyCharacter());
    m_SortedTable.clear();
    for (size_t i = 0; i < m_CharacterRects.size(); ++i)
    {
        // An entry without an index takes its position in the list, so the third such record gets
        // index 2.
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

CharacterInfo* Font::FindCharacterInfo(uint32_t index, int32_t size, uint32_t style)
{
    // Has to use the same condition as StoreCharacterInfo, or records would be looked up in the
    // wrong table. This branch does not return null; an unfilled slot gives an empty record.
    if (index < uint32_t(kDirectCharacterCount) && size == 0 && style == 0)
        return &m_DirectTable[index];
    CharacterInfo key;
    key.index = index;
    key.size = size;
    key.style = style;
    // The result points into the table, so it must not be kept across a call that adds characters
    // or rebuilds the tables.
    CharacterInfo* found = SortedCharacterTable::Find(m_SortedTable, key);
    return found == m_SortedTable.end() ? nullptr : found;
}
