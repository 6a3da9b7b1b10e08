// The bit-packed arrays as compressed meshes and compressed rotation curves use them.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Math/PackedBitVector.h"

TEST(PackedIntVector, BitSizeFollowsTheLargestValueAndBitsPackLowFirst)
{
    const struct
    {
        uint32_t largest;
        int bits;
    } cases[] = {{0, 0}, {1, 1}, {255, 8}, {256, 9}, {1000, 10}, {(1u << 25), 26}, {(1u << 25) - 1, 25}, {0xFFFFFFFFu, 32}};
    for (const auto& c : cases)
    {
        const uint32_t values[] = {0, c.largest, c.largest / 2};
        PackedIntVector packed;
        packed.PackInts(values, 3);
        EXPECT_EQ(c.bits, packed.m_BitSize) << c.largest;
        EXPECT_EQ((3u * c.bits + 7) / 8, packed.m_Data.size());
        uint32_t back[3] = {};
        ASSERT_TRUE(packed.UnpackInts(back));
        EXPECT_EQ(c.largest, back[1]);
        EXPECT_EQ(c.largest / 2, back[2]);
    }

    const uint16_t small[] = {1, 2, 3};
    PackedIntVector packed;
    packed.PackInts(small, 3);
    ASSERT_EQ(1u, packed.m_Data.size());
    EXPECT_EQ(0x39, packed.m_Data[0]) << "01, 10, 11 from bit 0 up";
    uint16_t back[3];
    ASSERT_TRUE(packed.UnpackInts(back));
    EXPECT_EQ(3, back[2]);

    PackedIntVector empty;
    empty.PackInts(static_cast<const uint32_t*>(nullptr), 0);
    EXPECT_EQ(0, empty.m_BitSize);
    EXPECT_TRUE(empty.m_Data.empty());
}

// Long runs put items at every bit offset, in the middle of the data and in its last bytes, read
// whole and from an item on.
TEST(PackedIntVector, LongRunsOfEveryBitSizeComeBackWhole)
{
    std::mt19937 random(7);
    for (int bits = 1; bits <= 32; ++bits)
    {
        const uint32_t mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
        std::vector<uint32_t> values(101);
        for (uint32_t& value : values)
            value = static_cast<uint32_t>(random()) & mask;
        values[0] = mask;
        PackedIntVector packed;
        packed.PackInts(values.data(), static_cast<uint32_t>(values.size()));
        ASSERT_EQ(bits, packed.m_BitSize);
        std::vector<uint32_t> back(values.size());
        ASSERT_TRUE(packed.UnpackInts(back.data()));
        EXPECT_EQ(values, back) << bits << " bits";
        // A range from any item on, up to the last one; one item more is refused.
        for (uint32_t first : { 0u, 5u, 8u, 37u, 100u })
        {
            const uint32_t count = static_cast<uint32_t>(values.size()) - first;
            std::vector<uint32_t> range(count + 1, 0xDEADBEEFu);
            ASSERT_TRUE(packed.UnpackInts(range.data(), first, count)) << bits << " bits from " << first;
            EXPECT_TRUE(std::equal(values.begin() + first, values.end(), range.begin())) << bits << " bits from " << first;
            EXPECT_EQ(0xDEADBEEFu, range[count]);
            EXPECT_FALSE(packed.UnpackInts(range.data(), first, count + 1)) << bits << " bits from " << first;
        }
    }
}

TEST(PackedIntVector, UnpackingRefusesBitSizesAboveThirtyTwoAndShortData)
{
    const uint32_t values[] = {7, 7, 7, 7};
    PackedIntVector packed;
    packed.PackInts(values, 4);
    uint32_t back[8];
    packed.m_BitSize = 33;
    EXPECT_FALSE(packed.UnpackInts(back));
    packed.m_BitSize = 3;
    packed.m_NumItems = 8;
    EXPECT_FALSE(packed.UnpackInts(back)) << "24 bits do not fit in 2 bytes";
    packed.m_NumItems = 5;
    EXPECT_TRUE(packed.UnpackInts(back));
}

// A curve with no keys: no data and, from an empty array, no destination either.
TEST(PackedIntVector, NoItemsOfWholeBytesUnpackIntoNothing)
{
    for (uint8_t bits : {8, 16, 32})
    {
        PackedIntVector empty;
        empty.m_BitSize = bits;
        EXPECT_TRUE(empty.UnpackInts(static_cast<uint32_t*>(nullptr))) << int(bits);
        EXPECT_TRUE(empty.UnpackInts(static_cast<uint16_t*>(nullptr))) << int(bits);
    }
}

