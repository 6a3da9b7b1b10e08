// The skinning job: the portable kernels (with strides and the remainder copy) and the vector
// kernels behind SkinMeshJob::Run, each against a blend-then-apply reference; and the triangle
// normal kernel.
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AccumulateTriangleNormals.h"
#include "Runtime/Geometry/BoneInfluence.h"
#include "Runtime/Geometry/SkinMeshJob.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
// A vertex of the portable kernels' tests: position, a word copied as remainder, normal, tangent,
// and a word the kernels must not touch.
struct StridedVertex
{
    // Twelve 4-byte members without padding: the normal starts at byte 16, the tangent at 28.
    // Having the remainder between position and normal means the channels aren't contiguous, so a
    // kernel that ignored the offsets would fail.
    float position[3];
    uint32_t remainder;
    float normal[3];
    float tangent[4];
    uint32_t untouched;
};

// Random bones plus the same influences in the three layouts the kernels read. The one- and
// two-bone forms are derived from the four-bone form, and the expected values come from the same
// arrays that the job gets.
struct SkinCase
{
    int vertexCount;
    std::vector<Matrix4x4f> bones;
    std::vector<BoneInfluence> influences4;
    std::vector<BoneInfluence2> influences2;
    std::vector<int32_t> influences1;

    SkinCase(std::mt19937& random, int count) : vertexCount(count), bones(9), influences4(count), influences1(count)
    {
        std::uniform_real_distribution<float> value(-2.0f, 2.0f);
        // Fills the upper three rows; the fourth keeps what Matrix4x4f's default constructor put
        // there, and Blend doesn't read it.
        for (Matrix4x4f& m : bones)
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 3; ++r)
                    m.Get(r, c) = value(random);
        for (int v = 0; v < count; ++v)
        {
            for (int k = 0; k < 4; ++k)
            {
                // Four such weights sum to between 0.2 and 2, so the four-bone result must follow
                // the weights as given. The lower bound above zero keeps the sum of the first two,
                // by which the two-bone form is normalised, away from zero.
                influences4[v].weight[k] = std::uniform_real_distribution<float>(0.05f, 0.5f)(random);
                influences4[v].boneIndex[k] = int32_t(random() % bones.size());
            }
            influences2.push_back(MakeBoneInfluence2(influences4[v]));
            // The one-bone layout is a bare index with no weight; Blend uses 1.0 for it.
            influences1[v] = influences4[v].boneIndex[0];
        }
    }
    // The untyped pointer must match the bone count given to the job. It points into this object's
    // vectors, so the SkinCase has to outlive the job that uses it.
    const void* Influences(int bonesPerVertex) const
    {
        return bonesPerVertex == 4 ? static_cast<const void*>(influences4.data())
             : bonesPerVertex == 2 ? static_cast<const void*>(influences2.data())
                                   : static_cast<const void*>(influences1.data());
    }
    // The blended 3x4 matrix of one vertex, in double precision.
    void Blend(int bonesPerVertex, int v, double m[3][4]) const
    {
        // The size is spelled out because m is a pointer to rows here, so sizeof(m) would give the
        // size of a pointer instead of the 12 doubles.
        std::memset(m, 0, sizeof(double) * 12);
        for (int k = 0; k < bonesPerVertex; ++k)
        {
            const int bone = bonesPerVertex == 1 ? influences1[v] : bonesPerVertex == 2 ? influences2[v].boneIndex[k] : influences4[v].boneIndex[k];
            const double w = bonesPerVertex == 1 ? 1.0 : bonesPerVertex == 2 ? influences2[v].weight[k] : influences4[v].weight[k];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 4; ++c)
                    m[r][c] += w * bones[bone].Get(r, c);
        }
    }
};

// Positions take the translation column, directions (normals and tangents) leave it out. Rounding
// to float happens once, at the end, which keeps the reference more precise than the kernels.
void Apply(const double m[3][4], const float* in, bool point, float* expected)
{
    for (int r = 0; r < 3; ++r)
        expected[r] = float(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2] + (point ? m[r][3] : 0.0));
}

