/*
 * Checks the path from a text description to a data file and back. The text is parsed into a
 * DataDescription, built into bytes in memory, then opened with SerializedFile, and the loaded
 * objects or the raw bytes are compared with the text. Both stages report failure through one
 * error string, and the tests compare it word for word, so changing a message or its line number
 * means changing the table here. One test stops after parsing and looks at the description itself.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "Tests/Native/SerializedFile/SerializedFileTestSupport.h"
#include "Tests/Native/Support/TempFolder.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

namespace
{
// The && stops at the first failure: after a parse error nothing is built, and error keeps the
// parser's message. A false result does not tell which of the two stages failed.
bool BuildFromText(const std::string& text, std::vector<uint8_t>& file, std::string& error)
{
    DataDescription description;
    return ParseDataDescription(text, description, error) && BuildDataFile(description, file, error);
}

TestHolder* LoadHolder(SerializedFile& file, int32_t localID)
{
    Object* object = nullptr;
    file.LoadObjectData(localID, 0, CreationModeDefault, true, object);
    // The cast is unchecked, so localID must belong to a TestHolder. A null object stays null
    // through the cast, which is why the caller tests the result before using it. The caller also
    // deletes the object.
    return static_cast<TestHolder*>(object);
}
}

TEST(DataWriter, TextDescriptionRoundTripsThroughTheReader)
{
    const std::string text = R"(# every kind of value
version 8
external "first.assets"
object 3 TestHolder
  m_Value = -12
  m_Name = "tab\there \"quoted\""
  m_Point.x = 1.5
  m_Point = { y = -2 }   # not allowed twice: replaced below
end
)";
    std::vector<uint8_t> file;
    std::string error;
    // Setting m_Point.x and then m_Point as a whole counts as giving the same field twice, so the
    // text is refused rather than merged.
    EXPECT_FALSE(BuildFromText(text, file, error));
    EXPECT_EQ("line 9: the field 'm_Point' is given twice", error);

    // Fields may come in another order than they are stored, and parts may be left out: the first
    // point gives no y, which reads back as 0, and the second names y before x. A reference may
    // also name an object that follows later, as ref 5 does.
    const std::string good = R"(# every kind of value
version 8
external "first.assets"
object 3 TestHolder
  m_Value = -12
  m_Name = "tab\there \"quoted\""
  m_Point.x = 1.5
  m_Point.y = -2
  m_Points = [ { x = 1 }, { y = 4, x = 3 } ]
  m_Refs = [ ref 5, null, ref "second.assets" 9, ref "first.assets" 2 ]
  m_Other = ref 3
  m_Flag = true
  m_Small = 0xFFFF
end
object 5 TestHolder destroyed
end
)";
    ASSERT_TRUE(BuildFromText(good, file, error)) << error;
    MemorySource source(file);
    SerializedFile read;
    ASSERT_TRUE(source.Open(read));
    // Only first.assets is declared. The reference to second.assets adds the other entry, while
    // the one to first.assets reuses the declared entry.
    ASSERT_EQ(2u, read.GetExternalReferenceCount());
    EXPECT_EQ("first.assets", read.GetExternalReference(0).path);
    EXPECT_EQ("second.assets", read.GetExternalReference(1).path);
    // Object 5 is marked destroyed: it may still be the target of a reference, but it cannot be
    // loaded.
    EXPECT_FALSE(read.IsAvailable(5));

    // Without a persistent manager references read as null; the bytes show the file ids.
    TestHolder* holder = LoadHolder(read, 3);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(-12, holder->m_Value);
    EXPECT_EQ("tab\there \"quoted\"", std::string(holder->m_Name.c_str()));
    EXPECT_FLOAT_EQ(1.5f, holder->m_Point.x);
    EXPECT_FLOAT_EQ(-2.0f, holder->m_Point.y);
    ASSERT_EQ(2u, holder->m_Points.size());
    EXPECT_FLOAT_EQ(1.0f, holder->m_Points[0].x);
    EXPECT_FLOAT_EQ(0.0f, holder->m_Points[0].y);
    EXPECT_FLOAT_EQ(3.0f, holder->m_Points[1].x);
    EXPECT_FLOAT_EQ(4.0f, holder->m_Points[1].y);
    // The list keeps its four places even though the references in it cannot be resolved here.
    EXPECT_EQ(4u, holder->m_Refs.size());
    EXPECT_TRUE(holder->m_Flag);
    EXPECT_EQ(0xFFFF, holder->m_Small);
    DeleteObject(holder);

    // The references as stored: (file id, local id) after the name and m_Other.
    const ObjectTableEntry& entry = read.GetObjectTable()[0];
    const uint8_t* bytes = file.data() + entry.byteStart;
    // The name has 17 characters, counting the tab and the two quotes, and is padded to the next
    // multiple of four, 20. So m_Other begins 4 + 4 + 20 = 28 bytes into the object.
    size_t name = 4 + 4 + 20; // value, count, 20 characters padded to 20
    // memcpy reads the four bytes at any address, with no demand on the alignment of the vector's
    // data.
    auto word = [&](size_t at) { int32_t value; std::memcpy(&value, bytes + at, 4); return value; };
    EXPECT_EQ(0, word(name));          // m_Other: this file
    EXPECT_EQ(3, word(name + 4));
    // m_Refs comes after m_Other in the bytes although the text gives it first: the type sets the
    // stored order, not the description.
    EXPECT_EQ(4, word(name + 8));      // m_Refs count
    // Pairs of file id and local id. File id 0 is this file, and an external file's id is its
    // place in the list plus one: ref 5 gives 0, 5; null gives 0, 0; second.assets 9 gives 2, 9;
    // first.assets 2 gives 1, 2.
    const int32_t expected[] = { 0, 5, 0, 0, 2, 9, 1, 2 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], word(name + 12 + 4 * i)) << i;
}

TEST(DataWriter, DescriptionErrorsNameTheirLine)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        { "object 1 NoSuchClass\nend\n", "line 1: no class is registered as 'NoSuchClass'" },
        { "object 1 TestAbstract\nend\n", "line 1: the class 'TestAbstract' cannot be produced (abstract, or no code in this build)" },
        { "object 1 TestHolder\nend\nobject 1 TestHolder\nend\n", "line 3: the local id 1 is given to two objects" },
        { "object 1 TestHolder\n m_Missing = 1\nend\n", "line 2: the type 'TestHolder' has no field 'm_Missing'" },
        { "object 1 TestHolder\n m_Value = \"text\"\nend\n", "line 2: m_Value: the field of type 'int' takes a number" },
        { "object 1 TestHolder\n m_Small = 70000\nend\n", "line 2: m_Small: '70000' does not fit in 2 bytes" },
        { "object 1 TestHolder\n m_Value = 1.5\nend\n", "line 2: m_Value: '1.5' is not a whole number" },
        { "object 1 TestHolder\n m_Other = ref 8\nend\n", "line 2: m_Other: no object of this file has the local id 8" },
        { "object 1 TestHolder\n m_Other = 4\nend\n", "line 2: m_Other: the field is a reference and takes 'ref <id>', 'ref \"<file>\" <id>' or 'null'" },
        { "object 1 TestHolder\n m_Refs = 4\nend\n", "line 2: m_Refs: the field is an array and takes a list in [ ]" },
        { "object 1 TestHolder\n m_Point = 4\nend\n", "line 2: m_Point: the field of type 'TestPoint' takes fields in { }" },
        { "object 1 TestHolder\n m_Value = 1\n", "line 3: the object of line 1 has no 'end'" },
        { "object 1 TestHolder\n m_Name = \"open\nend\n", "line 2: a string does not end on its line" },
        { "object 1 TestHolder\n m_Name = \"\\x4g\"\nend\n", "line 2: '\\x' needs two hex digits" },
        { "object 0 TestHolder\nend\n", "line 1: local id 0 means no object" },
        { "version 1\n", "line 1: format version 1 does not exist" },
        { "cube 1 -2\nend\n", "line 1: expected the cube's edge length (above 0) after the local id" },
        { "cube 1 m_Name\nend\n", "line 1: expected the cube's edge length (above 0) after the local id" },
        { "bundle \"one\"\n", "line 1: a bundle's file name begins with \"CAB\"" },
        { "bundle one\n", "line 1: expected the bundle's file name in double quotes" },
        { "objects 1\n", "line 1: expected a statement (object, version, external, ...), found 'objects'" },
        { "object 1 TestHolder\n m_Refs = [ ref 1\nend\n", "line 3: expected a value, found 'end'" },
        { "object 1 TestHolder\n m_Name = bytes \"/no/such/file\"\nend\n", "line 2: cannot read the file /no/such/file" },
    };
    for (const Case& test : cases)
    {
        // Fresh variables for each case, so a message left from the previous one cannot pass for
        // this one's.
        std::vector<uint8_t> file;
        std::string error;
        EXPECT_FALSE(BuildFromText(test.text, file, error)) << test.text;
        EXPECT_EQ(test.error, error) << test.text;
    }
}

TEST(DataWriter, FormatStatementsReachTheHeaderAndMetadata)
{
    std::vector<uint8_t> file;
    std::string error;
    ASSERT_TRUE(BuildFromText("version 7\nbigendian\nwideids\nengine \"2.6.4f1\"\nobject 5 TestHolder\n m_Value = 9\nend\n", file, error)) << error;
    // The format version is read big-endian at byte 8 of the header.
    EXPECT_EQ(7u, GetBigEndianU32(file, 8));
    // In this version the metadata stands at the end of the file, and the first header word gives
    // its length. With 200 bytes in all and a length of 80 it would begin at byte 120. Its first
    // byte is 1 because of the bigendian statement.
    EXPECT_EQ(1, file[file.size() - GetBigEndianU32(file, 0)]);
    MemorySource source(file);
    SerializedFile read;
    ASSERT_TRUE(source.Open(read));
    EXPECT_TRUE(read.IsSwapped());
    EXPECT_TRUE(read.IsAvailable(5));

    // The builder accepts this platform; the refusal comes only when the file is opened.
    ASSERT_TRUE(BuildFromText("platform 4\nobject 1 TestHolder\nend\n", file, error)) << error;
    MemorySource otherPlatform(file);
    SerializedFile refused;
    EXPECT_FALSE(otherPlatform.Open(refused));
}

TEST(DataWriter, BytesReadAWholeFile)
{
    // A zero, a double quote and 0xFF are bytes that would cut short or upset a value handled as
    // quoted or zero-terminated text.
    TempFile source("bytes", {'a', 0, 'b', '"', 0xFF});
    DataDescription description;
    std::string error;
    ASSERT_TRUE(ParseDataDescription("object 1 TestHolder\n m_Name = bytes \"" + source.Path() + "\"\nend\n", description, error))
        << error;
    // No file is built here: the contents are already in the description once parsing returns.
    const FieldValue* name = description.objects[0].fields.FindField("m_Name");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(FieldValue::kString, name->kind);
    // The length 5 is needed because the literal holds a zero; without it the string would end
    // after 'a'.
    EXPECT_EQ(std::string("a\0b\"\xFF", 5), name->text);
}
