/*
 * Runs the skinning kernels of each instruction set the processor offers, and the table of strided
 * transforms, against plain double-precision loops. Random vertices go through a kernel into a
 * buffer that ends in guard words; the result is then compared with the reference and the guards
 * are checked for overruns. Fields that are copied and not computed must match exactly, computed
 * ones within a tolerance. A smaller test uses hand-worked bones to pin down how translation,
 * scale and weights behave.
 */
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Geometry/SkinningKernelSet.h"
#include "Runtime/Geometry/SkinningSimd.h"
#include "Runtime/Geometry/StridedTransformSimd.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
// Compared as integers, so a changed bit is found whatever float the pattern would be.
const uint32_t kGuardBits = 0xDEADBEEFu;
// Eight words make 32 bytes, so a store running past the last record lands in memory the test owns
// and can inspect.
const int kGuardWords = 8;

float RandomFloat(std::mt19937& random, float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(random);
}

// Sets the upper three rows and leaves the fourth as default-constructed. The references below
// output just x, y and z, so that row doesn't affect the expected values.
std::vector<Matrix4x4f> RandomAffineMatrices(std::mt19937& random, int count)
{
    std::vector<Matrix4x4f> matrices(count);
    for (Matrix4x4f& m : matrices)
    {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r)
                m.Get(r, c) = RandomFloat(random, -3, 3);
    }
    return matrices;
}

// Destination with guard words after its last record.
struct GuardedBuffer
{
    std::vector<uint32_t> words;
    // Number of words that belong to the records; the guards start at this index.
    size_t used;
    // The whole buffer starts as the guard pattern, so with zero floats it consists of guards
    // alone and a kernel that writes anything is caught.
    explicit GuardedBuffer(size_t floats) : words(floats + kGuardWords, kGuardBits), used(floats) {}
    float* data() { return reinterpret_cast<float*>(words.data()); }
    bool GuardsIntact() const
    {
        for (size_t i = used; i < words.size(); ++i)
            if (words[i] != kGuardBits)
                return false;
        return true;
    }
};

// Double-precision reference: M x (v, w) for the x, y, z rows.
void ReferenceTransform(const double m[16], const float* v, double w, float* out)
{
    // Elements are stored column by column, so row r is at r, 4 + r, 8 + r and 12 + r. With w = 1
    // the translation in the last column is added; with w = 0 it drops out, as directions need.
    for (int r = 0; r < 3; ++r)
        out[r] = float(m[r] * v[0] + m[4 + r] * v[1] + m[8 + r] * v[2] + m[12 + r] * w);
}

// Blends the matrices first and then transforms once per vertex. layout is the number of floats
// per vertex: 3 for positions, 6 with normals, 10 with tangents as well.
void ReferenceSkin(const std::vector<Matrix4x4f>& bones, const std::vector<BoneInfluence>& influences, int bonesPerVertex,
                   int layout, const std::vector<float>& source, std::vector<float>& out)
{
    out.assign(source.size(), 0.0f);
    for (size_t v = 0; v < influences.size(); ++v)
    {
        double blended[16] = {};
        for (int k = 0; k < bonesPerVertex; ++k)
        {
            // One bone ignores the stored weight. For two bones the first two weights are used as
            // they are, without bringing their sum to 1, which matches how the test fills the
            // two-bone influences.
            const double weight = bonesPerVertex == 1 ? 1.0 : influences[v].weight[k];
            for (int i = 0; i < 16; ++i)
                blended[i] += weight * bones[influences[v].boneIndex[k]].m_Data[i];
        }
        const float* in = &source[v * layout];
        float* o = &out[v * layout];
        ReferenceTransform(blended, in, 1.0, o);
        if (layout >= 6)
            ReferenceTransform(blended, in + 3, 0.0, o + 3);
        if (layout == 10)
        {
            ReferenceTransform(blended, in + 6, 0.0, o + 6);
            // The fourth tangent component passes through unchanged.
            o[9] = in[9];
        }
    }
}

