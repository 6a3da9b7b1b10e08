// The serialized layout of the native style record: its byte form, its type tree and the nine
// references a remap visits.
#include <cstring>

#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/ScriptFields/ScriptFieldTestSupport.h"

namespace
{
// Runs the same write path for the layout and round-trip tests, so both look at the same bytes.
// Finish is called before the buffer is handed back, and its failure is recorded without ending
// the test, so the caller's size check still runs.
dynamic_array<uint8_t> WriteStyle(GUIStyle& style)
{
    dynamic_array<uint8_t> data;
    MemoryCacheWriter writer(data);
    WriteStreamTransfer transfer(kNoTransferInstructionFlags);
    transfer.SetWriter(writer);
    style.TransferWrite(transfer);
    EXPECT_TRUE(transfer.Finish());
    return data;
}

// Returns each id plus 100, so a reference that was written back can be told from one left alone:
// 1 becomes 101 and 9 becomes 109. Both vectors grow in the same call, so equal indices belong to
// the same visit.
class CountingFunctor : public GenerateIDFunctor
{
public:
    int32_t GenerateInstanceID(int32_t instanceID, TransferMetaFlags metaFlags) override
    {
        seen.push_back(instanceID);
        flags.push_back(metaFlags);
        return instanceID + 100;
    }
    std::vector<int32_t> seen;
    std::vector<TransferMetaFlags> flags;
};
}

// The total adds up as 4 for the empty name, 8 states of 24, 4 offsets of 16, 8 for the font and
// 12 for three ints, which is 280. Then come 4 for the first flag pair, 8 for two ints, 8 for the
// content offset, 8 for the fixed sizes and 4 for the last pair: 312.
TEST(GUIStyleLayout, DefaultStyleIs312BytesWithTwoPaddingBytesAfterEachFlagPair)
{
    GUIStyle style;
    dynamic_array<uint8_t> data = WriteStyle(style);
    // An assertion rather than an expectation, because the fixed offsets used below are only valid
    // in a buffer of this size.
    ASSERT_EQ(data.size(), 312u);
    // Starts at -1 so that the expected 0 can only have come from the stream.
    int32_t nameLength = -1;
    std::memcpy(&nameLength, data.data(), 4);
    EXPECT_EQ(nameLength, 0);
    float alpha = 0;
    std::memcpy(&alpha, data.data() + 4 + 8 + 12, 4); // first state: background, r, g, b, then a
    EXPECT_EQ(alpha, 1.0f);
    // Name 4, states 192, offsets 64, font 8, size/style/alignment 12: the word-wrap byte follows.
    const size_t flags = 4 + 192 + 64 + 8 + 12;
    // Bytes 280 to 283: word wrap is 0, rich text is 1, then two bytes of padding bring the next
    // int to 284.
    EXPECT_EQ((std::vector<uint8_t>(data.begin() + flags, data.begin() + flags + 4)), (std::vector<uint8_t> { 0, 1, 0, 0 }));
    EXPECT_EQ((std::vector<uint8_t>(data.end() - 4, data.end())), (std::vector<uint8_t> { 1, 0, 0, 0 }));
}

