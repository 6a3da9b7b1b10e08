/*
 * Checks how GradientNEW is evaluated, baked into a table, written to bytes, repaired on reading
 * and described as a type tree. Most tests build a gradient from 16-bit key times, where 0 to
 * 65535 covers the range 0 to 1, then evaluate it or pass it through WriteGradient and
 * ReadGradient. Colour and alpha keys have separate times and counts but share one array of key
 * values, which matters wherever a key is added or repaired. Error messages from damaged streams
 * are collected through a log hook that is installed just around the read.
 */
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/Gradient.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Colour key i and alpha key i share m_Keys[i]: the first fills r, g and b, the second fills a.
// The alpha of a colour passed in is therefore ignored, and entries beyond both lists keep their
// default values. Each list may hold at most eight keys, as the index is not checked here.
GradientNEW MakeGradient(std::vector<std::pair<uint16_t, ColorRGBA32>> colorKeys, std::vector<std::pair<uint16_t, uint8_t>> alphaKeys)
{
    GradientNEW g;
    for (size_t i = 0; i < colorKeys.size(); ++i)
    {
        g.m_ColorTimes[i] = colorKeys[i].first;
        g.m_Keys[i].r = colorKeys[i].second.r;
        g.m_Keys[i].g = colorKeys[i].second.g;
        g.m_Keys[i].b = colorKeys[i].second.b;
    }
    for (size_t i = 0; i < alphaKeys.size(); ++i)
    {
        g.m_AlphaTimes[i] = alphaKeys[i].first;
        g.m_Keys[i].a = alphaKeys[i].second;
    }
    g.m_NumColorKeys = uint8_t(colorKeys.size());
    g.m_NumAlphaKeys = uint8_t(alphaKeys.size());
    return g;
}

dynamic_array<uint8_t> WriteGradient(GradientNEW& g)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    transfer.TransferRoot(g, "GradientNEW");
    // This has to be an EXPECT: a failing ASSERT returns without a value, which a function with a
    // result cannot do.
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

// The result of Finish is not checked, so the same helper serves streams that were cut short;
// callers judge the gradient that comes back.
GradientNEW ReadGradient(dynamic_array<uint8_t>& bytes)
{
    GradientNEW g;
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    transfer.TransferRoot(g, "GradientNEW");
    transfer.Finish();
    return g;
}

// The hook is a plain function with no data of its own, so the messages go into a global. A test
// that counts them must clear it first.
std::vector<std::string> g_Errors;
bool RecordErrors(const char* message, const char*, int, int mode)
{
    // The mode is a set of bits, so the error bit is tested alone and other messages are left out.
    if (mode & kLogModeError)
        g_Errors.push_back(message);
    return false;
}

const ColorRGBA32 kRed(255, 0, 0, 255), kBlack(0, 0, 0, 0), kWhite(255, 255, 255, 255);
}