// The tolerance grows with the value: 1e-4 near zero, 1e-3 for an expected 9. A failed ASSERT
// leaves just this helper, so the caller's loop goes on to the next vertex.
void ExpectNear3(const float* expected, const float* actual, const char* what, int v)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_NEAR(expected[i], actual[i], 1e-4f * (1.0f + std::fabs(expected[i]))) << what << " of vertex " << v;
}

// Sets up what the tests have in common; the caller adds channel flags and offsets. Input, output
// and influences are borrowed, while the matrix buffer is allocated here and must be released with
// FreeBuffer() by the caller.
SkinMeshJob MakeJob(const SkinCase& c, int bonesPerVertex, const void* input, void* output, int stride)
{
    SkinMeshJob job;
    job.Clear();
    job.bonesPerVertex = bonesPerVertex;
    job.influences = c.Influences(bonesPerVertex);
    job.boneCount = int32_t(c.bones.size());
    // The buffer must exist before the copy below, and it is sized from the same bone list that
    // the copy measures.
    job.AllocateBoneMatrices(job.boneCount);
    std::memcpy(static_cast<void*>(job.boneMatrices), c.bones.data(), sizeof(Matrix4x4f) * c.bones.size());
    job.input = input;
    job.output = output;
    job.inputStride = job.outputStride = stride;
    job.vertexCount = c.vertexCount;
    return job;
}
} // namespace

TEST(SkinMeshJob, PortableKernelsMatchTheBlendThenApplyReferenceWithStrides)
{
    std::mt19937 random(5);
    // No vertices, a single one, and an odd count that is no multiple of a vector width.
    for (int count : {0, 1, 23})
    {
        SkinCase c(random, count);
        std::vector<StridedVertex> input(count);
        std::uniform_real_distribution<float> value(-3.0f, 3.0f);
        for (int v = 0; v < count; ++v)
        {
            StridedVertex& s = input[v];
            for (float& f : s.position) f = value(random);
            for (float& f : s.normal) f = value(random);
            for (float& f : s.tangent) f = value(random);
            // Differs for each vertex, so a remainder taken from the wrong vertex shows up.
            s.remainder = 0xA0000000u + v;
            s.untouched = 0x12345678u;
        }
        for (int bones : {1, 2, 4})
            for (int channels = 0; channels < 4; ++channels)
            {
                // Bit 0 switches normals and bit 1 tangents, so the four values cover neither,
                // normals, tangents, and both.
                const bool normals = channels & 1, tangents = channels & 2;
                std::vector<StridedVertex> output(count);
                // data() of an empty vector may be null, which memset doesn't accept even for zero
                // bytes.
                if (count > 0)
                    std::memset(output.data(), 0xCD, sizeof(StridedVertex) * output.size());
                SkinMeshJob job = MakeJob(c, bones, input.data(), output.data(), sizeof(StridedVertex));
                job.hasNormals = normals;
                job.hasTangents = tangents;
                job.normalOffset = offsetof(StridedVertex, normal);
                job.tangentOffset = offsetof(StridedVertex, tangent);
                job.remainderOffset = offsetof(StridedVertex, remainder);
                job.remainderSize = 4;
                SkinMeshGeneric(job);
                // Freed before the checks, since the output belongs to the test and the job is no
                // longer needed.
                job.FreeBuffer();
                SCOPED_TRACE(testing::Message() << count << " vertices, " << bones << " bones, normals " << normals << ", tangents " << tangents);
                for (int v = 0; v < count; ++v)
                {
                    double m[3][4];
                    c.Blend(bones, v, m);
                    float expected[3];
                    Apply(m, input[v].position, true, expected);
                    ExpectNear3(expected, output[v].position, "position", v);
                    EXPECT_EQ(input[v].remainder, output[v].remainder);
                    uint32_t untouched;
                    std::memcpy(&untouched, &output[v].untouched, 4);
                    // The output was filled with 0xCD bytes while the input holds 0x12345678 here,
                    // so both a stray write and a copy of the whole vertex would be seen.
                    EXPECT_EQ(0xCDCDCDCDu, untouched);
                    if (normals)
                    {
                        Apply(m, input[v].normal, false, expected);
                        ExpectNear3(expected, output[v].normal, "normal", v);
                    }
                    if (tangents)
                    {
                        Apply(m, input[v].tangent, false, expected);
                        ExpectNear3(expected, output[v].tangent, "tangent", v);
                        // The fourth tangent component is copied, not transformed, so it must
                        // match exactly.
                        EXPECT_EQ(input[v].tangent[3], output[v].tangent[3]);
                    }
                }
            }
    }
}

