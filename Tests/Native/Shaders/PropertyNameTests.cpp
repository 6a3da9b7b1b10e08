/*
 * Checks how shader property names and tag names are interned into small integers and turned back
 * into text. Both name tables are static state shared by the whole process, so the fixture empties
 * them around each test and the tests can expect exact indices counted from 0. The last test sends
 * a name through a byte stream to show that its text is what gets stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/ShaderTagId.h"

namespace
{
class PropertyNameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing before a test as well as after it protects the exact index checks from names
        // that earlier tests interned.
        FastPropertyName::Cleanup();
        ShaderTagId::Cleanup();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(PropertyNameTest, OrdinaryNamesCountFromZeroAndStayStable)
{
    FastPropertyName mainTex("_MainTex");
    EXPECT_EQ(mainTex.index, 0);
    EXPECT_EQ(FastPropertyName("_Color").index, 1);
    EXPECT_EQ(FastPropertyName("_MainTex"), mainTex);
    // Case matters for property names.
    EXPECT_EQ(FastPropertyName("_COLOR").index, 2);
    EXPECT_STREQ(FastPropertyName(1).GetName(), "_Color");
    EXPECT_STREQ(mainTex.GetName(), "_MainTex");
}

TEST_F(PropertyNameTest, BuiltinNamesGetTheirTaggedIndex)
{
    struct Case
    {
        const char* name;
        uint32_t id;
    };
    const Case cases[] = {
        {"tarnu_MatrixV", kBuiltinMatrixTag | kShaderMatView},
        {"_LightMatrix0", kBuiltinMatrixTag | kShaderMatLight},
        {"tarnu_FogColor", kBuiltinVectorTag | kShaderVecFogColor},
        {"white", kBuiltinTexEnvTag | 0},
        {"bump", kBuiltinTexEnvTag | 7},
    };
    for (const Case& c : cases)
    {
        FastPropertyName name(c.name);
        // The index carries both the tag and the slot, so "bump" must give the texture tag
        // combined with 7. The cast makes the comparison unsigned, like the tag constants.
        EXPECT_EQ(uint32_t(name.index), c.id) << c.name;
        EXPECT_TRUE(name.IsBuiltin()) << c.name;
        EXPECT_STREQ(name.GetName(), c.name);
    }
    // Built-ins use no ordinary id.
    EXPECT_EQ(FastPropertyName("_First").index, 0);
}

TEST_F(PropertyNameTest, NamesNeverHandedOutPrintAsNoninit)
{
    EXPECT_STREQ(FastPropertyName().GetName(), "<noninit>");
    FastPropertyName("_Only");
    EXPECT_STREQ(FastPropertyName(5).GetName(), "<noninit>");
    // A built-in tag is not enough to have a name: slot 200 of the matrices has none.
    EXPECT_STREQ(FastPropertyName(int32_t(kBuiltinMatrixTag | 200)).GetName(), "<noninit>");
    EXPECT_FALSE(FastPropertyName().IsBuiltin());
}

TEST_F(PropertyNameTest, TagsIgnoreLetterCaseAndKeepTheFirstSpelling)
{
    ShaderTagId queue("Queue");
    EXPECT_EQ(ShaderTagId("QUEUE"), queue);
    EXPECT_EQ(ShaderTagId("queue"), queue);
    EXPECT_STREQ(ShaderTagId::GetName(queue.id), "Queue");
    ShaderTagId transparent("Transparent");
    EXPECT_NE(transparent, queue);
    EXPECT_EQ(transparent.id, queue.id + 1);
    EXPECT_STREQ(ShaderTagId::GetName(99), "<unknown tag>");
}

TEST_F(PropertyNameTest, ANameIsSerializedAsItsAlignedTextAndInternedWhenRead)
{
    FastPropertyName("_First");
    FastPropertyName name("_Tex");
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer write(0);
    write.SetWriter(writer);
    write.TransferRoot(name, "FastPropertyName");
    ASSERT_TRUE(write.Finish());
    // The length, four characters, no padding needed.
    ASSERT_EQ(bytes.size(), 8u);

    // The table now knows only "_Other", at 0. "_Tex" can print again only if reading interned its
    // text; a bare index of 1 would print as "<noninit>".
    FastPropertyName::Cleanup();
    FastPropertyName("_Other");
    FastPropertyName back;
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer read;
    read.SetReader(reader, 0, bytes.size());
    read.TransferRoot(back, "FastPropertyName");
    EXPECT_EQ(read.Finish(), bytes.size());
    EXPECT_EQ(back.index, 1);
    EXPECT_STREQ(back.GetName(), "_Tex");
}
} // namespace