TEST(Gradient, ColorAtTime)
{
    const GradientNEW blackToWhite = MakeGradient({{0, kBlack}, {65535, kWhite}}, {{0, 0}, {65535, 255}});
    const GradientNEW whiteToBlack = MakeGradient({{0, kWhite}, {65535, kBlack}}, {{0, 255}, {65535, 0}});
    // Colour keys from red at 0.25 to blue at 0.75; alpha keys 200 -> 100 over the whole range.
    const GradientNEW redBlue = MakeGradient({{16384, kRed}, {49151, ColorRGBA32(0, 0, 255, 0)}}, {{0, 200}, {65535, 100}});
    struct Case { const GradientNEW* gradient; float time; ColorRGBA32 expected; };
    // Times outside 0 to 1 clamp to the ends, and NaN gives the same result as time 0. For redBlue
    // at 0.5, red is 255 + floor(-127.5) = 127, blue is floor(127.5) = 127, and alpha is halfway
    // from 200 to 100.
    const Case cases[] = {
        {&blackToWhite, 0.5f, ColorRGBA32(127, 127, 127, 127)},  // f = 128: 255 x 128 / 256 floors to 127
        {&whiteToBlack, 0.5f, ColorRGBA32(127, 127, 127, 127)},  // floor(-127.5) = -128
        {&blackToWhite, -3.0f, ColorRGBA32(0, 0, 0, 0)},
        {&blackToWhite, 7.0f, kWhite},
        {&blackToWhite, std::numeric_limits<float>::quiet_NaN(), ColorRGBA32(0, 0, 0, 0)},
        {&redBlue, 0.0f, ColorRGBA32(255, 0, 0, 200)},  // before the first colour key: its colour
        {&redBlue, 1.0f, ColorRGBA32(0, 0, 255, 100)},
        {&redBlue, 0.5f, ColorRGBA32(127, 0, 127, 150)},
    };
    // The packed value holds the four channels, so one comparison covers them together.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected.GetUInt32(), c.gradient->ColorAtTime(c.time).GetUInt32()) << c.time;

    // Fewer than two keys of a kind leave that step out: white, or the colour step's alpha.
    GradientNEW single = blackToWhite;
    // The count is changed directly, without the repair that reading does. Colour falls back to
    // white while the two alpha keys still give 127; without alpha keys, white's own 255 remains.
    single.m_NumColorKeys = 1;
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 127).GetUInt32(), single.ColorAtTime(0.5f).GetUInt32());
    single.m_NumAlphaKeys = 0;
    EXPECT_EQ(kWhite.GetUInt32(), single.ColorAtTime(0.5f).GetUInt32());
}

TEST(Gradient, BakeEvaluationTable)
{
    GradientEvaluationTable table;
    GradientNEW().BakeEvaluationTable(table);
    EXPECT_EQ(2u, table.count);
    EXPECT_EQ(0u, table.times[0]);
    EXPECT_EQ(65535u, table.times[1]);
    EXPECT_EQ(kWhite.GetUInt32(), table.colors[0]);
    EXPECT_EQ(kWhite.GetUInt32(), table.colors[1]);
    // The inverse is 2^24 divided by the gap to the previous time, plus one: 16777216 / 65535
    // floors to 256, so 257.
    EXPECT_EQ(257u, table.inverseDeltas[1]);

    // The two lists share the times 0 and 65535, and the alpha key at 32768 adds a third. The
    // colour there combines the constant red with that key's alpha of 255.
    const GradientNEW three = MakeGradient({{0, kRed}, {65535, kRed}}, {{0, 0}, {32768, 255}, {65535, 0}});
    three.BakeEvaluationTable(table);
    ASSERT_EQ(3u, table.count);
    EXPECT_EQ(32768u, table.times[1]);
    EXPECT_EQ(ColorRGBA32(255, 0, 0, 255).GetUInt32(), table.colors[1]);
    // Gaps of 32768 and 32767 both floor to 512, so both inverses are 513.
    EXPECT_EQ(0x1000000u / 32768 + 1, table.inverseDeltas[1]);
    EXPECT_EQ(0x1000000u / 32767 + 1, table.inverseDeltas[2]);

    // Sixteen distinct times, given out of merge order, come out sorted.
    std::vector<std::pair<uint16_t, ColorRGBA32>> colors;
    std::vector<std::pair<uint16_t, uint8_t>> alphas;
    // Colour times run 1000, 9000 up to 57000 and alpha times 5000, 13000 up to 61000. Merged,
    // they alternate at steps of 4000, and eight of each give the largest table two full lists can
    // need.
    for (int i = 0; i < 8; ++i)
    {
        colors.push_back({uint16_t(i * 8000 + 1000), ColorRGBA32(uint8_t(i * 30), 0, 0, 0)});
        alphas.push_back({uint16_t(i * 8000 + 5000), uint8_t(i * 30)});
    }
    MakeGradient(colors, alphas).BakeEvaluationTable(table);
    ASSERT_EQ(16u, table.count);
    for (int k = 1; k < 16; ++k)
    {
        EXPECT_EQ(table.times[k - 1] + 4000, table.times[k]);
        EXPECT_EQ(0x1000000u / 4000 + 1, table.inverseDeltas[k]);
    }

    // Shared times count once.
    MakeGradient({{0, kRed}, {30000, kRed}, {65535, kRed}}, {{65535, 0}, {0, 0}, {30000, 0}}).BakeEvaluationTable(table);
    // Six keys fall on three distinct times. The alpha keys are not in time order, yet the table
    // still is.
    ASSERT_EQ(3u, table.count);
    EXPECT_EQ(30000u, table.times[1]);
}