TEST(SkinMeshJob, RunSkinsPackedVerticesLikeThePortableKernels)
{
    std::mt19937 random(8);
    SkinCase c(random, 41);
    // Floats per packed vertex: position; position and normal; position, normal and tangent with
    // its fourth component.
    for (int floats : {3, 6, 10})
    {
        std::vector<float> input(size_t(c.vertexCount) * floats);
        for (float& f : input)
            f = std::uniform_real_distribution<float>(-3.0f, 3.0f)(random);
        for (int bones : {1, 2, 4})
        {
            std::vector<float> vector(input.size()), portable(input.size());
            // Strides are in bytes: 12, 24 or 40. The offsets 12 and 24 below are bytes too and
            // matter just when their channel is switched on.
            SkinMeshJob job = MakeJob(c, bones, input.data(), vector.data(), floats * 4);
            job.hasNormals = floats >= 6;
            job.hasTangents = floats == 10;
            job.normalOffset = 12;
            job.tangentOffset = 24;
            job.Run();
            // The same job runs again with another destination, so Run() must leave its settings
            // and matrices usable. That is why FreeBuffer() comes after the second pass.
            job.output = portable.data();
            SkinMeshGeneric(job);
            job.FreeBuffer();
            // Compares whole buffers, including the tangents' fourth component, with the portable
            // result as the expected value.
            for (size_t i = 0; i < input.size(); ++i)
                ASSERT_NEAR(portable[i], vector[i], 1e-4f * (1.0f + std::fabs(portable[i]))) << floats << " floats, " << bones << " bones, float " << i;
        }
    }
}

TEST(SkinMeshJob, ZeroBonesCopiesAndTwoBoneWeightsAreNormalisedAndScaleIsKept)
{
    // No bones: the input is copied byte for byte (stride x count).
    const float input[6] = {1, 2, 3, 4, 5, 6};
    float output[6] = {};
    SkinMeshJob copy;
    copy.Clear();
    copy.input = input;
    copy.output = output;
    copy.inputStride = 12;
    // Deliberately different from the input stride: the amount copied must be 12 * 2 = 24 bytes,
    // the size of both arrays, and using 999 would run far past them.
    copy.outputStride = 999;
    copy.vertexCount = 2;
    copy.Run();
    EXPECT_EQ(0, std::memcmp(input, output, sizeof(input)));

    // Stored weights 0.3 and 0.1 skin with 0.75 and 0.25.
    BoneInfluence stored = {{0.3f, 0.1f, 0.0f, 0.0f}, {0, 1, 0, 0}};
    // Dropping the last two bones leaves a sum of 0.4, so the weights become 0.3 / 0.4 and 0.1 /
    // 0.4.
    const BoneInfluence2 two = MakeBoneInfluence2(stored);
    EXPECT_FLOAT_EQ(0.75f, two.weight[0]);
    EXPECT_FLOAT_EQ(0.25f, two.weight[1]);

    // A scaling bone scales the normal without renormalising it, in both kernel families.
    Matrix4x4f bones[2];
    // Both bones scale alike, so with weights that sum to 1 the result is a scale of 3 whatever
    // the split.
    bones[0].MakeScale(Vector3f(3, 3, 3));
    bones[1].MakeScale(Vector3f(3, 3, 3));
    const float vertex[6] = {1, 0, 0, 0, 1, 0};
    for (bool portable : {false, true})
    {
        float out[6] = {};
        SkinMeshJob job;
        job.Clear();
        job.bonesPerVertex = 2;
        job.influences = &two;
        job.boneCount = 2;
        // Points at the local array instead of a buffer from AllocateBoneMatrices(), so this job
        // must not call FreeBuffer().
        job.boneMatrices = bones;
        job.input = vertex;
        job.output = out;
        job.inputStride = job.outputStride = 24;
        job.normalOffset = 12;
        job.hasNormals = true;
        job.vertexCount = 1;
        if (portable)
            SkinMeshGeneric(job);
        else
            job.Run();
        EXPECT_FLOAT_EQ(3.0f, out[0]);
        // Element 4 is the normal's y, which was 1; renormalising would bring it back to 1.
        EXPECT_FLOAT_EQ(3.0f, out[4]);
    }
}

