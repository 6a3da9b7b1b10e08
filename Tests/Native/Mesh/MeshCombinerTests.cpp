// Mesh combining: vertices, skins, index rebasing and order, channel defaults, refusals.
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Filters/Mesh/MeshCombiner.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A triangle of three vertices, optionally skinned to its own bones (weights on bone 0..2).
void MakeTriangle(Mesh& mesh, float x, int bindPoses)
{
    // Called for its side effect alone; the device it returns is not used here.
    MeshTestDevice();
    const Vector3f positions[3] = {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}};
    const uint32_t triangle[3] = {0, 1, 2};
    mesh.SetVertices(positions, 3);
    mesh.SetIndices(0, triangle, 3, 0, 0);
    // With zero bind poses the mesh stays unskinned: neither poses nor weights are set.
    if (bindPoses == 0)
        return;
    // Pose i moves by i along x, so element (0, 3) tells which source pose ended up at a given
    // place in the merged list.
    std::vector<Matrix4x4f> poses(bindPoses);
    for (int i = 0; i < bindPoses; ++i)
        poses[i].MakeTranslation(Vector3f(float(i), 0, 0));
    mesh.SetBindPoses(poses.data(), uint32_t(bindPoses));
    // Vertex 0 hangs on bone 0, vertex 1 half on bone 1 and half on bone 2, vertex 2 on bone 2. A
    // skinned triangle therefore needs at least three bind poses.
    const BoneInfluence skin[3] = {{{1, 0, 0, 0}, {0, 0, 0, 0}}, {{0.5f, 0.5f, 0, 0}, {1, 2, 0, 0}}, {{1, 0, 0, 0}, {2, 0, 0, 0}}};
    mesh.SetBoneWeights(skin, 3);
}

CombineInstance Instance(Mesh* mesh, int subMesh, const Matrix4x4f& transform = Matrix4x4f())
{
    CombineInstance instance;
    instance.mesh = mesh;
    instance.subMeshIndex = subMesh;
    instance.transform = transform;
    return instance;
}

// Copies the list into a standard vector so that EXPECT_EQ can compare a whole sub-mesh at once
// and print both sides.
std::vector<uint32_t> Triangles(const Mesh& mesh, unsigned subMesh)
{
    Mesh::IndexList list;
    mesh.GetTriangles(list, subMesh);
    return std::vector<uint32_t>(list.begin(), list.end());
}
} // namespace