TEST(PackedFloatVector, EndsOfTheRangeComeBackAndRangesAdjustTheBits)
{
    const float values[] = {-2.5f, 0.25f, 7.5f};
    PackedFloatVector packed;
    packed.PackFloats(values, 1, 4, 3, 10, false);
    EXPECT_EQ(-2.5f, packed.m_Start);
    EXPECT_EQ(10.0f, packed.m_Range);
    float back[3];
    ASSERT_TRUE(packed.UnpackFloats(back, 1, 4));
    EXPECT_EQ(-2.5f, back[0]);
    EXPECT_EQ(7.5f, back[2]);
    EXPECT_NEAR(0.25f, back[1], 10.0f / 1023);

    const struct
    {
        float span;
        int bits;
    } uvRanges[] = {{4.0f, 12}, {0.5f, 9}, {1.0f, 10}};
    for (const auto& c : uvRanges)
    {
        const float uv[] = {0.0f, c.span, c.span / 3, 0.0f};
        PackedFloatVector uvs;
        uvs.PackFloats(uv, 2, 8, 2, 10, true);
        EXPECT_EQ(c.bits, uvs.m_BitSize) << c.span;
        EXPECT_EQ(4u, uvs.m_NumItems);
    }

    // Interleaved chunks: every other float of a stride-8 source, unpacked from item 1 on.
    const float pairs[] = {1, 100, 2, 100, 3, 100};
    PackedFloatVector firsts;
    firsts.PackFloats(pairs, 1, 8, 3, 16, false);
    float tail[2];
    ASSERT_TRUE(firsts.UnpackFloats(tail, 1, 4, 1, 2));
    EXPECT_NEAR(2.0f, tail[0], 1e-4f);
    EXPECT_NEAR(3.0f, tail[1], 1e-4f);
    EXPECT_FALSE(firsts.UnpackFloats(tail, 1, 4, 2, 2)) << "past the last item";
}

// Runs of three-float chunks read whole, item by item and from an item inside the data agree for
// every bit size, and every item comes back within a step of its value, up to the last one (whose
// read window passes the end).
TEST(PackedFloatVector, ChunkRunsReadUpToTheLastItemOfEveryBitSize)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-50.0f, 50.0f);
    for (int bits = 1; bits <= 32; ++bits)
        for (int chunks : {1, 2, 5, 41, 700})
        {
            std::vector<float> source(size_t(chunks) * 3);
            for (float& f : source)
                f = value(random);
            PackedFloatVector packed;
            packed.PackFloats(source.data(), 3, 12, chunks, bits, false);
            std::vector<float> whole(source.size()), alone(source.size());
            ASSERT_TRUE(packed.UnpackFloats(whole.data(), 3, 12)) << bits;
            for (size_t i = 0; i < source.size(); ++i)
                ASSERT_TRUE(packed.UnpackFloats(&alone[i], 1, 4, int(i), 1));
            const float step = packed.m_Range / float(bits >= 32 ? 4294967295.0 : double((1ull << bits) - 1));
            for (size_t i = 0; i < source.size(); ++i)
            {
                ASSERT_EQ(alone[i], whole[i]) << bits << " bits, item " << i;
                ASSERT_NEAR(source[i], whole[i], step * 1.01f + 1e-4f) << bits << " bits, item " << i;
            }
            // Pairs and triples from items on either side of an eight-item boundary, into a stride
            // that leaves a gap after each: the gaps stay as they were.
            for (int values : {2, 3})
                for (int first : {1, 6})
                {
                    const int chunks = std::max(0, (int(source.size()) - first) / values);
                    const int stride = values + 1;
                    std::vector<float> spread(size_t(chunks) * size_t(stride) + 1, -7.0f);
                    ASSERT_EQ(first <= int(source.size()),
                              packed.UnpackFloats(spread.data(), values, 4 * stride, first, chunks)) << bits;
                    for (int c = 0; c < chunks; ++c)
                    {
                        for (int v = 0; v < values; ++v)
                            ASSERT_EQ(whole[size_t(first + values * c + v)], spread[size_t(stride * c + v)])
                                << bits << " bits, " << values << " values, chunk " << c;
                        ASSERT_EQ(-7.0f, spread[size_t(stride * c + values)]) << bits << " bits, " << values << " values, chunk " << c;
                    }
                }
        }
}

// Random bytes of every bit size read from several first items against a bit-by-bit reading:
// each value is the start plus the item times the range's step in double, rounded once to float,
// whichever path (whole blocks, wider blocks, the ends) read it.
TEST(PackedFloatVector, EveryItemIsItsBitsScaledInDoubleAndRoundedOnce)
{
    std::mt19937 random(11);
    for (int bits = 1; bits <= 32; ++bits)
    {
        PackedFloatVector packed;
        packed.m_BitSize = uint8_t(bits);
        packed.m_NumItems = 1501;
        packed.m_Start = -3.7f;
        packed.m_Range = 11.3f;
        packed.m_Data.resize_initialized((size_t(packed.m_NumItems) * bits + 7) / 8, 0);
        for (uint8_t& byte : packed.m_Data)
            byte = uint8_t(random());
        const double maximum = bits == 32 ? 4294967295.0 : double((1ull << bits) - 1);
        const double scale = double(packed.m_Range) / maximum;
        for (int first : {0, 3, 8, 13})
        {
            const int count = int(packed.m_NumItems) - first;
            std::vector<float> back(static_cast<size_t>(count));
            ASSERT_TRUE(packed.UnpackFloats(back.data(), 1, 4, first, count)) << bits;
            for (int i = 0; i < count; ++i)
            {
                uint64_t item = 0;
                for (int b = 0; b < bits; ++b)
                {
                    const size_t bit = size_t(first + i) * size_t(bits) + size_t(b);
                    item |= uint64_t((packed.m_Data[bit / 8] >> (bit % 8)) & 1u) << b;
                }
                ASSERT_EQ(static_cast<float>(double(packed.m_Start) + double(item) * scale), back[size_t(i)])
                    << bits << " bits, item " << first + i;
            }
        }
    }
}

