// The collision geometry of meshes: extraction (triangles, strips, welding, refusals) and the
// cooking hand-off on the loading thread, against a recording cooking stand-in.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Runtime/Dynamics/Kit/NxMesh.h"
#include "Runtime/Dynamics/MemoryStream.h"
#include "Runtime/Filters/Mesh/CollisionMeshData.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
const char* const kNonTriangle = "Failed to extract collision data: non-triangle mesh.";
const char* const kNonAccessible = "CollisionMeshData couldn't be created because the mesh has been marked as non-accessible";

// Records what cooking receives and on which thread; the streams carry one marker byte so that
// creation can tell them apart.
class RecordingCooking : public CollisionCooking
{
public:
    // Written by whichever thread runs the cooking. The test reads it after joining that thread,
    // so no lock is needed.
    std::thread::id cookThread;
    std::vector<std::vector<uint16_t>> triangleMeshes;
    // Holds the vertex count of each cooked triangle mesh, in call order.
    std::vector<uint32_t> triangleCounts;
    std::vector<uint32_t> convexPointCounts;
    // Keeps creations and releases in call order. Creations include the stream size, so a stream
    // with the marker byte shows as 1 and an empty one as 0.
    std::vector<std::string> calls;

    bool CookTriangleMesh(const CollisionTriangleMeshDesc& desc, MemoryStream& stream) override
    {
        cookThread = std::this_thread::get_id();
        // Three 16-bit indices take 6 bytes, which matches the 16-bit flag checked next.
        EXPECT_EQ(6u, desc.triangleStrideBytes);
        EXPECT_EQ(uint32_t(CollisionTriangleMeshDesc::kIndices16Bit), desc.flags);
        EXPECT_EQ(255, desc.heightFieldVerticalAxis);
        // The indices are copied, so the record does not depend on the descriptor's memory after
        // the call returns.
        triangleMeshes.emplace_back(desc.triangles, desc.triangles + 3 * desc.numTriangles);
        triangleCounts.push_back(desc.numVertices);
        stream.storeByte('T');
        return true;
    }
    bool CookConvexMesh(const CollisionConvexMeshDesc& desc, MemoryStream& stream) override
    {
        convexPointCounts.push_back(desc.numVertices);
        stream.storeByte('C');
        return true;
    }
    NxTriangleMesh* CreateTriangleMesh(MemoryStream& stream) override
    {
        calls.push_back("create triangle " + std::to_string(stream.GetWrittenSize()));
        // The pointer is only a non-null token for the owner to store and hand back. Nothing here
        // may treat it as a real mesh.
        return reinterpret_cast<NxTriangleMesh*>(&triangleToken);
    }
    NxConvexMesh* CreateConvexMesh(MemoryStream& stream) override
    {
        calls.push_back("create convex " + std::to_string(stream.GetWrittenSize()));
        return reinterpret_cast<NxConvexMesh*>(&convexToken);
    }
    void ReleaseTriangleMesh(NxTriangleMesh&) override { calls.push_back("release triangle"); }
    void ReleaseConvexMesh(NxConvexMesh&) override { calls.push_back("release convex"); }

    int triangleToken = 0;
    int convexToken = 0;
};

// Installs the cooking for one scope without owning it. The destructor sets nullptr instead of
// restoring an earlier object, so these scopes must not be nested.
struct ScopedCooking
{
    explicit ScopedCooking(CollisionCooking& cooking) { SetCollisionCooking(&cooking); }
    ~ScopedCooking() { SetCollisionCooking(nullptr); }
};

// The device is requested before any geometry is set. A failing ASSERT here leaves only this
// helper, and the calling test goes on. Topology 0 is a triangle list and 1 a strip.
void SetGeometry(Mesh& mesh, const std::vector<Vector3f>& positions, const std::vector<uint16_t>& indices, int topology)
{
    MeshTestDevice();
    mesh.SetVertices(positions.data(), uint32_t(positions.size()));
    ASSERT_TRUE(mesh.SetIndices(0, indices.data(), uint32_t(indices.size()), topology, kIndices16Bit));
}
} // namespace

TEST(CollisionMeshData, ExtractionUnrollsStripsWeldsAndRefusesOtherTopologies)
{
    const std::vector<Vector3f> square = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        SetGeometry(mesh, square, {0, 1, 2, 3}, 1);
        dynamic_array<Vector3f> positions;
        dynamic_array<uint16_t> indices, remap;
        ASSERT_TRUE(ExtractCollisionTriangles(mesh, positions, indices, remap));
        // Four strip indices make two triangles. The second, (1, 2, 3), has its first two indices
        // swapped to (2, 1, 3), so both keep the same winding.
        EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 2, 1, 3}), std::vector<uint16_t>(indices.begin(), indices.end()));
    }
    {
        // The quad's vertices 2 and 4 share a position with different normals: one collision vertex.
        Mesh mesh(kMemGeometry, CreationModeDefault);
        SetGeometry(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 1, 3, 4}, 0);
        const std::vector<Vector3f> normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {1, 0, 0}};
        mesh.SetNormals(normals.data(), 5);
        dynamic_array<Vector3f> positions;
        dynamic_array<uint16_t> indices, remap;
        ASSERT_TRUE(ExtractCollisionTriangles(mesh, positions, indices, remap));
        EXPECT_EQ(4u, positions.size());
        // Five vertices shrink to four positions. Index 4 is redirected to vertex 2, so the
        // triangle (1, 3, 4) becomes (1, 3, 2).
        EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 1, 3, 2}), std::vector<uint16_t>(indices.begin(), indices.end()));
    }
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        // Topology 2 is neither a list nor a strip, so extraction fails with exactly one message.
        SetGeometry(mesh, square, {0, 1, 3, 2}, 2);
        LogCapture log;
        dynamic_array<Vector3f> positions;
        dynamic_array<uint16_t> indices, remap;
        EXPECT_FALSE(ExtractCollisionTriangles(mesh, positions, indices, remap));
        EXPECT_EQ(1, log.Count(kNonTriangle));
    }
    {
        Mesh empty(kMemGeometry, CreationModeDefault);
        LogCapture log;
        dynamic_array<Vector3f> positions;
        dynamic_array<uint16_t> indices, remap;
        // A mesh without geometry fails too, but silently, as it has nothing to report.
        EXPECT_FALSE(ExtractCollisionTriangles(empty, positions, indices, remap));
        EXPECT_EQ(0u, log.Count());
    }
}