TEST(MeshCombiner, SkinsConcatenateBindPosesAndShiftBoneIndicesAndMirroredSourcesAreReversed)
{
    Mesh first(kMemGeometry, CreationModeDefault), second(kMemGeometry, CreationModeDefault), target(kMemGeometry, CreationModeDefault);
    // Three poses here and five in the second source: the merged list has 8, and the second
    // source's bone indices shift by 3.
    MakeTriangle(first, 0, 3);
    MakeTriangle(second, 5, 5);
    Matrix4x4f mirror;
    // A negative scale on one axis turns the triangle's winding round, which the combiner has to
    // undo by reversing the index order.
    mirror.MakeScale(Vector3f(-1, 1, 1));
    // Both rounds write to the same target, so the second also shows that a combine replaces the
    // old contents: 6 vertices again, not 12. The index order expected below is the same in both,
    // as the mirrored source is reversed even when its matrix does not move the positions.
    for (bool useMatrices : {true, false})
    {
        CombineInstances instances;
        instances.push_back(Instance(&first, 0));
        instances.push_back(Instance(&second, 0, mirror));
        CombineMeshes(instances, target, true, useMatrices);
        SCOPED_TRACE(useMatrices ? "with matrices" : "without matrices");
        // Fatal on a mismatch, because the checks below index into the vertex array up to element
        // 4.
        ASSERT_EQ(6u, target.GetVertexCount());
        EXPECT_EQ(8u, target.GetBindPoses().size());
        // Pose 4 of the second source lands at 3 + 4 = 7 and still holds its translation of 4.
        EXPECT_EQ(4.0f, target.GetBindPoses()[7].Get(0, 3));
        ASSERT_EQ(6u, target.GetSkin().size());
        EXPECT_EQ(1, target.GetSkin()[1].boneIndex[0]);
        // Target vertex 3 is the second source's vertex 0, so bone 0 becomes 0 + 3 = 3. Vertex 4
        // had bones 1 and 2, which become 4 and 5.
        EXPECT_EQ(3, target.GetSkin()[3].boneIndex[0]);
        EXPECT_EQ(4, target.GetSkin()[4].boneIndex[0]);
        EXPECT_EQ(5, target.GetSkin()[4].boneIndex[1]);
        EXPECT_EQ(1, target.GetSubMeshCount());
        // The mirrored source's triangle comes last index first, rebased past the first source.
        EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 5, 4, 3}), Triangles(target, 0));
        // Target vertex 4 is the second source's vertex 1 at x = 5 + 1 = 6, which the mirror takes
        // to -6.
        EXPECT_EQ(useMatrices ? -6.0f : 6.0f, target.GetPositions()[4].x);
        // The bounds are the union of the placed sources.
        const AABB& bounds = target.GetBounds();
        // The first source spans x from 0 to 1. The second spans 5 to 6, or -6 to -5 once
        // mirrored, so the union is -6 to 1 with matrices and 0 to 6 without.
        EXPECT_FLOAT_EQ(useMatrices ? -6.0f : 0.0f, bounds.GetMin().x);
        EXPECT_FLOAT_EQ(useMatrices ? 1.0f : 6.0f, bounds.GetMax().x);
        EXPECT_FLOAT_EQ(1.0f, bounds.GetMax().y);
    }
}

TEST(MeshCombiner, MissingChannelsGetDefaultsAndTheSecondUvSetFallsBackToTheFirst)
{
    Mesh full(kMemGeometry, CreationModeDefault), bare(kMemGeometry, CreationModeDefault), target(kMemGeometry, CreationModeDefault);
    MeshTestDevice();
    MakeFullMesh(full);
    MakeQuad(bare);  // normals and a first UV set only
    Mesh positionsOnly(kMemGeometry, CreationModeDefault);
    MakeTriangle(positionsOnly, 0, 0);
    Matrix4x4f scale;
    scale.MakeScale(Vector3f(2, 2, 2));
    CombineInstances instances;
    // Sub-mesh 1 uses three of the four vertices, but all four are copied: 4 + 4 + 3 = 11 in the
    // target.
    instances.push_back(Instance(&full, 1, scale));
    instances.push_back(Instance(&bare, 0));
    instances.push_back(Instance(&positionsOnly, 0));
    // With merging off the target keeps one sub-mesh for each instance, in the order of the list.
    CombineMeshes(instances, target, false, true);
    ASSERT_EQ(11u, target.GetVertexCount());
    ASSERT_EQ(3, target.GetSubMeshCount());
    // A uniform scale leaves normals and tangents of unit length.
    EXPECT_FLOAT_EQ(1.0f, target.GetNormals()[0].z);
    EXPECT_FLOAT_EQ(1.0f, target.GetTangents()[0].x);
    // The w of a tangent is a handedness sign and has to come through the scale as it was.
    EXPECT_FLOAT_EQ(-1.0f, target.GetTangents()[1].w);
    // The quad: white colours, a second UV set equal to its first, default tangents.
    EXPECT_EQ(ColorRGBA32(255, 255, 255, 255), target.GetColors32()[5]);
    // Target vertex 5 is the quad's vertex 1, whose first UV is (1, 0). The full mesh has its own
    // second set, so its vertex 1 keeps that value.
    EXPECT_EQ(1.0f, target.GetUvs(1)[5].x);
    EXPECT_EQ(full.GetUvs(1)[1].x, target.GetUvs(1)[1].x);
    EXPECT_EQ(Vector4f(1, 0, 0, 1), target.GetTangents()[5]);
    // The bare triangle: normal (0, 1, 0), UVs (0, 0).
    EXPECT_EQ(Vector3f(0, 1, 0), target.GetNormals()[9]);
    // Target vertex 9 is vertex 1 of the last source, which starts at 4 + 4 = 8.
    EXPECT_EQ(0.0f, target.GetUvs(0)[9].x);
    // One sub-mesh per source, each rebased on the vertices before it.
    EXPECT_EQ((std::vector<uint32_t>{3, 2, 1}), Triangles(target, 0));
    EXPECT_EQ((std::vector<uint32_t>{4, 5, 6, 4, 6, 7}), Triangles(target, 1));
    EXPECT_EQ((std::vector<uint32_t>{8, 9, 10}), Triangles(target, 2));
}

