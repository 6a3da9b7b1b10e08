/*
 * Round-trip and corruption tests for meshes, through the serialized byte stream and through the
 * packed arrays alone. The stream tests write a mesh to bytes, damage them in some cases, read
 * them into a fresh mesh and check its contents and the captured log. The packing tests mostly run
 * CompressMesh and DecompressMesh with no stream between, or fill a CompressedMesh by hand, and
 * several take their tolerance or expected bits from the packed arrays themselves. A mesh needs
 * its data and compression level set before it is written. The last test builds a cube from a text
 * description instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"
#include "Tests/Native/Support/DataRoundTrip.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Returns the offset of the first match, or bytes.size() when there is none, because std::search
// then gives the end. Callers must assert that the offset is below the size before they index with
// it.
size_t Find(const Bytes& bytes, const std::vector<uint8_t>& pattern)
{
    return size_t(std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end()) - bytes.begin());
}

TEST(MeshSerialization, WriteReadWriteIsByteIdenticalPackedAndNot)
{
    for (uint8_t compression : { 0, 1, 2, 3 })
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        MakeFullMesh(mesh);
        mesh.SetMeshCompression(compression);
        const Bytes first = WriteMesh(mesh);
        Mesh read(kMemGeometry, CreationModeDefault);
        LogCapture log;
        ASSERT_TRUE(ReadMesh(read, first)) << int(compression);
        EXPECT_EQ(0u, log.Count()) << int(compression);
        EXPECT_EQ(4u, read.GetVertexCount());
        EXPECT_EQ(2, read.GetSubMeshCount());
        EXPECT_EQ(4u, read.GetSkin().size());
        // Only level 0 is compared with the first bytes. At levels 1 to 3 the first write already
        // rounds the values, so the comparison has to start from the bytes of a mesh that was read
        // back.
        if (compression == 0)
            EXPECT_EQ(first, WriteMesh(read));
        else
        {
            // Packing is lossy once; what was unpacked packs to the same bytes again.
            const Bytes second = WriteMesh(read);
            Mesh again(kMemGeometry, CreationModeDefault);
            ASSERT_TRUE(ReadMesh(again, second));
            EXPECT_EQ(second, WriteMesh(again)) << int(compression);
        }
    }
}

TEST(MeshSerialization, ReadingWithHalfFloatVerticesConvertsIntoTheCompactFormats)
{
    // The capability flag is global, so it has to stay set while the meshes of this test are read
    // and awakened. The guard puts the old value back at the end of the scope, even when an ASSERT
    // returns early.
    ScopedHalfFloatVertices half;
    for (uint8_t compression : { 0, 2 })
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        MakeFullMesh(mesh);
        // Without a skin: skinned meshes keep full-float positions, normals and tangents.
        mesh.SetBoneWeights(nullptr, 0);
        mesh.SetMeshCompression(compression);
        mesh.SetStreamCompression(2);
        const Bytes bytes = WriteMesh(mesh);
        Mesh read(kMemGeometry, CreationModeDefault);
        LogCapture log;
        ASSERT_TRUE(ReadMesh(read, bytes));
        read.PostLoadAwake(kDidLoadFromDisk);
        EXPECT_EQ(0u, log.Count());
        EXPECT_TRUE(read.GetVertexData().FormatsMatch(kChannelFormatsCompressed));
        // The pointer is read as raw bytes, which only makes sense if the format check above held:
        // with float normals, normal[2] would be a byte of x and not the z component.
        const uint8_t* normal = read.GetVertexData().GetChannelPointer(kShaderChannelNormal);
        EXPECT_EQ(255, normal[2]) << "normal z = 1 as a byte";
        // Exact equality is fair here because 0 and 1 are both exact as half floats.
        EXPECT_EQ(Vector3f(1, 1, 0), read.GetPositions()[2]);

        // The skinned mesh: compact colours and UVs, float positions, normals and tangents.
        Mesh skinned(kMemGeometry, CreationModeDefault);
        MakeFullMesh(skinned);
        skinned.SetMeshCompression(compression);
        skinned.SetStreamCompression(2);
        Mesh readSkinned(kMemGeometry, CreationModeDefault);
        ASSERT_TRUE(ReadMesh(readSkinned, WriteMesh(skinned)));
        readSkinned.PostLoadAwake(kDidLoadFromDisk);
        for (int channel : { kShaderChannelVertex, kShaderChannelNormal, kShaderChannelTangent })
            EXPECT_EQ(kChannelFormatFloat, readSkinned.GetVertexData().GetChannel(channel).format) << channel;
        EXPECT_EQ(kChannelFormatsCompressed.channels[kShaderChannelTexCoord0].format,
                  readSkinned.GetVertexData().GetChannel(kShaderChannelTexCoord0).format);
        EXPECT_EQ(0.0f, readSkinned.GetNormals()[2].x);
        EXPECT_EQ(1.0f, readSkinned.GetNormals()[2].z);
    }
}

TEST(MeshSerialization, CorruptDataIsRefusedAndLeavesAnEmptyMesh)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeQuad(mesh);
    const Bytes good = WriteMesh(mesh);
    // Layout: name (4), sub-mesh count (4), firstByte, indexCount, ...
    const size_t indexCountAt = 12;
    // These are the quad's six indices 0, 1, 2, 0, 2, 3 as 16-bit little-endian numbers. Searching
    // for them spares the test from knowing the size of what is written before them.
    const size_t indicesAt = Find(good, { 0, 0, 1, 0, 2, 0, 0, 0, 2, 0, 3, 0 });
    // Matches three 32-bit values, 0x0B, 4 and 6, at the start of the vertex data. The two offsets
    // below count from here.
    const size_t vertexDataAt = Find(good, { 0x0B, 0, 0, 0, 4, 0, 0, 0, 6, 0, 0, 0 });
    ASSERT_LT(indicesAt, good.size());
    ASSERT_LT(vertexDataAt, good.size());
    // After the 12 matched bytes come channel records of four bytes. Skipping one lands on the
    // normal's record, where byte 2 is the format and byte 3 the dimension, so the dimension case
    // uses normalFormatAt + 1.
    const size_t normalFormatAt = vertexDataAt + 12 + 4 + 2;
    // The 24 bytes are six channel records of four bytes, and another 4 + 48 bytes lie between
    // them and the data size. If the written layout changes, these sums must change too, or the
    // case damages a different field.
    const size_t dataSizeAt = vertexDataAt + 12 + 24 + 4 + 48;
    struct Case
    {
        const char* what;
        size_t at;
        uint32_t value;
        int bytes;
    };
    // The quad has 4 vertices and 6 indices. Writing at indicesAt + 2 turns the second index from
    // 1 into 9, and the sub-mesh's index count goes from 6 to 100, so each case breaks a single
    // field and leaves its neighbours as written.
    const Case cases[] = {
        { "index past the vertices", indicesAt + 2, 9, 2 },
        { "sub-mesh past the indices", indexCountAt, 100, 4 },
        { "channel format above 3", normalFormatAt, 7, 1 },
        { "channel dimension above 4", normalFormatAt + 1, 200, 1 },
        { "data size unlike the layout", dataSizeAt, 16, 4 },
    };
    for (const Case& c : cases)
    {
        Bytes bad = good;
        // Copies the low bytes of the 32-bit value, which relies on a little-endian machine: value
        // 9 with 2 bytes writes 09 00.
        std::memcpy(&bad[c.at], &c.value, size_t(c.bytes));
        Mesh read(kMemGeometry, CreationModeDefault);
        LogCapture log;
        // The result is not looked at here; refusal is judged by at least one log message and by
        // the emptied mesh. The truncation loop below judges by the result instead.
        ReadMesh(read, bad);
        EXPECT_LE(1u, log.Count()) << c.what;
        EXPECT_EQ(0u, read.GetVertexCount()) << c.what;
        EXPECT_TRUE(read.GetIndexBuffer().empty()) << c.what;
        // A refused mesh still goes through the awake step, and afterwards must have no buffer to
        // draw.
        read.PostLoadAwake(kDidLoadFromDisk);
        EXPECT_EQ(nullptr, read.GetVBOForDrawing(0)) << c.what;
    }
    // Every truncation reads safely.
    for (size_t length = 0; length < good.size(); ++length)
    {
        // The loop stops one byte short of the full size, so each prefix from the empty one up to
        // good.size() - 1 bytes is tried.
        Mesh read(kMemGeometry, CreationModeDefault);
        LogCapture log;
        EXPECT_FALSE(ReadMesh(read, Bytes(good.begin(), good.begin() + long(length)))) << length;
    }
}

// The index check reads long buffers many at a time: an index past the vertices is found wherever
// it lies (first, inside a round, in the tail) and whatever its top bit.
TEST(MeshSerialization, AnIndexPastTheVerticesIsFoundAnywhereInALongBuffer)
{
    // The indices repeat 0 to 39, so 96 of them make two full runs and 16 more, and the largest
    // valid value is 39.
    const uint32_t kVertices = 40, kIndices = 96;
    std::vector<Vector3f> positions(kVertices);
    for (uint32_t i = 0; i < kVertices; ++i)
        positions[i] = Vector3f(float(i), float(i % 3), 0.0f);
    std::vector<uint32_t> indices(kIndices);
    for (uint32_t i = 0; i < kIndices; ++i)
        indices[i] = i % kVertices;
    Mesh mesh(kMemGeometry, CreationModeDefault);
    mesh.SetVertices(positions.data(), kVertices);
    mesh.SetIndices(0, indices.data(), kIndices, 0, 0);
    const Bytes good = WriteMesh(mesh);
    // The runs restart at indices 40 and 80, so this pattern occurs more than once. Find returns
    // the first match, which is index 0 of the buffer.
    const size_t indicesAt = Find(good, { 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0 });
    ASSERT_LT(indicesAt, good.size());
    // The undamaged bytes are read first, so that a refusal below can only come from the one
    // changed index.
    Mesh read(kMemGeometry, CreationModeDefault);
    EXPECT_TRUE(ReadMesh(read, good));
    EXPECT_EQ(kVertices, read.GetVertexCount());
    struct Case
    {
        size_t index;
        uint16_t value;
    };
    // With 40 vertices, 40 is the smallest bad index. As signed 16-bit numbers 0x8000 and 0xFFFF
    // are -32768 and -1, so a signed comparison would take them for values below 40. Positions 0
    // and 95 are the two ends of the buffer.
    for (const Case& c : { Case{ 0, 40 }, Case{ 17, 0xFFFF }, Case{ 40, 0x8000 }, Case{ 63, 41 }, Case{ 95, 40 } })
    {
        Bytes bad = good;
        std::memcpy(&bad[indicesAt + 2 * c.index], &c.value, 2);
        Mesh refused(kMemGeometry, CreationModeDefault);
        LogCapture log;
        ReadMesh(refused, bad);
        EXPECT_EQ(1u, log.CountContaining("an index references a vertex it does not have")) << c.index;
        EXPECT_EQ(0u, refused.GetVertexCount()) << c.index;
    }
}

TEST(MeshCompression, PackedArraysFollowTheStatedExamples)
{
    // UV ranges adjust the bits: 0..4 at level 2 gets 12, 0..0.5 gets 9.
    for (auto [top, bits] : { std::pair<float, int>{ 4.0f, 12 }, { 0.5f, 9 } })
    {
        // The bits follow the range so that the step stays about the same: 4 / 4095 and 0.5 / 511
        // are both near 0.00098. An eightfold range costs three more bits, 12 against 9. The eight
        // items are 4 vertices times 2 components.
        Mesh mesh(kMemGeometry, CreationModeDefault);
        MakeQuad(mesh);
        const Vector2f uv[] = { { 0, 0 }, { top, 0 }, { 0, top }, { top, top } };
        mesh.SetUv(0, uv, 4);
        CompressedMesh packed;
        CompressMesh(packed, mesh, 2);
        EXPECT_EQ(bits, packed.m_UV.m_BitSize) << top;
        EXPECT_EQ(8u, packed.m_UV.m_NumItems);
        EXPECT_EQ(16, packed.m_Vertices.m_BitSize);
    }

    // Indices up to 1000 take 10 bits; the four weight cases; 4n UV values give a second set.
    Mesh mesh(kMemGeometry, CreationModeDefault);
    // 1001 vertices make index 1000 valid. That largest index sets the width: 1000 is above 511
    // and below 1024, so it needs 10 bits.
    std::vector<Vector3f> positions(1001);
    positions[1000] = Vector3f(1, 1, 1);
    mesh.SetVertices(positions.data(), 1001);
    const uint32_t triangle[] = { 0, 500, 1000 };
    mesh.SetIndices(0, triangle, 3, 0, 0);
    // Vertices other than 1 to 3 have no weight at all, only bone 5 in the first slot. They are
    // expected to pack as full weight on that bone.
    std::vector<BoneInfluence> skin(1001, BoneInfluence{ { 0, 0, 0, 0 }, { 5, 0, 0, 0 } });
    skin[1] = { { 1, 0, 0, 0 }, { 1, 0, 0, 0 } };
    skin[2] = { { 0.5f, 0.5f, 0, 0 }, { 1, 2, 0, 0 } };
    skin[3] = { { 0.25f, 0.25f, 0.25f, 0.25f }, { 1, 2, 3, 4 } };
    mesh.SetBoneWeights(skin.data(), 1001);
    std::vector<Vector2f> uv(1001, Vector2f(0.5f, 0.5f));
    mesh.SetUv(0, uv.data(), 1001);
    mesh.SetUv(1, uv.data(), 1001);
    CompressedMesh packed;
    CompressMesh(packed, mesh, 1);
    EXPECT_EQ(10, packed.m_Triangles.m_BitSize);
    EXPECT_EQ(4u * 1001, packed.m_UV.m_NumItems);
    std::vector<uint32_t> weights(packed.m_Weights.m_NumItems), bones(packed.m_BoneIndices.m_NumItems);
    ASSERT_TRUE(packed.m_Weights.UnpackInts(weights.data()));
    ASSERT_TRUE(packed.m_BoneIndices.UnpackInts(bones.data()));
    // Weights are in units of 1/31 and each vertex's must total 31. Vertices 0 and 1 store one 31.
    // Vertex 2 stores 15 and then 16, the remainder. Vertex 3 stores only 7, 7, 7, since the
    // fourth weight follows from the other three. The last 31 belongs to vertex 4.
    EXPECT_EQ((std::vector<uint32_t>{ 31, 31, 15, 16, 7, 7, 7, 31 }), std::vector<uint32_t>(weights.begin(), weights.begin() + 8));
    // Bones are stored per influence, so the two arrays do not run in step: vertex 3 has four
    // bones but three weights. In order these are 5 for vertex 0, 1 for vertex 1, 1 and 2 for
    // vertex 2, 1 to 4 for vertex 3, and 5 for vertex 4.
    EXPECT_EQ((std::vector<uint32_t>{ 5, 1, 1, 2, 1, 2, 3, 4, 5 }), std::vector<uint32_t>(bones.begin(), bones.begin() + 9));

    Mesh unpacked(kMemGeometry, CreationModeDefault);
    ASSERT_TRUE(DecompressMesh(packed, unpacked));
    EXPECT_TRUE(unpacked.GetAvailableChannels() & kVertexChannelTexCoord1Mask);
    EXPECT_EQ(1.0f, unpacked.GetSkin()[0].weight[0]);
    EXPECT_EQ(5, unpacked.GetSkin()[0].boneIndex[0]);
    // The fourth weight was not stored; it is what the others leave, 31 - 3 * 7 = 10. The quarter
    // therefore comes back as about 0.32.
    EXPECT_EQ(10.0f / 31.0f, unpacked.GetSkin()[3].weight[3]);
    EXPECT_EQ(4, unpacked.GetSkin()[3].boneIndex[3]);
    EXPECT_EQ(16.0f / 31.0f, unpacked.GetSkin()[2].weight[1]);

    // An empty packed mesh decompresses to nothing.
    Mesh empty(kMemGeometry, CreationModeDefault);
    ASSERT_TRUE(DecompressMesh(CompressedMesh(), empty));
    EXPECT_EQ(0u, empty.GetVertexCount());
    EXPECT_TRUE(empty.GetIndexBuffer().empty());
}

TEST(MeshCompression, NormalsOutsideTheUnitCircleAreRescaled)
{
    CompressedMesh packed;
    const float position[] = { 0, 0, 0 };
    packed.m_Vertices.PackFloats(position, 3, 12, 1, 8, false);
    // The second pair is there to stretch the packed range to -1..1, and is then cut off by
    // lowering m_NumItems. For (1, 1) the remainder 1 - 1 - 1 is negative, so x and y are divided
    // by the length sqrt(2) and z becomes 0.
    const float xy[] = { 1.0f, 1.0f, -1.0f, -1.0f };
    packed.m_Normals.PackFloats(xy, 2, 8, 2, 8, false);
    packed.m_Normals.m_NumItems = 2; // the first pair only: (1, 1)
    const uint32_t sign = 0;
    packed.m_NormalSigns.PackInts(&sign, 1);
    Mesh mesh(kMemGeometry, CreationModeDefault);
    ASSERT_TRUE(DecompressMesh(packed, mesh));
    const Vector3f normal = mesh.GetNormals()[0];
    EXPECT_NEAR(std::sqrt(0.5f), normal.x, 1e-6f);
    EXPECT_NEAR(std::sqrt(0.5f), normal.y, 1e-6f);
    // A sign of 0 negates z, which can give -0.0; EXPECT_EQ takes that as equal to 0.0.
    EXPECT_EQ(0.0f, normal.z);
}

// Normals rebuild four at a time and the rest one by one, batch by batch of vertices: each must be
// the bits of the one-by-one rule on its own unpacked pair and sign, inside the unit circle and
// outside it (groups with a pair outside, a group wholly inside, and the rest), in a mesh of a few
// pairs and in one of several batches whose signs are random.
TEST(MeshCompression, NormalsRebuiltInGroupsMatchTheSingleRule)
{
    // Taken in fours, the first group has (0.8, 0.8) outside the circle, the second has (1, -1),
    // and the third lies wholly inside. Three pairs are left over, two of them outside.
    const float given[] = { 0.3f, 0.4f, -0.9f, 0.1f, 0.8f, 0.8f, 0.0f, 0.0f, -0.6f, -0.7f, 1.0f, -1.0f,
                            0.05f, -0.99f, 0.7f, 0.7f, 0.1f, 0.2f, -0.3f, 0.3f, 0.5f, -0.5f, -0.1f, -0.6f,
                            -0.2f, 0.5f, 0.99f, 0.3f, -1.0f, 1.0f };
    const uint32_t givenSigns[] = { 1, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1 };
    std::mt19937 random(5);
    // Both counts leave three normals after the groups of four: 15 = 3 * 4 + 3 and 1803 = 450 * 4
    // + 3.
    for (const uint32_t count : { 15u, 1803u })
    {
        std::vector<float> pairs(2 * count);
        std::vector<uint32_t> signs(count);
        for (uint32_t i = 0; i < count; ++i)
        {
            const bool listed = i < 15;
            // The seed is fixed, but a standard library may turn it into other floats. That does
            // no harm, as the expected normals are computed from whatever pairs were packed.
            pairs[2 * i] = listed ? given[2 * i] : std::uniform_real_distribution<float>(-1.0f, 1.0f)(random);
            pairs[2 * i + 1] = listed ? given[2 * i + 1] : std::uniform_real_distribution<float>(-1.0f, 1.0f)(random);
            signs[i] = listed ? givenSigns[i] : random() & 1u;
        }
        std::vector<float> positions(3 * count, 0.0f);
        CompressedMesh packed;
        packed.m_Vertices.PackFloats(positions.data(), 3, 12, int(count), 8, false);
        packed.m_Normals.PackFloats(pairs.data(), 2, 8, int(count), 8, false);
        packed.m_NormalSigns.PackInts(signs.data(), count);
        Mesh mesh(kMemGeometry, CreationModeDefault);
        ASSERT_TRUE(DecompressMesh(packed, mesh));
        std::vector<float> xy(2 * count);
        // The expected values must start from the unpacked pairs, because 8 bits have already
        // rounded the given ones.
        ASSERT_TRUE(packed.m_Normals.UnpackFloats(xy.data(), 2, 8));
        for (uint32_t i = 0; i < count; ++i)
        {
            float x = xy[2 * i], y = xy[2 * i + 1];
            // For a pair near (0.3, 0.4), zz is about 0.75 and z about 0.866. This must stay the
            // same arithmetic in the same order as the code under test, since the results are
            // compared by their bits.
            const float zz = 1.0f - x * x - y * y;
            float z = 0.0f;
            if (zz >= 0.0f)
                z = std::sqrt(zz);
            else
            {
                const float length = std::sqrt(x * x + y * y);
                x /= length;
                y /= length;
            }
            const Vector3f expected(x, y, signs[i] ? z : -z);
            const Vector3f normal = mesh.GetNormals()[i];
            // Comparing bytes also tells -0.0 from 0.0, which an ordinary float comparison would
            // not.
            ASSERT_EQ(0, std::memcmp(&expected, &normal, sizeof(Vector3f))) << count << " normals, " << i;
        }
    }
}

// Every channel of every vertex of a mesh of a few thousand vertices comes back near its own value
// (each vertex's values differ, so a vertex read from another's items shows).
TEST(MeshCompression, ManyVerticesComeBackInEveryChannel)
{
    const uint32_t count = 2500;
    std::vector<Vector3f> positions(count), normals(count);
    std::vector<Vector4f> tangents(count);
    std::vector<Vector2f> uv0(count), uv1(count);
    std::vector<ColorRGBA32> colors(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float a = float(i) * 0.37f;
        positions[i] = Vector3f(float(i), float(i % 7), -float(i) * 0.5f);
        // The normal has unit length, 0.36 + 0.64 = 1, so z can be rebuilt from x, y and a sign.
        normals[i] = Vector3f(0.6f * std::cos(a), 0.6f * std::sin(a), i % 2 ? 0.8f : -0.8f);
        tangents[i] = Vector4f(0.6f * std::sin(a), 0.6f * std::cos(a), i % 3 ? 0.8f : -0.8f, i % 5 ? 1.0f : -1.0f);
        uv0[i] = Vector2f(float(i % 100) / 100.0f, float(i) / float(count));
        uv1[i] = Vector2f(float(i) / float(count), 0.5f);
        // The first two bytes hold the low and high parts of i, so no two vertices share a colour,
        // and the exact check below catches any mix-up.
        colors[i] = ColorRGBA32(uint8_t(i), uint8_t(i >> 8), uint8_t(i * 7), 255);
    }
    Mesh mesh(kMemGeometry, CreationModeDefault);
    mesh.SetVertices(positions.data(), count);
    mesh.SetNormals(normals.data(), count);
    mesh.SetTangents(tangents.data(), count);
    mesh.SetUv(0, uv0.data(), count);
    mesh.SetUv(1, uv1.data(), count);
    mesh.SetColors32(colors.data(), count);
    CompressedMesh packed;
    CompressMesh(packed, mesh, 2);
    Mesh unpacked(kMemGeometry, CreationModeDefault);
    ASSERT_TRUE(DecompressMesh(packed, unpacked));
    ASSERT_EQ(count, unpacked.GetVertexCount());
    // The largest error allowed is about one packing step. Positions span -1249.5 to 2499 over all
    // axes, so at 16 bits the step is 3748.5 / 65535, about 0.057. Neighbouring vertices differ by
    // 1 in x, so a value taken from the wrong vertex fails.
    const float positionStep = packed.m_Vertices.m_Range / float((1u << packed.m_Vertices.m_BitSize) - 1);
    for (uint32_t i = 0; i < count; ++i)
    {
        for (int k = 0; k < 3; ++k)
        {
            ASSERT_NEAR(positions[i][k], unpacked.GetPositions()[i][k], positionStep * 1.001f + 1e-3f) << i;
            ASSERT_NEAR(normals[i][k], unpacked.GetNormals()[i][k], 0.03f) << i;
            ASSERT_NEAR(tangents[i][k], unpacked.GetTangents()[i][k], 0.03f) << i;
        }
        ASSERT_EQ(tangents[i].w, unpacked.GetTangents()[i].w) << i;
        ASSERT_NEAR(uv0[i].x, unpacked.GetUvs(0)[i].x, 2e-3f) << i;
        ASSERT_NEAR(uv0[i].y, unpacked.GetUvs(0)[i].y, 2e-3f) << i;
        ASSERT_NEAR(uv1[i].x, unpacked.GetUvs(1)[i].x, 2e-3f) << i;
        ASSERT_EQ(colors[i].GetUInt32(), unpacked.GetColors32()[i].GetUInt32()) << i;
    }
}

// Wide stores of positions and normals may spill one float into the channel that follows them in
// the vertex: for every set of channels, every channel reads back bit for bit as the packed arrays
// give it on their own (normals as in a mesh where nothing follows them).
TEST(MeshCompression, EveryChannelSetUnpacksBitForBit)
{
    const uint32_t count = 1500;
    std::vector<Vector3f> positions(count), normals(count);
    std::vector<Vector4f> tangents(count);
    std::vector<Vector2f> uvs(count);
    std::vector<ColorRGBA32> colors(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float a = float(i) * 0.61f;
        positions[i] = Vector3f(float(i % 37) * 0.3f, float(i % 11), -float(i) * 0.25f);
        normals[i] = Vector3f(0.6f * std::cos(a), 0.6f * std::sin(a), i % 3 ? 0.8f : -0.8f);
        tangents[i] = Vector4f(0.8f * std::sin(a), 0.6f * std::cos(a), 0.0f, 1.0f);
        uvs[i] = Vector2f(float(i % 50) / 50.0f, float(i) / float(count));
        colors[i] = ColorRGBA32(uint8_t(i), uint8_t(i * 3), uint8_t(i >> 4), 200);
    }
    const int kNormals = 1, kUv = 2, kColors = 4, kTangents = 8;
    // Builds a mesh with only the channels in the set, packs it at level 1 and unpacks it. The
    // packed arrays are handed back as well, because the checks below unpack them separately to
    // get the expected bits.
    auto unpack = [&](int set, CompressedMesh& packed, Mesh& unpacked) {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        mesh.SetVertices(positions.data(), count);
        if (set & kNormals)
            mesh.SetNormals(normals.data(), count);
        if (set & kUv)
            mesh.SetUv(0, uvs.data(), count);
        if (set & kColors)
            mesh.SetColors32(colors.data(), count);
        if (set & kTangents)
            mesh.SetTangents(tangents.data(), count);
        CompressMesh(packed, mesh, 1);
        return DecompressMesh(packed, unpacked);
    };
    // The reference for normals: with positions and normals alone, no later channel can be
    // overwritten by a wide store or overwrite its spill.
    CompressedMesh lastPacked;
    Mesh normalsLast(kMemGeometry, CreationModeDefault);
    ASSERT_TRUE(unpack(kNormals, lastPacked, normalsLast));
    // Set 0 has positions with nothing after them. The others put normals, UVs or both behind the
    // positions, and end with all four optional channels together.
    for (int set : { 0, kNormals, kNormals | kUv, kNormals | kColors, kNormals | kTangents, kUv, kNormals | kUv | kColors | kTangents })
    {
        CompressedMesh packed;
        Mesh unpacked(kMemGeometry, CreationModeDefault);
        ASSERT_TRUE(unpack(set, packed, unpacked)) << set;
        std::vector<Vector3f> expectedPositions(count);
        std::vector<Vector2f> expectedUvs(count);
        // Unpacks straight into the vector as a plain array of floats, three per item and 12 bytes
        // apart, so no other channel lies next to them.
        ASSERT_TRUE(packed.m_Vertices.UnpackFloats(&expectedPositions[0].x, 3, 12));
        for (uint32_t i = 0; i < count; ++i)
            ASSERT_EQ(0, std::memcmp(&expectedPositions[i], &unpacked.GetPositions()[i], 12)) << set << " position " << i;
        if (set & kNormals)
            for (uint32_t i = 0; i < count; ++i)
                ASSERT_EQ(0, std::memcmp(&normalsLast.GetNormals()[i], &unpacked.GetNormals()[i], 12)) << set << " normal " << i;
        if (set & kUv)
        {
            // Only UV set 0 is ever filled here, so m_UV holds exactly one pair per vertex and the
            // buffer of count pairs is large enough.
            ASSERT_TRUE(packed.m_UV.UnpackFloats(&expectedUvs[0].x, 2, 8));
            for (uint32_t i = 0; i < count; ++i)
                ASSERT_EQ(0, std::memcmp(&expectedUvs[i], &unpacked.GetUvs(0)[i], 8)) << set << " uv " << i;
        }
        if (set & kColors)
            for (uint32_t i = 0; i < count; ++i)
                ASSERT_EQ(colors[i].GetUInt32(), unpacked.GetColors32()[i].GetUInt32()) << set << " colour " << i;
        if (set & kTangents)
            for (uint32_t i = 0; i < count; ++i)
                ASSERT_NEAR(tangents[i].x, unpacked.GetTangents()[i].x, 0.03f) << set << " tangent " << i;
    }
}

// Read from one buffer in memory, the packed arrays are used where they lie; read through blocks,
// they are copied. Both give the same mesh, and the in-place one keeps nothing of its source.
TEST(MeshCompression, ReadingInPlaceAndThroughBlocksGiveTheSameMesh)
{
    Mesh full(kMemGeometry, CreationModeDefault);
    MakeFullMesh(full);
    full.SetMeshCompression(1);
    const Bytes bytes = WriteMesh(full);
    dynamic_array<uint8_t> loaded;
    loaded.assign(bytes.data(), bytes.data() + bytes.size());
    Mesh inPlace(kMemGeometry, CreationModeDefault);
    ASSERT_TRUE(ReadLoadedMesh(inPlace, loaded));
    // Overwrites the source after reading. Had the mesh kept a pointer into this buffer, the
    // comparisons below would meet 0xA5 bytes.
    std::fill(loaded.begin(), loaded.end(), uint8_t(0xA5));

    // Blocks of 16 bytes are small enough that values and arrays run across block borders.
    const uint32_t blockSize = 16;
    std::vector<std::vector<uint8_t>> blockStore;
    std::vector<uint8_t*> blocks;
    for (size_t at = 0; at < bytes.size(); at += blockSize)
    {
        // The last block may be short, so it is cut at the end of the data and then padded to the
        // full block size.
        blockStore.emplace_back(bytes.begin() + long(at), bytes.begin() + long(std::min(bytes.size(), at + blockSize)));
        blockStore.back().resize(blockSize);
    }
    // Pointers are collected only once each block has its final size, since resize may move its
    // data.
    for (std::vector<uint8_t>& block : blockStore)
        blocks.push_back(block.data());
    // The reader gets the true byte count, not the padded one, so Finish can be checked against
    // bytes.size().
    MemoryCacherReadBlocks reader(blocks.data(), uint32_t(bytes.size()), blockSize);
    ReadStreamTransfer transfer;
    transfer.SetFlags(kReadWriteFromSerializedFile);
    transfer.SetReader(reader, 0, bytes.size());
    Mesh copied(kMemGeometry, CreationModeDefault);
    copied.ReadSerialized(transfer);
    ASSERT_EQ(bytes.size(), transfer.Finish());
    ASSERT_FALSE(transfer.HasFailed());

    ASSERT_EQ(4u, inPlace.GetVertexCount());
    const VertexData& a = inPlace.GetVertexData();
    const VertexData& b = copied.GetVertexData();
    // The sizes are asserted first, so that memcmp cannot run past the smaller buffer.
    ASSERT_EQ(a.GetDataSize(), b.GetDataSize());
    EXPECT_EQ(0, std::memcmp(a.GetDataPtr(), b.GetDataPtr(), a.GetDataSize()));
    ASSERT_EQ(inPlace.GetIndexBuffer().size(), copied.GetIndexBuffer().size());
    EXPECT_EQ(0, std::memcmp(inPlace.GetIndexBuffer().data(), copied.GetIndexBuffer().data(), copied.GetIndexBuffer().size()));
    EXPECT_EQ(inPlace.GetSkin().size(), copied.GetSkin().size());
    EXPECT_EQ(inPlace.GetBindPoses().size(), copied.GetBindPoses().size());
}

TEST(MeshCompression, RandomPositionsComeBackWithinOneQuantisationStep)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-50.0f, 50.0f);
    for (int level = 1; level <= 3; ++level)
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        std::vector<Vector3f> positions(300);
        for (Vector3f& p : positions)
            p = Vector3f(value(random), value(random), value(random));
        mesh.SetVertices(positions.data(), 300);
        CompressedMesh packed;
        CompressMesh(packed, mesh, level);
        Mesh unpacked(kMemGeometry, CreationModeDefault);
        ASSERT_TRUE(DecompressMesh(packed, unpacked));
        // A width of n bits has 2^n - 1 steps across the range. Values from -50 to 50 at 16 bits
        // give a step of about 0.0015. The shift needs a width below 32.
        const float step = packed.m_Vertices.m_Range / float((1u << packed.m_Vertices.m_BitSize) - 1);
        for (uint32_t i = 0; i < 300; ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(positions[i][k], unpacked.GetPositions()[i][k], step * 1.001f + 1e-5f); // plus float rounding
    }
}

TEST(MeshCompression, InconsistentPackedCountsAreRefused)
{
    Mesh mesh(kMemGeometry, CreationModeDefault);
    MakeFullMesh(mesh);
    CompressedMesh good;
    CompressMesh(good, mesh, 2);
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*corrupt)(CompressedMesh&);
    };
    // Each case breaks the agreement between counts, widths and data. The last claims 3 * 2^24
    // items, over 16 million vertices, at zero bits; such items need no data, so comparing data
    // length with item count cannot expose them.
    const Case cases[] = {
        { "positions not in threes", [](CompressedMesh& c) { c.m_Vertices.m_NumItems = 4; } },
        { "normals short", [](CompressedMesh& c) { c.m_Normals.m_NumItems = 2; } },
        { "colours long", [](CompressedMesh& c) { c.m_Colors.m_NumItems = 5; } },
        { "bit size above 32", [](CompressedMesh& c) { c.m_Triangles.m_BitSize = 40; } },
        { "data shorter than the items", [](CompressedMesh& c) { c.m_UV.m_Data.resize_uninitialized(1); } },
        { "weights past the bones", [](CompressedMesh& c) { c.m_BoneIndices.m_NumItems = 1; } },
        { "weights past the vertices", [](CompressedMesh& c) { c.m_Vertices.m_NumItems = 3; } },
        { "zero-bit positions claiming millions", [](CompressedMesh& c) { c.m_Vertices.m_NumItems = 3u << 24; c.m_Vertices.m_BitSize = 0; } },
    };
    for (const Case& c : cases)
    {
        // Each case starts from a new copy, so the damage does not add up from case to case.
        CompressedMesh bad = good;
        c.corrupt(bad);
        Mesh read(kMemGeometry, CreationModeDefault);
        LogCapture log;
        EXPECT_FALSE(DecompressMesh(bad, read)) << c.what;
        // Exactly one message is wanted: decompression reports the first problem and stops.
        EXPECT_EQ(1u, log.Count()) << c.what;
    }
}
} // namespace

// The data writer's "cube" statement builds the mesh through the setters; the described fields
// still apply over it.
TEST(MeshSerialization, DescribedCubeReadsBackWithOutwardFaces)
{
    Object* read = ReadFromDescription("cube 1 2\n  m_Name = \"Box\"\nend\n");
    ASSERT_NE(read, nullptr);
    Mesh& mesh = static_cast<Mesh&>(*read);
    EXPECT_EQ(mesh.GetName(), std::string("Box"));
    // Six faces with four corners each: corners are not shared between faces, since each face
    // needs its own normal. Two triangles per face give the 36 indices.
    ASSERT_EQ(mesh.GetVertexCount(), 24u);
    EXPECT_EQ(mesh.GetBounds().GetExtent(), Vector3f(1, 1, 1));
    Mesh::IndexList triangles;
    ASSERT_TRUE(mesh.GetTriangles(triangles));
    ASSERT_EQ(triangles.size(), 36u);
    StrideIterator<Vector3f> positions = mesh.GetPositions();
    StrideIterator<Vector3f> normals = mesh.GetNormals();
    for (size_t i = 0; i < triangles.size(); i += 3)
    {
        // For a face with normal (1, 0, 0), a corner such as (1, -1, 1) gives a dot product of 1.
        // The cross product of the edges must point the same way as the normal; swapping two
        // corners would turn it negative.
        Vector3f a = positions[triangles[i]], b = positions[triangles[i + 1]], c = positions[triangles[i + 2]];
        Vector3f n = normals[triangles[i]];
        // The face lies on the cube's side and winds counter-clockwise seen from outside.
        EXPECT_FLOAT_EQ(Dot(a, n), 1.0f);
        EXPECT_GT(Dot(Cross(b - a, c - a), n), 0.0f) << "triangle " << i / 3;
    }
    DeleteObject(read);
}