// The baseline kernels and, where the processor has them, the wider ones.
std::vector<const SkinningKernelSet*> KernelSets()
{
    // The baseline set is present on each machine, so the tests have something to run even when
    // both wider lookups return null.
    std::vector<const SkinningKernelSet*> sets = { &BaselineSkinningKernels() };
    for (const SkinningKernelSet* wider : { Avx2FmaSkinningKernels(), Avx512SkinningKernels() })
        if (wider != nullptr)
            sets.push_back(wider);
    return sets;
}

// Tolerance relative to the expected size, with a floor of 1e-4 near zero. The count comes
// separately because actual is a bare pointer into a guarded buffer.
void ExpectNear(const std::vector<float>& expected, const float* actual, size_t count, const char* what)
{
    for (size_t i = 0; i < count; ++i)
        ASSERT_NEAR(expected[i], actual[i], 1e-4f * (1.0f + std::fabs(expected[i]))) << what << " float " << i;
}
}

TEST(SkinningKernels, EveryKernelMatchesReference)
{
    std::mt19937 random(17);
    const std::vector<Matrix4x4f> bones = RandomAffineMatrices(random, 12);
    // Vertex counts, and runs of vertices that share their bones (as neighbours in meshes do; the
    // wider kernels take such runs eight vertices at a time).
    const struct
    {
        // run is how many neighbouring vertices use the same bones. 75 with runs of 11 gives
        // groups of eight plus three left over; 83 with runs of 40 leaves a last group of three.
        int count, run;
    } meshes[] = { { 0, 1 }, { 1, 1 }, { 2, 1 }, { 37, 1 }, { 16, 16 }, { 75, 11 }, { 83, 40 } };
    for (const auto& mesh : meshes)
    {
        const int count = mesh.count;
        std::vector<BoneInfluence> influences(count);
        std::vector<BoneInfluence2> influences2(count);
        std::vector<int32_t> indices(count);
        for (int v = 0; v < count; ++v)
        {
            // Weights that need not sum to 1 (they scale the result, translation included).
            for (int k = 0; k < 4; ++k)
            {
                influences[v].weight[k] = RandomFloat(random, 0, 0.6f);
                // A new set of bones is drawn when v is a multiple of run; otherwise the previous
                // vertex's set is repeated. With run 11, vertices 0 to 10 share and vertex 11
                // draws again. A run of 1 draws for each vertex. Weights differ even within a run.
                influences[v].boneIndex[k] = v % mesh.run ? influences[v - 1].boneIndex[k] : int32_t(random() % bones.size());
            }
            // Built by hand, because MakeBoneInfluence2 would normalise the weights and the
            // reference doesn't.
            influences2[v] = {{influences[v].weight[0], influences[v].weight[1]}, {influences[v].boneIndex[0], influences[v].boneIndex[1]}};
            indices[v] = influences[v].boneIndex[0];
        }

        for (int layout : {3, 6, 10})
        {
            std::vector<float> source(size_t(count) * layout);
            for (float& f : source)
                f = RandomFloat(random, -5, 5);
            if (layout == 10)
                for (int v = 0; v < count; ++v)
                    source[v * 10 + 9] = (v % 2) ? -1.0f : 1.0f;
            const float* begin = source.data();

            for (const SkinningKernelSet* set : KernelSets())
            {
                for (int bonesPerVertex : {1, 2, 4})
                {
                    // Index of the layout within each kernel array: 3, 6 and 10 floats map to 0, 1
                    // and 2.
                    const int column = layout == 3 ? 0 : layout == 6 ? 1 : 2;
                    // Vertices [first, last) into destination.
                    auto skin = [&](int first, int last, float* destination) {
                        const Matrix4x4f* m = bones.data();
                        // The kernels get no count; the range from begin to end defines it. The
                        // influence pointers must be advanced by first as well, or a later vertex
                        // would be skinned with the bones of vertex 0.
                        const float* from = begin + size_t(first) * layout;
                        const float* to = begin + size_t(last) * layout;
                        if (bonesPerVertex == 1)
                            set->oneBone[column](m, from, to, indices.data() + first, destination);
                        else if (bonesPerVertex == 2)
                            set->twoBones[column](m, from, to, influences2.data() + first, destination);
                        else
                            set->fourBones[column](m, from, to, influences.data() + first, destination);
                    };
                    GuardedBuffer out(source.size());
                    skin(0, count, out.data());
                    // A run of one vertex is its own last vertex, which takes the exact stores: the
                    // whole-vector path must give the same bits.
                    GuardedBuffer single(source.size());
                    // Each vertex is written at its own place, so the finished buffer can be
                    // compared with the one from the single call.
                    for (int v = 0; v < count; ++v)
                        skin(v, v + 1, single.data() + size_t(v) * layout);
                    // Bitwise and not approximate: a vertex must not change with its position in a
                    // batch, or with how many neighbours are processed alongside it.
                    EXPECT_EQ(0, std::memcmp(out.data(), single.data(), source.size() * sizeof(float)));
                    std::vector<float> expected;
                    ReferenceSkin(bones, influences, bonesPerVertex, layout, source, expected);
                    SCOPED_TRACE(testing::Message() << set->name << ", " << count << " vertices, layout " << layout << ", bones " << bonesPerVertex);
                    ExpectNear(expected, out.data(), source.size(), "skinned");
                    EXPECT_TRUE(out.GuardsIntact());
                    // The layout check sits in the loop condition, so the body is skipped for
                    // layouts without a tangent.
                    for (int v = 0; layout == 10 && v < count; ++v)
                        EXPECT_EQ(source[v * 10 + 9], out.data()[v * 10 + 9]);
                }
            }
        }
    }
}