TEST(MeshCombiner, InvalidAndNullSourcesAreSkippedAndRefusalsLeaveTheTargetUntouched)
{
    Mesh a(kMemGeometry, CreationModeDefault), b(kMemGeometry, CreationModeDefault), target(kMemGeometry, CreationModeDefault);
    MakeTriangle(a, 0, 0);
    MakeTriangle(b, 3, 0);
    a.SetName("a");
    {
        CombineInstances instances;
        instances.push_back(Instance(nullptr, 0));
        // MakeTriangle fills sub-mesh 0 alone, so index 4 is out of range.
        instances.push_back(Instance(&a, 4));
        instances.push_back(Instance(&b, 0));
        LogCapture log;
        CombineMeshes(instances, target, false, true);
        EXPECT_EQ(1, log.Count("Combine mesh instance 0 is null."));
        EXPECT_EQ(1, log.Count("Submesh index 4 is invalid for mesh a."));
        ASSERT_EQ(3u, target.GetVertexCount());
        EXPECT_EQ(3.0f, target.GetPositions()[0].x);
        // A skipped source leaves an empty sub-mesh behind, so sub-mesh i still belongs to
        // instance i.
        ASSERT_EQ(3, target.GetSubMeshCount());
        EXPECT_TRUE(Triangles(target, 0).empty());
        EXPECT_TRUE(Triangles(target, 1).empty());
        // Skipped sources add no vertices, so the third instance is rebased by 0.
        EXPECT_EQ((std::vector<uint32_t>{0, 1, 2}), Triangles(target, 2));
    }
    {
        // An empty list is no refusal: it leaves the target with no vertices and one sub-mesh.
        CombineMeshes(CombineInstances(), target, true, true);
        EXPECT_EQ(0u, target.GetVertexCount());
        EXPECT_EQ(1, target.GetSubMeshCount());
    }
    // The x of 9 marks the target's contents, so the refusals below can be seen to leave them
    // alone.
    MakeTriangle(target, 9, 0);
    {
        // Unlike a null source, which is skipped, an unreadable one stops the whole combine.
        b.SetIsReadable(false);
        b.SetName("b");
        CombineInstances instances;
        instances.push_back(Instance(&b, 0));
        LogCapture log;
        CombineMeshes(instances, target, true, true);
        EXPECT_EQ(1, log.Count("Cannot combine mesh that does not allow access: b"));
        EXPECT_EQ(9.0f, target.GetPositions()[0].x);
        b.SetIsReadable(true);
    }
    {
        // 65,536 vertices cannot be addressed by 16-bit indices.
        Mesh big(kMemGeometry, CreationModeDefault);
        // One source of 32768 vertices would fit; the limit is passed by the sum of the two.
        std::vector<Vector3f> positions(32768);
        big.SetVertices(positions.data(), 32768);
        const uint32_t triangle[3] = {0, 1, 2};
        big.SetIndices(0, triangle, 3, 0, 0);
        CombineInstances instances;
        instances.push_back(Instance(&big, 0));
        instances.push_back(Instance(&big, 0));
        LogCapture log;
        CombineMeshes(instances, target, true, true);
        EXPECT_EQ(1u, log.CountContaining("65536 vertices"));
        EXPECT_EQ(3u, target.GetVertexCount());
    }
}