TEST(SkinMeshJob, TangentsWithoutNormalsAreSkinnedAndUnknownBoneCountsAreNotTakenByTheVectorKernels)
{
    Matrix4x4f bone;
    bone.MakeScale(Vector3f(2, 2, 2));
    const int32_t index = 0;
    // Position (1, 1, 1) followed directly by a tangent (1, 0, 0) with fourth component -1, 28
    // bytes in total.
    const float vertex[7] = {1, 1, 1, 1, 0, 0, -1};
    float out[7] = {};
    SkinMeshJob job;
    job.Clear();
    job.bonesPerVertex = 1;
    job.influences = &index;
    job.boneCount = 1;
    job.boneMatrices = &bone;
    job.input = vertex;
    job.output = out;
    job.inputStride = job.outputStride = 28;
    job.tangentOffset = 12;
    job.hasTangents = true;
    job.vertexCount = 1;
    // The vector kernels decline a tangent without a normal. Run() must still give the right
    // result, so it can't depend on them alone.
    EXPECT_FALSE(SkinMeshSimd(job));
    job.Run();
    // Position and tangent direction double, while the fourth component stays -1.
    const float expected[7] = {2, 2, 2, 2, 0, 0, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(expected[i], out[i]) << i;

    // Three bones have no vector kernel. Just the refusal is checked; the job isn't run with this
    // count.
    job.bonesPerVertex = 3;
    EXPECT_FALSE(SkinMeshSimd(job));
}

TEST(AccumulateTriangleNormals, WeighsByAreaAndLeavesUnusedAndDegenerateVerticesZero)
{
    // The cross product of two edges has twice the triangle's area as its length. It is (0, 0, 1)
    // for the small triangle and (-16, 0, 0) for the large one, so adding unnormalised products
    // weighs them by area.
    const Vector3f positions[7] = {
        {0, 0, 0}, {1, 0, 0}, {0, 1, 0},          // small triangle facing +z
        {0, 0, 0}, {0, 0, 4}, {0, 4, 0},          // shares nothing: large triangle facing -x
        {5, 5, 5}                                 // used only by a degenerate triangle, then none
    };
    // expected lists all seven vertices, including those that no triangle uses. At vertex 0 of the
    // second case the sum is (-16, 0, 1) before normalising.
    struct Case
    {
        std::vector<uint32_t> triangles;
        std::vector<Vector3f> expected;
    } cases[] = {
        {{0, 1, 2}, {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        // Vertex 0 in both: the large face (area 8) outweighs the small one (0.5).
        {{0, 1, 2, 0, 4, 5}, {Normalize(Vector3f(-16, 0, 1)), {0, 0, 1}, {0, 0, 1}, {0, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {0, 0, 0}}},
        {{6, 6, 1}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        Vector3f normals[7];
        // Starts from a wrong value, so the zeros expected at unused vertices must be written by
        // the function itself.
        for (Vector3f& n : normals)
            n = Vector3f(9, 9, 9);
        AccumulateTriangleNormals(StrideIterator<const Vector3f>{ positions, sizeof(Vector3f) }, c.triangles.data(), 7,
                                  uint32_t(c.triangles.size() / 3), StrideIterator<Vector3f>{ normals, sizeof(Vector3f) });
        // NaN fails EXPECT_NEAR, so the triangle with a repeated index, whose cross product is
        // zero, also shows that a zero sum isn't divided by its length.
        for (int i = 0; i < 7; ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(c.expected[i][k], normals[i][k], 1e-6f) << "vertex " << i << " of a case with " << c.triangles.size() << " indices";
    }
}