TEST(CollisionMeshData, CooksOnTheLoadingThreadAndCreatesTheMeshesAtAwake)
{
    // The order of these locals matters. They are destroyed in reverse, so the mesh goes first,
    // while the cooking is still installed and alive to take any release.
    RecordingCooking cooking;
    ScopedCooking scoped(cooking);
    Mesh mesh(kMemGeometry, CreationModeDefault);
    SetGeometry(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, 0);
    mesh.SetMeshUsageFlags(CollisionMeshData::kUsageTriangleMesh | CollisionMeshData::kUsageConvex);

    std::thread loader([&] { mesh.PostLoadAwakeThreaded(); });
    // The id has to be read before join, since a joined thread object returns the id of no thread.
    const std::thread::id loaderId = loader.get_id();
    loader.join();
    EXPECT_EQ(loaderId, cooking.cookThread);
    // One triangle is cooked as two identical ones.
    ASSERT_EQ(1u, cooking.triangleMeshes.size());
    EXPECT_EQ((std::vector<uint16_t>{0, 1, 2, 0, 1, 2}), cooking.triangleMeshes[0]);
    // The convex mesh is cooked from the 3 points as they are; only the triangle list is doubled.
    EXPECT_EQ((std::vector<uint32_t>{3}), cooking.convexPointCounts);
    CollisionMeshData& data = mesh.GetCollisionMeshData();
    EXPECT_TRUE(data.HasTriangleMeshStream());
    // The loading thread leaves only the cooked stream behind. The mesh object itself appears in
    // AwakeFromLoad on the thread that calls it.
    EXPECT_EQ(nullptr, data.GetTriangleMesh());

    data.AwakeFromLoad(2);
    EXPECT_EQ((std::vector<std::string>{"create triangle 1", "create convex 1"}), cooking.calls);
    // Awaking uses up the stream once the mesh has been created from it.
    EXPECT_FALSE(data.HasTriangleMeshStream());
    EXPECT_NE(nullptr, data.GetTriangleMesh());
    EXPECT_TRUE(data.NeedsRebuild());  // awake mode without bit 0x1

    cooking.calls.clear();
    // This drops both meshes, the triangle mesh first, and clears the pointers so that they cannot
    // be released twice.
    mesh.ReleaseDeviceResources();
    EXPECT_EQ((std::vector<std::string>{"release triangle", "release convex"}), cooking.calls);
    EXPECT_EQ(nullptr, data.GetConvexMesh());
}

TEST(CollisionMeshData, FailedExtractionStoresAnEmptyStreamAndChangesMarkARebuild)
{
    RecordingCooking cooking;
    ScopedCooking scoped(cooking);
    Mesh mesh(kMemGeometry, CreationModeDefault);
    SetGeometry(mesh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, 0);
    mesh.SetMeshUsageFlags(CollisionMeshData::kUsageTriangleMesh);
    // Dropping the vertex data makes extraction fail although the indices are still there.
    mesh.GetVertexDataForWriting().ReleaseData();
    {
        LogCapture log;
        mesh.PostLoadAwakeThreaded();
        EXPECT_EQ(1, log.Count(kNonAccessible));
    }
    EXPECT_TRUE(cooking.triangleMeshes.empty());
    CollisionMeshData& data = mesh.GetCollisionMeshData();
    // Cooking is never called, yet a stream is stored. It is empty, so the creation at awake still
    // runs and receives 0 bytes.
    EXPECT_TRUE(data.HasTriangleMeshStream());
    data.AwakeFromLoad(3);
    EXPECT_EQ((std::vector<std::string>{"create triangle 0"}), cooking.calls);
    // Mode 3 contains bit 0x1, which clears the request for a rebuild that mode 2 leaves set in
    // the test above.
    EXPECT_FALSE(data.NeedsRebuild());

    // A later change of the triangles asks the colliders to rebuild.
    Mesh fresh(kMemGeometry, CreationModeDefault);
    SetGeometry(fresh, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, 0);
    fresh.SetMeshUsageFlags(CollisionMeshData::kUsageTriangleMesh);
    fresh.PostLoadAwakeThreaded();
    fresh.GetCollisionMeshData().AwakeFromLoad(3);
    EXPECT_FALSE(fresh.GetCollisionMeshData().NeedsRebuild());
    const uint16_t reversed[3] = {2, 1, 0};
    // kIndicesRebuildCollision is passed with the index format here, and the mark is expected to
    // be set once the call returns.
    fresh.SetIndices(0, reversed, 3, 0, kIndices16Bit | kIndicesRebuildCollision);
    EXPECT_TRUE(fresh.GetCollisionMeshData().NeedsRebuild());
}