TEST(Gradient, StreamLayoutAndRoundTrip)
{
    GradientNEW g = MakeGradient({{0, kRed}, {1000, ColorRGBA32(1, 2, 3, 0)}, {65535, kWhite}}, {{0, 9}, {40000, 8}});
    dynamic_array<uint8_t> bytes = WriteGradient(g);
    // Eight keys of 4 bytes, eight colour times and eight alpha times of 2 bytes and two count
    // bytes make 32 + 16 + 16 + 2 = 66. Colour times thus start at byte 32, alpha times at 48 and
    // the counts at 64.
    ASSERT_EQ(68u, bytes.size());  // 66 bytes, aligned to 4
    EXPECT_EQ(255, bytes[0]);
    // The alpha list's 9 has replaced the 255 that came with kRed.
    EXPECT_EQ(9, bytes[3]);         // key0's alpha byte
    EXPECT_EQ(1, bytes[4]);         // key1's r
    EXPECT_EQ(0xE8, bytes[34]);     // ctime1 = 1000, little endian
    EXPECT_EQ(0x03, bytes[35]);
    EXPECT_EQ(0x40, bytes[50]);     // atime1 = 40000 = 0x9C40
    EXPECT_EQ(0x9C, bytes[51]);
    EXPECT_EQ(3, bytes[64]);
    EXPECT_EQ(2, bytes[65]);

    const GradientNEW back = ReadGradient(bytes);
    // Every member's bytes (the two bytes of padding after the last are indeterminate).
    EXPECT_EQ(0, std::memcmp(&g, &back, offsetof(GradientNEW, m_NumAlphaKeys) + 1));
}

TEST(Gradient, ReadingRepairsKeyLists)
{
    GradientNEW oneRed = MakeGradient({{500, kRed}}, {{0, 255}, {65535, 255}});
    // Puts a different colour into the unused second entry, which also changes alpha key 1 to 4.
    // Reading copies the whole first entry over it, so both the colour and the alpha of 255 come
    // back as kRed, and the times become 0 and 65535.
    oneRed.m_Keys[1] = ColorRGBA32(1, 2, 3, 4);
    dynamic_array<uint8_t> bytes = WriteGradient(oneRed);
    GradientNEW g = ReadGradient(bytes);
    EXPECT_EQ(2, g.m_NumColorKeys);
    EXPECT_EQ(0, g.m_ColorTimes[0]);
    EXPECT_EQ(65535, g.m_ColorTimes[1]);
    EXPECT_EQ(kRed.GetUInt32(), g.m_Keys[1].GetUInt32());
    EXPECT_EQ(kRed.GetUInt32(), g.ColorAtTime(0.7f).GetUInt32());

    GradientNEW noAlpha = MakeGradient({{100, ColorRGBA32(10, 20, 30, 0)}, {60000, ColorRGBA32(40, 50, 60, 0)}}, {});
    // With no alpha keys, the alpha in entry 0 is still used: reading makes two keys of 77. Only
    // the alpha may be copied here, because entry 1 holds a valid colour key whose r must stay 40.
    noAlpha.m_Keys[0].a = 77;
    bytes = WriteGradient(noAlpha);
    g = ReadGradient(bytes);
    EXPECT_EQ(2, g.m_NumAlphaKeys);
    EXPECT_EQ(0, g.m_AlphaTimes[0]);
    EXPECT_EQ(65535, g.m_AlphaTimes[1]);
    EXPECT_EQ(77, g.m_Keys[1].a);
    EXPECT_EQ(2, g.m_NumColorKeys);
    EXPECT_EQ(100, g.m_ColorTimes[0]);
    EXPECT_EQ(40, g.m_Keys[1].r);
}