TEST(SkinningKernels, TranslationMovesOnlyPositionsAndScaleIsNotRenormalised)
{
    Matrix4x4f bones[2];
    bones[0].MakeTranslation(Vector3f(1, 2, 3));
    bones[1].MakeScale(Vector3f(2, 2, 2));
    // Position (1, 1, 1), normal (0, 0, 1), tangent (1, 0, 0) and fourth component -1.
    const float source[10] = {1, 1, 1, 0, 0, 1, 1, 0, 0, -1};
    float out[10];
    const int32_t translate = 0, scale = 1;
    // source + 10 is one vertex further on, so exactly one vertex is processed.
    SkinPositionsNormalsTangents1BoneSimd(bones, source, source + 10, &translate, out);
    // The position moves by (1, 2, 3); normal and tangent stay the same because they are
    // directions.
    const float moved[10] = {2, 3, 4, 0, 0, 1, 1, 0, 0, -1};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(moved[i], out[i]);
    SkinPositionsNormalsTangents1BoneSimd(bones, source, source + 10, &scale, out);
    // The normal's z and the tangent's x double and keep that length, while the fourth component
    // isn't scaled.
    EXPECT_EQ(2.0f, out[5]);
    EXPECT_EQ(2.0f, out[6]);
    EXPECT_EQ(-1.0f, out[9]);

    // 0.25 / 0.75 between the two bones blends their transforms exactly.
    const BoneInfluence2 blend = {{0.25f, 0.75f}, {0, 1}};
    // Reads just the three position floats. Bone 0 alone gives (2, 3, 4) and bone 1 gives (2, 2,
    // 2), so the blend is (2, 2.25, 2.5).
    SkinPositions2BonesSimd(bones, source, source + 3, &blend, out);
    EXPECT_FLOAT_EQ(0.25f * 2 + 0.75f * 2, out[0]);
    EXPECT_FLOAT_EQ(0.25f * 3 + 0.75f * 2, out[1]);
    EXPECT_FLOAT_EQ(0.25f * 4 + 0.75f * 2, out[2]);
}

