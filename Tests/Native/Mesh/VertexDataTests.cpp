/*
 * Checks how vertex channels are laid out in streams, resized, converted between formats and
 * transformed. VertexData turns a channel mask, a stream set and a format table into offsets and
 * strides, and Resize carries existing vertices over into the new layout. Where the formats
 * differ, it goes through the half and byte conversions that are tested by themselves here.
 * TransformVertices then reads such channels and writes packed vertices, with its specialised
 * kernels held to the generic loop's exact bytes. Channel accessors are fetched again after each
 * Resize, because the layout behind them may have changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Geometry/TransformVertices.h"
#include "Runtime/Filters/Mesh/VertexData.h"
#include "Runtime/Filters/Mesh/VertexFormatConversion.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Takes 12 + 12 + 8 = 32 bytes per vertex in the float formats.
constexpr uint32_t kPosNormalUv = kVertexChannelPositionMask | kVertexChannelNormalMask | kVertexChannelTexCoord0Mask;

// The expected numbers are worked out by hand from the channel sizes, so a change to the layout
// rules shows up here.
TEST(VertexDataLayout, ChannelsStreamsAndSizesFollowTheTables)
{
    // Inputs for ComputeLayout followed by the strides, second stream offset and total size they
    // must give.
    struct Case
    {
        uint32_t mask;
        const StreamMaskSet* streams;
        uint32_t count;
        uint8_t strides[2];
        uint32_t secondOffset;
        uint32_t dataSize;
    };
    const uint32_t skinnedMask = kPosNormalUv | kVertexChannelTangentMask;
    const Case cases[] = {
        // position 0, normal 12, UV 24 in one stream of 32 bytes.
        { kPosNormalUv, &kStreamMasksSingle, 10, { 32, 0 }, 0, 320 },
        // stream 0: position, normal, tangent (40); stream 1: UV (8) after 40 x 3 = 120 rounded to 128.
        { skinnedMask, &kStreamMasksSkinned, 3, { 40, 8 }, 128, 152 },
        // No stream holds colour alone in the second stream set's first stream: only stream 1.
        { kVertexChannelColorMask, &kStreamMasksSkinned, 5, { 0, 4 }, 0, 20 },
    };
    // The third case leaves stream 0 empty, so stream 1 starts at offset 0 and 5 x 4 bytes is the
    // whole size. In the second case the total is 128 + 3 x 8 = 152; the padding counts towards
    // it.
    for (const Case& c : cases)
    {
        VertexData data;
        data.ComputeLayout(c.mask, c.count, *c.streams, kChannelFormatsFloat);
        EXPECT_EQ(c.strides[0], data.GetStream(0).stride);
        EXPECT_EQ(c.strides[1], data.GetStream(1).stride);
        EXPECT_EQ(c.secondOffset, data.GetStream(1).offset);
        EXPECT_EQ(c.dataSize, data.GetDataSize());
        EXPECT_EQ(c.mask, data.GetChannelMask());
        // The vertex size adds up the strides of both streams but not the padding between them.
        EXPECT_EQ(uint32_t(c.strides[0] + c.strides[1]), data.GetVertexSize());
    }
    VertexData single;
    single.ComputeLayout(kPosNormalUv, 10, kStreamMasksSingle, kChannelFormatsFloat);
    EXPECT_EQ(12, single.GetChannel(kShaderChannelNormal).offset);
    EXPECT_EQ(24, single.GetChannel(kShaderChannelTexCoord0).offset);
    // A channel that is not in the mask is recognised by its dimension of 0.
    EXPECT_EQ(0, single.GetChannel(kShaderChannelTangent).dimension);

    // A mask outside the stream set gives nothing at all.
    StreamMaskSet onlyNormals = { { kVertexChannelNormalMask, 0, 0, 0 } };
    VertexData none;
    // Channels that no stream accepts are dropped, and since position was the sole one asked for,
    // the count of 7 has nothing left to multiply.
    none.ComputeLayout(kVertexChannelPositionMask, 7, onlyNormals, kChannelFormatsFloat);
    EXPECT_EQ(0u, none.GetVertexSize());
    EXPECT_EQ(0u, none.GetDataSize());
    EXPECT_EQ(0u, none.GetChannelMask());
}

// Two questions about an existing layout: whether its formats equal a table's, and whether its
// streams could belong to a stream set.
TEST(VertexDataLayout, FormatsMatchIgnoresAbsentChannelsAndStreamsFitChecksSubsets)
{
    VertexData data;
    data.ComputeLayout(kVertexChannelPositionMask | kVertexChannelColorMask, 1, kStreamMasksSingle, kChannelFormatsFloat);
    EXPECT_TRUE(data.FormatsMatch(kChannelFormatsHalf)) << "position and colour agree in every table";
    EXPECT_TRUE(data.FormatsMatch(kChannelFormatsCompressed));
    data.ComputeLayout(kPosNormalUv, 1, kStreamMasksSingle, kChannelFormatsFloat);
    // Normals and UVs are stored differently in the half table, and now they are present, so the
    // comparison counts them.
    EXPECT_FALSE(data.FormatsMatch(kChannelFormatsHalf));
    EXPECT_TRUE(data.StreamsFitMasks(kStreamMasksSingle));
    // The one stream mixes UVs with positions and normals. The skinned set keeps UVs in a stream
    // of their own, so no stream there contains this mix.
    EXPECT_FALSE(data.StreamsFitMasks(kStreamMasksSkinned));
}

// Writes small whole numbers that differ by vertex and by component. They are exact in floats, so
// the tests can compare them for equality after a resize. The position channel must hold three
// floats.
void FillPositions(VertexData& data, uint32_t count)
{
    StrideIterator<Vector3f> positions = data.GetVector3fChannel(kShaderChannelVertex);
    for (uint32_t i = 0; i < count; ++i)
        positions[i] = Vector3f(float(i), float(i) * 2, -float(i));
}

TEST(VertexDataResize, InPlaceWithOneStreamAndThroughConversionWithTwo)
{
    VertexData single;
    single.Resize(4, kPosNormalUv, kStreamMasksSingle, kChannelFormatsFloat);
    FillPositions(single, 4);
    // With one stream, vertex i stays at i x 32 bytes whatever the count, so growing does not
    // rearrange anything.
    single.Resize(100, kPosNormalUv, kStreamMasksSingle, kChannelFormatsFloat);
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(Vector3f(float(i), float(i) * 2, -float(i)), single.GetVector3fChannel(kShaderChannelVertex)[i]);

    VertexData skinned;
    skinned.Resize(4, kPosNormalUv, kStreamMasksSkinned, kChannelFormatsFloat);
    FillPositions(skinned, 4);
    StrideIterator<Vector2f> uv = skinned.GetVector2fChannel(kShaderChannelTexCoord0);
    for (uint32_t i = 0; i < 4; ++i)
        uv[i] = Vector2f(float(i) + 0.5f, 1.0f);
    // The second stream begins after all of the first, so its offset depends on the count: stream
    // 0 grows from 4 x 24 = 96 bytes to 50 x 24 = 1200. The UVs must be moved there, or they would
    // be read from among the positions.
    const uint32_t oldSecondOffset = skinned.GetStream(1).offset;
    skinned.Resize(50, kPosNormalUv, kStreamMasksSkinned, kChannelFormatsFloat);
    EXPECT_NE(oldSecondOffset, skinned.GetStream(1).offset);
    for (uint32_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Vector3f(float(i), float(i) * 2, -float(i)), skinned.GetVector3fChannel(kShaderChannelVertex)[i]);
        EXPECT_EQ(float(i) + 0.5f, skinned.GetVector2fChannel(kShaderChannelTexCoord0)[i].x);
    }
}

// Fixed bit patterns pin the special values first, then sweeps bound the error of a round trip.
TEST(VertexFormatConversion, HalfAndByteComponents)
{
    EXPECT_EQ(1.0f, HalfToFloat(0x3C00));
    // Negative zero compares equal to 0.0f, so the sign has to be tested separately.
    EXPECT_TRUE(std::signbit(HalfToFloat(0x8000)) && HalfToFloat(0x8000) == 0.0f);
    EXPECT_EQ(std::numeric_limits<float>::infinity(), HalfToFloat(0x7C00));
    // The lowest bit alone is the smallest subnormal half, 2 to the power -24.
    EXPECT_EQ(std::ldexp(1.0f, -24), HalfToFloat(0x0001));
    EXPECT_TRUE(std::isnan(HalfToFloat(0x7E00)));
    EXPECT_EQ(1.0f, ByteToFloat(255));
    EXPECT_EQ(-1.0f, ByteToFloat(0));
    // A byte b stands for b / 255 x 2 - 1, so 128 gives about 0.0039. No byte maps to exactly 0.
    EXPECT_NEAR(0.0039f, ByteToFloat(128), 1e-4f);

    EXPECT_EQ(0x3C00, FloatToHalf(1.0f));
    EXPECT_EQ(0x8000, FloatToHalf(-0.0f));
    // The largest finite half is 65504, so a million overflows to infinity.
    EXPECT_EQ(0x7C00, FloatToHalf(1e6f));
    EXPECT_EQ(0x0001, FloatToHalf(std::ldexp(1.0f, -24)));
    EXPECT_EQ(255, FloatToByte(1.0f));
    EXPECT_EQ(0, FloatToByte(-1.0f));
    // Values below -1 are clamped to byte 0 instead of wrapping around.
    EXPECT_EQ(0, FloatToByte(-7.0f));
    // Every float within half range comes back within half precision (11 significant bits).
    for (float value = -60000.0f; value < 60000.0f; value += 123.457f)
        EXPECT_NEAR(value, HalfToFloat(FloatToHalf(value)), std::fabs(value) / 2048.0f) << value;
    // Around zero a relative bound would shrink to nothing, so this sweep uses an absolute one.
    for (float value = -1.0f; value <= 1.0f; value += 0.0137f)
        EXPECT_NEAR(value, HalfToFloat(FloatToHalf(value)), 1.0f / 2048.0f) << value;
}

// Converts floats into each compact table and back, so both directions are covered with a single
// check at the end.
TEST(VertexDataResize, FloatChannelsConvertIntoTheCompactTables)
{
    for (const ChannelFormatTable* table : { &kChannelFormatsHalf, &kChannelFormatsCompressed })
    {
        const uint32_t mask = kPosNormalUv | kVertexChannelTangentMask | kVertexChannelColorMask;
        VertexData data;
        data.Resize(3, mask, kStreamMasksSingle, kChannelFormatsFloat);
        FillPositions(data, 3);
        for (uint32_t i = 0; i < 3; ++i)
        {
            // A unit-length normal, with each component inside the -1..1 range that a byte can
            // express.
            data.GetVector3fChannel(kShaderChannelNormal)[i] = Vector3f(0.0f, 0.6f, -0.8f);
            data.GetVector2fChannel(kShaderChannelTexCoord0)[i] = Vector2f(0.25f, 3.0f);
            data.GetVector4fChannel(kShaderChannelTangent)[i] = Vector4f(1.0f, 0.0f, 0.0f, -1.0f);
            data.GetColor32Channel(kShaderChannelColor)[i] = ColorRGBA32(1, 2, 3, 4);
        }
        LogCapture log;
        // The vertex count and mask stay the same, so the format table alone forces the
        // conversion. An empty log means that every channel had a supported pair.
        data.Resize(3, mask, kStreamMasksSingle, *table);
        EXPECT_EQ(0u, log.Count());
        // Back to floats: every channel within the compact format's precision.
        data.Resize(3, mask, kStreamMasksSingle, kChannelFormatsFloat);
        // Bytes have steps of 2 / 255, about 0.0078, and 1 / 127 is just above that. The UV check
        // keeps to 1e-3 for both tables, because a value of 3 would not fit in a byte.
        const float tolerance = table == &kChannelFormatsHalf ? 1e-3f : 1.0f / 127.0f;
        for (uint32_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(Vector3f(float(i), float(i) * 2, -float(i)), data.GetVector3fChannel(kShaderChannelVertex)[i]);
            EXPECT_NEAR(0.6f, data.GetVector3fChannel(kShaderChannelNormal)[i].y, tolerance);
            EXPECT_NEAR(-0.8f, data.GetVector3fChannel(kShaderChannelNormal)[i].z, tolerance);
            EXPECT_NEAR(3.0f, data.GetVector2fChannel(kShaderChannelTexCoord0)[i].y, 1e-3f);
            EXPECT_NEAR(-1.0f, data.GetVector4fChannel(kShaderChannelTangent)[i].w, tolerance);
            EXPECT_EQ(ColorRGBA32(1, 2, 3, 4), data.GetColor32Channel(kShaderChannelColor)[i]);
        }
    }
}

// Covers sources with more or fewer components than the target, then a pair of formats that cannot
// be converted.
TEST(VertexDataResize, DimensionsAndUnsupportedPairs)
{
    // A four-component byte source into three floats takes three; three floats into four get a 0.
    ChannelFormatTable fourByteNormals = kChannelFormatsFloat;
    fourByteNormals.channels[kShaderChannelNormal] = { kChannelFormatByte, 4 };
    ChannelFormatTable fourFloatNormals = kChannelFormatsFloat;
    fourFloatNormals.channels[kShaderChannelNormal] = { kChannelFormatFloat, 4 };
    VertexData data;
    data.Resize(1, kVertexChannelNormalMask, kStreamMasksSingle, fourByteNormals);
    uint8_t* normal = data.GetChannelPointer(kShaderChannelNormal);
    const uint8_t bytes[4] = { 255, 0, 128, 255 };
    // The raw bytes are written straight into the channel: 255 reads back as 1, 0 as -1 and 128 as
    // about 0.0039. The fourth byte has no place in three floats and is left out.
    std::memcpy(normal, bytes, 4);
    data.Resize(1, kVertexChannelNormalMask, kStreamMasksSingle, kChannelFormatsFloat);
    EXPECT_EQ(Vector3f(1.0f, -1.0f, 128 / 255.0f * 2 - 1), data.GetVector3fChannel(kShaderChannelNormal)[0]);
    ChannelFormatTable threeByteNormals = kChannelFormatsFloat;
    threeByteNormals.channels[kShaderChannelNormal] = { kChannelFormatByte, 3 };
    VertexData three;
    three.Resize(1, kVertexChannelNormalMask, kStreamMasksSingle, threeByteNormals);
    std::memcpy(three.GetChannelPointer(kShaderChannelNormal), bytes, 3);
    // The added fourth component is a plain 0, not the -1 that a zero byte would decode to.
    three.Resize(1, kVertexChannelNormalMask, kStreamMasksSingle, fourFloatNormals);
    EXPECT_EQ(Vector4f(1.0f, -1.0f, 128 / 255.0f * 2 - 1, 0.0f), three.GetVector4fChannel(kShaderChannelNormal)[0]);

    // Colour words have no numeric form: the pair is refused, other channels still copy.
    ChannelFormatTable colorAsFloat = kChannelFormatsFloat;
    colorAsFloat.channels[kShaderChannelColor] = { kChannelFormatFloat, 4 };
    VertexData colored;
    colored.Resize(2, kVertexChannelPositionMask | kVertexChannelColorMask, kStreamMasksSingle, kChannelFormatsFloat);
    FillPositions(colored, 2);
    LogCapture log;
    // One message for two vertices: the refusal is per channel, not per vertex.
    colored.Resize(2, kVertexChannelPositionMask | kVertexChannelColorMask, kStreamMasksSingle, colorAsFloat);
    EXPECT_EQ(1, log.Count("Unsupported conversion of vertex formats"));
    EXPECT_EQ(Vector3f(1, 2, -1), colored.GetVector3fChannel(kShaderChannelVertex)[1]);
}

// Compares the kernels with the generic loop over several channel sets, then checks a few results
// by hand.
TEST(TransformVertices, KernelsAgreeWithTheGenericLoopAndUniformScaleKeepsNormalLength)
{
    const uint32_t mask = kVertexChannelAllMask;
    const uint32_t count = 9;
    VertexData data;
    data.Resize(count, mask, kStreamMasksSingle, kChannelFormatsFloat);
    for (uint32_t i = 0; i < count; ++i)
    {
        data.GetVector3fChannel(kShaderChannelVertex)[i] = Vector3f(float(i), 1.0f, 2.0f);
        data.GetVector3fChannel(kShaderChannelNormal)[i] = Vector3f(0.0f, 1.0f, 0.0f);
        data.GetColor32Channel(kShaderChannelColor)[i] = ColorRGBA32(uint8_t(i), 2, 3, 4);
        data.GetVector2fChannel(kShaderChannelTexCoord0)[i] = Vector2f(0.5f, float(i));
        data.GetVector2fChannel(kShaderChannelTexCoord1)[i] = Vector2f(float(i), 0.25f);
        data.GetVector4fChannel(kShaderChannelTangent)[i] = Vector4f(1.0f, 0.0f, 0.0f, -1.0f);
    }
    // Describes the chosen channels of data as input. A bit's position in the mask is the
    // channel's number, so 0x03 selects position and normal.
    auto input = [&data](uint32_t channels) {
        // Starts zeroed, so a channel that is not picked keeps a null pointer.
        TransformVerticesInput in = {};
        // Generic over the target because each channel has its own pointer type, which decltype
        // recovers for the cast.
        auto pick = [&](int channel, auto& target) {
            if (channels & (1u << channel))
                target = { reinterpret_cast<decltype(target.pointer)>(data.GetChannelPointer(channel)),
                           data.GetChannelStride(channel) };
        };
        pick(kShaderChannelVertex, in.position);
        pick(kShaderChannelNormal, in.normal);
        pick(kShaderChannelColor, in.color);
        pick(kShaderChannelTexCoord0, in.texCoord0);
        pick(kShaderChannelTexCoord1, in.texCoord1);
        pick(kShaderChannelTangent, in.tangent);
        return in;
    };
    Matrix4x4f matrix;
    matrix.MakeScale(Vector3f(2.0f, 2.0f, 2.0f));
    // The position comes after MakeScale, which sets up the whole matrix and would wipe it out.
    matrix.SetPosition(Vector3f(10.0f, 0.0f, 0.0f));
    for (uint32_t channels : { 0x01u, 0x03u, 0x0Bu, 0x1Fu, 0x3Fu, 0x2Bu, 0x11u })
    {
        // All six channels need 12 + 12 + 4 + 8 + 8 + 16 = 60 bytes, so 64 per vertex is enough
        // for every mask.
        std::vector<uint8_t> kernel(count * 64), generic(count * 64);
        // The last argument chooses the path: false allows a kernel, true forces the generic loop.
        // Both return the end of what they wrote.
        uint8_t* kernelEnd = TransformVertices(input(channels), kernel.data(), matrix, count, false);
        uint8_t* genericEnd = TransformVertices(input(channels), generic.data(), matrix, count, true);
        // The lengths must agree first, because the byte comparison below covers only the generic
        // output's length.
        ASSERT_EQ(genericEnd - generic.data(), kernelEnd - kernel.data()) << channels;
        EXPECT_EQ(0, std::memcmp(kernel.data(), generic.data(), size_t(genericEnd - generic.data()))) << channels;
    }
    // Position and normal give six floats per vertex, so vertex 2 starts at float 12 and its
    // normal's y is at 12 + 4.
    std::vector<float> out(count * 6);
    TransformVertices(input(0x03), reinterpret_cast<uint8_t*>(out.data()), matrix, count, false);
    EXPECT_EQ(14.0f, out[6 * 2 + 0]) << "2 x 2 + 10";
    EXPECT_EQ(1.0f, out[6 * 2 + 4]) << "the normal keeps its length under a uniform scale";

    // A zero first column leaves directions unscaled.
    Matrix4x4f flat;
    flat.MakeScale(Vector3f(0.0f, 3.0f, 1.0f));
    // The normal (0, 1, 0) comes out as 3 because y is scaled by 3 and nothing brings it back to
    // unit length. Under the uniform scale of 2 above, the factor was divided out again.
    TransformVertices(input(0x03), reinterpret_cast<uint8_t*>(out.data()), flat, count, true);
    EXPECT_EQ(3.0f, out[4]);
}
} // namespace