TEST(Gradient, CorruptCountsAndTruncatedStreams)
{
    GradientNEW g;
    dynamic_array<uint8_t> bytes = WriteGradient(g);
    // Byte 64 is the first of the two counts. The read must clamp 200 to the array size and log
    // one error.
    bytes[64] = 200;  // m_NumColorKeys
    g_Errors.clear();
    SetLogEntryHook(RecordErrors);
    GradientNEW read = ReadGradient(bytes);
    // Removing the hook straight after the read keeps later messages out of g_Errors.
    SetLogEntryHook(nullptr);
    EXPECT_EQ(GradientNEW::kMaxKeys, read.m_NumColorKeys);
    ASSERT_EQ(1u, g_Errors.size());
    EXPECT_NE(std::string::npos, g_Errors[0].find("more than 8"));
    read.ColorAtTime(0.5f);

    // Cut anywhere: the read stops cleanly and the gradient still holds two keys of each kind.
    for (size_t length : {size_t(0), size_t(10), size_t(40), size_t(65)})
    {
        dynamic_array<uint8_t> cut = WriteGradient(g);
        cut.resize_uninitialized(length);
        SetLogEntryHook(RecordErrors);
        read = ReadGradient(cut);
        SetLogEntryHook(nullptr);
        EXPECT_GE(read.m_NumColorKeys, 2) << length;
        EXPECT_GE(read.m_NumAlphaKeys, 2) << length;
        EXPECT_LE(read.m_NumColorKeys, 8) << length;
    }
}

TEST(Gradient, TypeTree)
{
    GradientNEW g;
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, 0, &g, sizeof(g));
    transfer.TransferRoot(g, "GradientNEW");
    const TypeTree& root = tree;
    EXPECT_EQ("GradientNEW", std::string(root.m_Type.c_str()));
    // Eight keys, eight colour times, eight alpha times and two counts make 26 children, which
    // gives the indices used below: 8 is the first colour time and 23 the last alpha time.
    ASSERT_EQ(26u, root.m_Children.size());
    std::vector<const TypeTree*> fields;
    for (const TypeTree& child : root.m_Children)
        fields.push_back(&child);
    EXPECT_EQ("key0", std::string(fields[0]->m_Name.c_str()));
    EXPECT_EQ("ColorRGBA", std::string(fields[0]->m_Type.c_str()));
    ASSERT_EQ(1u, fields[0]->m_Children.size());
    EXPECT_EQ("rgba", std::string(fields[0]->m_Children.front().m_Name.c_str()));
    EXPECT_EQ("UInt32", std::string(fields[0]->m_Children.front().m_Type.c_str()));
    EXPECT_EQ(4, fields[0]->m_Children.front().m_ByteSize);
    EXPECT_EQ("ctime0", std::string(fields[8]->m_Name.c_str()));
    EXPECT_EQ("UInt16", std::string(fields[8]->m_Type.c_str()));
    EXPECT_EQ(2, fields[8]->m_ByteSize);
    EXPECT_EQ("atime7", std::string(fields[23]->m_Name.c_str()));
    EXPECT_EQ("m_NumColorKeys", std::string(fields[24]->m_Name.c_str()));
    EXPECT_EQ("UInt8", std::string(fields[24]->m_Type.c_str()));
    // The alignment flag belongs on the last count alone. On the first it would push the second
    // count away from byte 65.
    EXPECT_EQ(0u, fields[24]->m_MetaFlag & kAlignBytesFlag);
    EXPECT_EQ("m_NumAlphaKeys", std::string(fields[25]->m_Name.c_str()));
    EXPECT_NE(0u, fields[25]->m_MetaFlag & kAlignBytesFlag);
}