TEST(StridedTransforms, EveryTableEntryMatchesReference)
{
    std::mt19937 random(23);
    Matrix4x4f matrix = RandomAffineMatrices(random, 1)[0];
    double m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = matrix.m_Data[i];

    // Interleaved source: position, normal, up to 5 extra words, tangent, and padding.
    const int strideWords = 3 + 3 + 5 + 4 + 1;
    const int stride = strideWords * 4;
    for (int count : {0, 1, 29})
    {
        // The additional word keeps the vector non-empty when there are no vertices, so the
        // pointers taken from it below are real.
        std::vector<uint32_t> source(size_t(count) * strideWords + 1);
        for (int v = 0; v < count; ++v)
        {
            uint32_t* vertex = &source[size_t(v) * strideWords];
            for (int i = 0; i < strideWords; ++i)
            {
                const float f = RandomFloat(random, -4, 4);
                // Stored through memcpy because the buffer is declared as integers; this keeps the
                // float's exact bits.
                std::memcpy(&vertex[i], &f, 4);
            }
            vertex[6] = 0x7FC00001u + v;  // a NaN payload must survive the copy bit for bit
            vertex[7] = 0xFF00FF00u;
            const float w = (v % 2) ? -1.0f : 1.0f;
            std::memcpy(&vertex[14], &w, 4);
        }
        const float* begin = reinterpret_cast<const float*>(source.data());
        const float* end = begin + size_t(count) * strideWords;

        for (int entry = 0; entry < 18; ++entry)
        {
            // Group 0 writes positions, group 1 adds normals, and group 2 adds normals and
            // tangents; k is the number of extra words copied. Entry 15 is group 2 with k = 3, so
            // each output vertex has 3 + 3 + 3 + 4 = 13 words.
            const int group = entry / 6, k = entry % 6;
            const int outWords = 3 + (group >= 1 ? 3 : 0) + k + (group == 2 ? 4 : 0);
            GuardedBuffer out(size_t(count) * outWords);
            // The pointers for extra words and tangents are null when the entry has none. The
            // stride is in bytes, and it applies to the source; the output is packed.
            StridedTransformTable[entry](begin, end, k ? begin + 6 : nullptr, &matrix, out.data(), stride,
                                         group == 2 ? begin + 11 : nullptr);
            SCOPED_TRACE(testing::Message() << "entry " << entry << ", " << count << " vertices");
            EXPECT_TRUE(out.GuardsIntact());
            for (int v = 0; v < count; ++v)
            {
                const float* in = begin + size_t(v) * strideWords;
                const float* o = out.data() + size_t(v) * outWords;
                float expected[3];
                ReferenceTransform(m, in, 1.0, expected);
                for (int i = 0; i < 3; ++i)
                    ASSERT_NEAR(expected[i], o[i], 1e-4f);
                // Walks through the packed output record: position, then the normal if there is
                // one, the k extra words, and last the tangent.
                int at = 3;
                if (group >= 1)
                {
                    ReferenceTransform(m, in + 3, 0.0, expected);
                    for (int i = 0; i < 3; ++i)
                        ASSERT_NEAR(expected[i], o[at + i], 1e-4f);
                    at += 3;
                }
                // Compares bytes, since a NaN would not equal itself as a float. With k = 0
                // nothing is compared.
                ASSERT_EQ(0, std::memcmp(in + 6, o + at, size_t(k) * 4));
                at += k;
                if (group == 2)
                {
                    ReferenceTransform(m, in + 11, 0.0, expected);
                    for (int i = 0; i < 3; ++i)
                        ASSERT_NEAR(expected[i], o[at + i], 1e-4f);
                    // Exact, because this component is copied and not transformed.
                    ASSERT_EQ(in[14], o[at + 3]);
                }
            }
        }
    }
}
