/*
 * Checks how a font is written, read and described as a type tree, and how its character tables,
 * glyph corners and the texture cast behave. A global environment fills the class registry before
 * the first test runs. The serialization tests fill a font with fixed values, turn it into bytes
 * with Write, and compare these with a stream built by hand or patch them and pass them to Read.
 * The patch offsets follow from those fixed values, so changing a value's length or the field
 * order shifts them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/Filters/Misc/CastToTexture2D.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/Serialize/KitchenSink.h"

void RegisterAllNativeClasses();
void InitializeClassRegistry();

namespace
{
class RegistryEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        RecordMainThread();
        RegisterAllNativeClasses();
        InitializeClassRegistry();
    }
};
// This initializer registers the environment before main can start the tests. GoogleTest takes
// ownership of the pointer and deletes it, so nothing here may.
const ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new RegistryEnvironment);

typedef std::vector<uint8_t> Bytes;

Bytes Write(Font& font)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(kReadWriteFromSerializedFile);
    transfer.SetWriter(writer);
    font.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return Bytes(bytes.begin(), bytes.end());
}

// Finish must report as many bytes as were supplied, so a reader that stops early or runs past the
// end fails here even when the fields look right. The font is not reset first: what the stream
// does not replace stays, which the dynamic font test depends on.
void Read(Font& font, const Bytes& bytes)
{
    dynamic_array<uint8_t> data;
    data.assign(bytes.data(), bytes.data() + bytes.size());
    MemoryCacheReader reader(data);
    ReadStreamTransfer transfer;
    transfer.SetFlags(kReadWriteFromSerializedFile);
    transfer.SetReader(reader, 0, bytes.size());
    font.ReadSerialized(transfer);
    EXPECT_EQ(transfer.Finish(), bytes.size());
}

// Builds the expected little-endian stream.
struct Stream
{
    Bytes bytes;
    Stream& Int(int32_t v) { bytes.insert(bytes.end(), (uint8_t*)&v, (uint8_t*)&v + 4); return *this; }
    Stream& Float(float v) { bytes.insert(bytes.end(), (uint8_t*)&v, (uint8_t*)&v + 4); return *this; }
    Stream& Short(uint16_t v) { bytes.insert(bytes.end(), (uint8_t*)&v, (uint8_t*)&v + 2); return *this; }
    Stream& Byte(uint8_t v) { bytes.push_back(v); return *this; }
    Stream& Align() { while (bytes.size() % 4) bytes.push_back(0); return *this; }
    Stream& String(const std::string& s) { Int(int32_t(s.size())); bytes.insert(bytes.end(), s.begin(), s.end()); return Align(); }
};

CharacterInfo Character(uint32_t index, int32_t size = 0, uint32_t style = 0, float width = 1.0f)
{
    CharacterInfo c;
    c.index = index;
    c.size = size;
    c.style = style;
    c.width = width;
    c.uv = Rectf(0.25f, 0.5f, 0.125f, 0.0625f);
    c.vert = Rectf(1, -2, 3, 4);
    return c;
}

void FillFont(Font& font)
{
    font.SetName("Arial");
    font.m_AsciiStartOffset = 32;
    font.m_Kerning = 1.5f;
    font.m_LineSpacing = 12.0f;
    font.m_CharacterSpacing = 1;
    font.m_CharacterPadding = 2;
    font.m_CharacterRects = {Character(65), Character(300, 0, 0, 7.0f)};
    font.m_CharacterRects[1].flipped = true;
    font.m_KerningValues[{65, 86}] = -0.5f;
    font.m_KerningValues[{1, 2}] = 0.25f;
    font.m_PixelScale = 0.5f;
    font.m_FontData = {'a', 'b', 'c', 'd', 'e'};
    font.m_FontSize = 16;
    font.m_Ascent = 11.0f;
    font.m_DefaultStyle = 3;
    font.m_FontNames = {EngineString("Arial"), EngineString("Helvetica")};
    font.m_FontRenderingMode = 1;
}
}

TEST(Font, StreamLayoutFieldByField)
{
    Font font(kMemBaseObject, CreationModeDefault);
    FillFont(font);
    Stream expected;
    expected.String("Arial").Int(32).Float(1.5f).Float(12.0f).Int(1).Int(2).Int(0);
    expected.Int(0).Int(0); // m_DefaultMaterial: null
    expected.Int(2);
    for (const CharacterInfo& c : font.m_CharacterRects)
    {
        // One record takes 44 bytes: index 4, uv 16, vert 16, width 4, and the flipped byte padded
        // to 4. Neither size nor style is part of it.
        expected.Int(int32_t(c.index)).Float(0.25f).Float(0.5f).Float(0.125f).Float(0.0625f);
        expected.Float(1).Float(-2).Float(3).Float(4).Float(c.width).Byte(c.flipped).Align();
    }
    expected.Int(0).Int(0); // m_Texture
    expected.Int(2).Short(1).Short(2).Float(0.25f).Short(65).Short(86).Float(-0.5f);
    expected.Float(0.5f).Align();
    expected.Int(5).Byte('a').Byte('b').Byte('c').Byte('d').Byte('e').Align();
    // m_FontSize is an int in memory but a float in the stream, so 16 is expected as 16.0.
    expected.Float(16.0f).Float(11.0f).Int(3);
    size_t namesAt = expected.bytes.size();
    expected.Int(2).String("Arial").String("Helvetica");
    // A count of 4 bytes, then 4 + 5 + 3 for Arial and 4 + 9 + 3 for Helvetica: 4 + 12 + 16 = 32.
    EXPECT_EQ(expected.bytes.size() - namesAt, 32u);
    expected.Int(0).Align(); // m_FallbackFonts
    expected.Int(1);
    EXPECT_EQ(Write(font), expected.bytes);
}

TEST(Font, RoundTripsAndConvertsTheFontSize)
{
    Font written(kMemBaseObject, CreationModeDefault);
    FillFont(written);
    Bytes bytes = Write(written);

    Font read(kMemBaseObject, CreationModeDefault);
    Read(read, bytes);
    EXPECT_STREQ(read.GetName(), "Arial");
    EXPECT_EQ(read.m_CharacterRects.size(), 2u);
    EXPECT_EQ(read.m_CharacterRects[1].index, 300u);
    EXPECT_TRUE(read.m_CharacterRects[1].flipped);
    EXPECT_EQ(read.m_KerningValues, written.m_KerningValues);
    EXPECT_EQ(read.m_FontData, written.m_FontData);
    EXPECT_EQ(read.m_FontNames, written.m_FontNames);
    EXPECT_EQ(read.m_FontSize, 16);
    EXPECT_EQ(Write(read), bytes);

    // A stored 15.9 reads back truncated toward zero.
    Bytes patched = bytes;
    // m_FontSize follows "abcde" and its padding.
    const uint8_t fontData[] = {5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 0, 0, 0};
    auto found = std::search(patched.begin(), patched.end(), fontData, fontData + sizeof(fontData));
    ASSERT_NE(found, patched.end());
    // The pattern is 12 bytes long: the count, five characters and three zeros. The float starts
    // right behind it, and the check for 16.0 below proves the offset before anything is
    // overwritten.
    size_t sizeAt = size_t(found - patched.begin()) + sizeof(fontData);
    float stored;
    std::memcpy(&stored, &patched[sizeAt], 4);
    ASSERT_EQ(stored, 16.0f);
    float fractional = 15.9f;
    std::memcpy(&patched[sizeAt], &fractional, 4);
    Read(read, patched);
    EXPECT_EQ(read.m_FontSize, 15);

    // A size beyond the int range, or NaN, is corrupt: logged and read as 0.
    for (float corrupt : {7.0e22f, -3.0e9f, std::numeric_limits<float>::quiet_NaN()})
    {
        std::memcpy(&patched[sizeAt], &corrupt, 4);
        LogCapture log;
        Read(read, patched);
        EXPECT_EQ(read.m_FontSize, 0) << corrupt;
        EXPECT_TRUE(log.Contains("Font has an invalid font size; it is read as 0.")) << corrupt;
    }
}

TEST(Font, DynamicFontsDoNotStoreTheirCharacters)
{
    Font dynamicFont(kMemBaseObject, CreationModeDefault);
    FillFont(dynamicFont);
    dynamicFont.m_ConvertCase = kDynamicFontConvertCase;
    for (uint32_t i = 0; i < 10; ++i)
        dynamicFont.m_CharacterRects.push_back(Character(i + 100));
    Bytes dynamicBytes = Write(dynamicFont);
    // "m_CharacterRects" is the single SInt32 0 after the name, six values and the material.
    int32_t count;
    // 12 bytes of name, six values of 4 bytes and an 8-byte material reference put the count at
    // offset 44.
    std::memcpy(&count, &dynamicBytes[12 + 24 + 8], 4);
    EXPECT_EQ(count, 0);

    Font staticFont(kMemBaseObject, CreationModeDefault);
    FillFont(staticFont);
    staticFont.m_ConvertCase = kDynamicFontConvertCase;
    Bytes withCharacters = Write(staticFont);
    staticFont.m_ConvertCase = 0;
    withCharacters = Write(staticFont);
    // Sets m_ConvertCase, the sixth value, at offset 12 + 5 * 4 = 32 in a stream written as
    // static. The result claims to be dynamic yet still carries two character records, which Write
    // does not produce for a dynamic font.
    std::memcpy(&withCharacters[12 + 20], &kDynamicFontConvertCase, 4);
    // The reader consumes the stored list and leaves the font's own table as it was.
    Font reader(kMemBaseObject, CreationModeDefault);
    reader.m_ConvertCase = kDynamicFontConvertCase;
    reader.m_CharacterRects = {Character(7)};
    Read(reader, withCharacters);
    ASSERT_EQ(reader.m_CharacterRects.size(), 1u);
    EXPECT_EQ(reader.m_CharacterRects[0].index, 7u);
    // m_FontSize comes after the character list, so 16 shows that the two stored records were
    // consumed in full and the later fields stayed aligned.
    EXPECT_EQ(reader.m_FontSize, 16);
}

TEST(Font, TypeTreeNamesEveryField)
{
    Font font(kMemBaseObject, CreationModeDefault);
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, &font, sizeof(font));
    font.BuildTypeTree(transfer);
    std::string dump = DumpTypeTree(tree);
    EXPECT_EQ(dump.find("Base Font"), 0u) << dump;
    EXPECT_NE(dump.find(" v4\n"), std::string::npos);
    // Each search starts at the previous hit, so the names must appear in this order. A miss
    // leaves the position alone, and the remaining fields are still checked.
    size_t last = 0;
    for (const char* field : {"m_Name string", "m_AsciiStartOffset int", "m_Kerning float", "m_ConvertCase int",
                              "m_DefaultMaterial PPtr<Material>", "m_CharacterRects vector", "data CharacterInfo",
                              "index unsigned int", "uv Rectf", "flipped bool", "m_Texture PPtr<Texture>",
                              "m_KerningValues map", "first pair", "first UInt16", "m_PixelScale float", "m_FontData vector",
                              "m_FontSize float", "m_DefaultStyle unsigned int", "m_FontNames vector",
                              "m_FallbackFonts vector", "PPtr<Font>", "m_FontRenderingMode int"})
    {
        size_t at = dump.find(field, last);
        EXPECT_NE(at, std::string::npos) << field << "\n" << dump;
        if (at != std::string::npos)
            last = at;
    }
}

TEST(SortedCharacterTable, KeyOrderInsertionAndLookup)
{
    // The list fixes the key order: index first, then size, then style. Size is signed, as -1
    // precedes 12; index and style are unsigned, as 0xFFFFFFF0 and 0xFFFFFFFF come last within
    // their groups.
    std::vector<CharacterInfo> ascending = {Character(5, -1), Character(5, 12, 0), Character(5, 12, 1), Character(5, 12, 0xFFFFFFFF),
                                            Character(5, 14, 0), Character(300, 0, 0), Character(0xFFFFFFF0, 0, 0)};
    for (size_t i = 0; i + 1 < ascending.size(); ++i)
    {
        EXPECT_TRUE(CharacterKeyLess(ascending[i], ascending[i + 1])) << i;
        EXPECT_FALSE(CharacterKeyLess(ascending[i + 1], ascending[i])) << i;
    }

    CharacterTable table(kMemFont);
    EXPECT_EQ(SortedCharacterTable::Find(table, Character(5)), table.end());
    for (int i : {6, 2, 0, 4, 1, 5, 3})
        EXPECT_TRUE(SortedCharacterTable::InsertUnique(table, ascending[i]).second);
    ASSERT_EQ(table.size(), ascending.size());
    for (size_t i = 0; i < table.size(); ++i)
        EXPECT_FALSE(CharacterKeyLess(table[i], ascending[i]) || CharacterKeyLess(ascending[i], table[i])) << i;

    CharacterInfo duplicate = Character(300, 0, 0, 99.0f);
    duplicate.lastUsedFrame = 77;
    auto result = SortedCharacterTable::InsertUnique(table, duplicate);
    EXPECT_FALSE(result.second);
    EXPECT_EQ(result.first->width, 1.0f);
    EXPECT_EQ(result.first->lastUsedFrame, 0);
    EXPECT_EQ(table.size(), ascending.size());

    // Size 13 falls between the stored 12 and 14, so a search that returned its insertion point
    // without comparing the key would fail here.
    EXPECT_EQ(SortedCharacterTable::Find(table, Character(5, 13)), table.end());
    EXPECT_EQ(SortedCharacterTable::Find(table, Character(300)), &table[5]);
}

TEST(Font, CharacterRecordsAreRoutedToTheirTable)
{
    Font font(kMemBaseObject, CreationModeDefault);
    // Size 0 and style 0 with an index below 256 go to the direct table. The other keys, 65 at
    // size 12, 65 in style 1 and 300, make up the three sorted records; the second 300 is dropped
    // as a duplicate.
    font.m_CharacterRects = {Character(65), Character(65, 12), Character(65, 0, 1), Character(300),
                             Character(kEmptyCharacterIndex, 0, 0, 5.0f), Character(300, 0, 0, 9.0f)};
    font.RebuildCharacterTables();
    EXPECT_EQ(font.GetDirectTable().size(), 256u);
    EXPECT_EQ(font.GetDirectTable()[65].width, 1.0f);
    EXPECT_EQ(font.GetDirectTable()[66].index, kEmptyCharacterIndex);
    // The entry without an index took its position in the list.
    EXPECT_EQ(font.m_CharacterRects[4].index, 4u);
    EXPECT_EQ(font.GetDirectTable()[4].width, 5.0f);
    ASSERT_EQ(font.GetSortedTable().size(), 3u);
    EXPECT_EQ(font.FindCharacterInfo(300, 0, 0)->width, 1.0f); // the first stored record stays
    EXPECT_NE(font.FindCharacterInfo(65, 12, 0), nullptr);
    EXPECT_NE(font.FindCharacterInfo(65, 0, 1), nullptr);
    EXPECT_EQ(font.FindCharacterInfo(66, 12, 0), nullptr);
}

TEST(GlyphCornerSet, RunsOutwardFromTheOrigin)
{
    Font font(kMemBaseObject, CreationModeDefault);
    GlyphCornerSet& corners = font.GetCorners();
    ASSERT_EQ(corners.size(), 1u);
    EXPECT_EQ(*font.GetScanCursor(), (GlyphCorner{0, 0}));
    corners.clear();
    for (GlyphCorner corner : {GlyphCorner{3, 3}, GlyphCorner{5, 0}, GlyphCorner{0, 5}, GlyphCorner{0, 0}})
        EXPECT_TRUE(GlyphCornerSet::InsertUnique(corners, corner).second);
    EXPECT_FALSE(GlyphCornerSet::InsertUnique(corners, GlyphCorner{5, 0}).second);
    std::vector<GlyphCorner> order(corners.begin(), corners.end());
    // The coordinate sums run 0, 5, 5, 6, with the smaller first coordinate breaking the tie.
    // Straight-line distance would give another order: {3, 3} has a squared distance of 18 and
    // would come before the 25 of {5, 0}.
    EXPECT_EQ(order, (std::vector<GlyphCorner>{{0, 0}, {0, 5}, {5, 0}, {3, 3}}));
}

namespace
{
struct ObjectOfClass : Object
{
    int classID;
    // classID is set before the body runs, and by then a virtual call reaches this class's
    // QueryClassID. From Object's constructor it would not, so WriteClassIDBits is called here.
    explicit ObjectOfClass(int id) : Object(kMemBaseObject), classID(id) { WriteClassIDBits(); }
    int QueryClassID() const override { return classID; }
};
}

TEST(CastToTexture2D, AcceptsTexture2DAndItsDerivedClasses)
{
    // The C++ type is the same for all four and only the class ID differs, so the cast must decide
    // by ID. 89 passes as derived from Texture2D while 84 does not.
    ObjectOfClass texture(ClassID_Texture2D), cubemap(89), renderTexture(84), fontObject(ClassID_Font);
    EXPECT_EQ(CastToTexture2D(&texture), &texture);
    EXPECT_EQ(CastToTexture2D(&cubemap), &cubemap);
    EXPECT_EQ(CastToTexture2D(&renderTexture), nullptr);
    EXPECT_EQ(CastToTexture2D(&fontObject), nullptr);
    EXPECT_EQ(CastToTexture2D(nullptr), nullptr);
}