TEST(PackedFloatVector, AZeroRangeOrZeroBitsGiveTheStart)
{
    const float same[] = {3.25f, 3.25f};
    PackedFloatVector packed;
    packed.PackFloats(same, 1, 4, 2, 6, false);
    float back[2];
    ASSERT_TRUE(packed.UnpackFloats(back, 1, 4));
    EXPECT_EQ(3.25f, back[0]);
    EXPECT_EQ(3.25f, back[1]);

    // A range far below 1 adjusts the bits below 1: one bit is kept, so both ends come back.
    const float tiny[] = {0.0f, 0.0001f};
    PackedFloatVector few;
    few.PackFloats(tiny, 1, 4, 2, 8, true);
    EXPECT_EQ(1, few.m_BitSize);
    ASSERT_TRUE(few.UnpackFloats(back, 1, 4));
    EXPECT_FLOAT_EQ(0.0001f, back[1]);

    // Data may still carry 0 bits: every value is the start.
    few.m_BitSize = 0;
    ASSERT_TRUE(few.UnpackFloats(back, 1, 4));
    EXPECT_EQ(0.0f, back[1]);
}

TEST(PackedQuatVector, IdentityPacksAsSelectorThreeWithMidpointComponents)
{
    const Quaternionf identity(0, 0, 0, 1);
    PackedQuatVector packed;
    packed.PackQuats(&identity, 1);
    ASSERT_EQ(4u, packed.m_Data.size());
    const uint32_t word = packed.m_Data[0] | packed.m_Data[1] << 8 | packed.m_Data[2] << 16 | uint32_t(packed.m_Data[3]) << 24;
    EXPECT_EQ(3u | 255u << 3 | 511u << 12 | 511u << 22, word);
    Quaternionf back;
    ASSERT_TRUE(packed.UnpackQuats(&back));
    EXPECT_NEAR(-0.002f, back.x, 0.0005f);
    EXPECT_NEAR(-0.001f, back.y, 0.0005f);
    EXPECT_NEAR(-0.001f, back.z, 0.0005f);
    EXPECT_NEAR(1.0f, back.w, 1e-5f);
}

TEST(PackedQuatVector, SignsAndRandomRotationsSurviveWithinAStep)
{
    const Quaternionf negatives[] = {Quaternionf(0, 0, 0, -1), Quaternionf(0.1f, -0.9f, 0.3f, 0.3f)};
    PackedQuatVector packed;
    packed.PackQuats(negatives, 2);
    Quaternionf back[2];
    ASSERT_TRUE(packed.UnpackQuats(back));
    EXPECT_NEAR(-1.0f, back[0].w, 1e-5f);
    EXPECT_LT(back[1].y, -0.85f) << "the largest component keeps its sign, the others are not flipped";
    EXPECT_GT(back[1].x, 0.09f);

    std::mt19937 random(9205);
    std::normal_distribution<float> normal;
    std::vector<Quaternionf> rotations(500);
    for (Quaternionf& q : rotations)
    {
        q = Quaternionf(normal(random), normal(random), normal(random), normal(random));
        const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
        q = Quaternionf(q.x / length, q.y / length, q.z / length, q.w / length);
    }
    packed.PackQuats(rotations.data(), 500);
    std::vector<Quaternionf> unpacked(500);
    ASSERT_TRUE(packed.UnpackQuats(unpacked.data()));
    for (size_t i = 0; i < rotations.size(); ++i)
    {
        int largest = 0;
        for (int k = 1; k < 4; ++k)
            if (std::fabs(rotations[i][k]) > std::fabs(rotations[i][largest]))
                largest = k;
        // Stored components within one 9-bit step; the rebuilt one gathers the others' errors.
        for (int k = 0; k < 4; ++k)
            ASSERT_NEAR(rotations[i][k], unpacked[i][k], (k == largest ? 3.0f : 1.0f) * 2.0f / 511) << i << " component " << k;
    }
}

TEST(PackedQuatVector, OverlongStoredComponentsRebuildZeroAndShortDataIsRefused)
{
    PackedQuatVector packed;
    packed.m_NumItems = 1;
    packed.m_Data.resize_initialized(4, 0xFF); // selector 7: largest w, negative; x, y, z all +1
    Quaternionf back;
    ASSERT_TRUE(packed.UnpackQuats(&back));
    EXPECT_EQ(0.0f, back.w);
    EXPECT_FALSE(std::isnan(back.w));
    packed.m_NumItems = 2;
    EXPECT_FALSE(packed.UnpackQuats(&back));
}