TEST(GUIStyleLayout, WriteReadRoundTripAndTypeTree)
{
    GUIStyle style;
    style.m_Name = "label";
    // Entries other than the first are set in both arrays, so a transfer that handled just element
    // 0 would be noticed.
    style.m_States[3].m_Background = 42;
    style.m_Offsets[2].bottom = 7;
    style.m_Font = 5;
    style.m_FontSize = 14;
    style.m_WordWrap = 1;
    style.m_ContentOffset = Vector2f(1.0f, 2.0f);
    style.m_StretchHeight = 1;
    dynamic_array<uint8_t> data = WriteStyle(style);
    EXPECT_EQ(data.size(), 320u); // "label" and three bytes of alignment

    GUIStyle copy;
    MemoryCacheReader reader(data);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, data.size());
    copy.TransferRead(transfer);
    // The reader must consume exactly what the writer produced; a field missing on one side would
    // shift the rest or leave bytes over.
    EXPECT_EQ(transfer.Finish(), data.size());
    EXPECT_EQ(copy.m_Name, "label");
    EXPECT_EQ(copy.m_States[3].m_Background, 42);
    EXPECT_EQ(copy.m_Offsets[2].bottom, 7);
    EXPECT_EQ(copy.m_Font, 5);
    EXPECT_EQ(copy.m_FontSize, 14);
    EXPECT_EQ(copy.m_WordWrap, 1);
    EXPECT_EQ(copy.m_ContentOffset.y, 2.0f);
    EXPECT_EQ(copy.m_StretchHeight, 1);

    TypeTree tree;
    TypeTreeBuildTransfer build(tree, kNoTransferInstructionFlags, nullptr, 0);
    // Opens the node that the style's fields are added under; without it the loop below would not
    // find them as direct children of the tree.
    build.BeginField("style", "GUIStyle", nullptr, kNoTransferFlags);
    style.TransferTypeTree(build);
    build.EndField();
    std::vector<std::string> names;
    for (const TypeTree& child : tree.m_Children)
        names.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    // The order is the stream order, so this list also documents the arrays: m_States[3] appears
    // as m_Focused and m_Offsets[2] as m_Padding.
    const std::vector<std::string> expected = {
        "m_Name:string", "m_Normal:GUIStyleState", "m_Hover:GUIStyleState", "m_Active:GUIStyleState", "m_Focused:GUIStyleState",
        "m_OnNormal:GUIStyleState", "m_OnHover:GUIStyleState", "m_OnActive:GUIStyleState", "m_OnFocused:GUIStyleState",
        "m_Border:RectOffset", "m_Margin:RectOffset", "m_Padding:RectOffset", "m_Overflow:RectOffset", "m_Font:PPtr<Font>",
        "m_FontSize:int", "m_FontStyle:int", "m_Alignment:int", "m_WordWrap:bool", "m_RichText:bool", "m_TextClipping:int",
        "m_ImagePosition:int", "m_ContentOffset:Vector2f", "m_FixedWidth:float", "m_FixedHeight:float", "m_StretchWidth:bool",
        "m_StretchHeight:bool",
    };
    EXPECT_EQ(names, expected);
    EXPECT_STREQ(FindTypeTreeChildByPath(tree, "m_Normal.m_Background")->m_Type.c_str(), "PPtr<Texture2D>");
    // The alignment flag belongs to the second bool of a pair, which is why the padding follows
    // both flags and not each one.
    EXPECT_NE(FindTypeTreeChildByPath(tree, "m_RichText")->m_MetaFlag & kAlignBytesFlag, 0u);
    EXPECT_NE(FindTypeTreeChildByPath(tree, "m_ContentOffset")->m_MetaFlag & 0x200000u, 0u);
}

TEST(GUIStyleLayout, RemapVisitsTheNineReferencesInOrder)
{
    GUIStyle style;
    // Backgrounds get 1 to 8 and the font 9, so the recorded ids show the visiting order directly.
    for (int i = 0; i < GUIStyle::kStateCount; ++i)
        style.m_States[i].m_Background = i + 1;
    style.m_Font = 9;
    CountingFunctor functor;
    ReferenceRemapTransfer transfer(kNoTransferInstructionFlags, true);
    transfer.SetGenerateIDFunctor(&functor);
    // The flags given here have to reach the functor with every reference, which the loop over
    // functor.flags checks.
    style.TransferRemap(transfer, 0x800);
    EXPECT_EQ(functor.seen, (std::vector<int32_t> { 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    for (TransferMetaFlags flags : functor.flags)
        EXPECT_NE(flags & 0x800u, 0u);
    // The functor's results were stored back into the style, at the first reference visited and at
    // the last.
    EXPECT_EQ(style.m_States[0].m_Background, 101);
    EXPECT_EQ(style.m_Font, 109);
}
