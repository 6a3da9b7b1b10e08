/*
 * Checks which mesh a renderer draws and how draws are joined, by counting the calls a recording
 * device receives instead of reading pixels. The helpers build a mesh, an object that shows it and
 * the batch entry of one of its sub-meshes. The tests then go through MeshRenderer directly,
 * through DrawBatch with ready entries, or through DrawBatcher, which gathers the entries itself.
 * The recording device is shared, so its calls are cleared before the draws that are counted.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/ScopedBuildSettings.h"

using Tarnu::GameObject;

namespace
{
// A registered mesh, deleted with the test.
struct ScopedMesh
{
    ScopedMesh() : mesh(static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)))
    {
        // Registered at once, because the tests pass the mesh on as a PPtr.
        RegisterObjectWithNewInstanceID(mesh);
        MakeQuad(*mesh);
    }
    // A test that deletes the mesh itself must set the pointer to null, or the mesh would be
    // deleted twice.
    ~ScopedMesh()
    {
        if (mesh != nullptr)
            DeleteObject(mesh);
    }
    Mesh* operator->() const { return mesh; }
    Mesh* mesh;
};

MeshRenderer* RendererOf(GameObject& gameObject)
{
    // The cast keeps a null pointer null, so a caller can still test whether the component was
    // found.
    return static_cast<MeshRenderer*>(gameObject.FindComponentExact(ClassID_MeshRenderer));
}

// The batch entry of one sub-mesh draw, from the renderer's refreshed transform block.
BatchEntry EntryOf(MeshRenderer& renderer, int subMeshIndex)
{
    // The matrix and its type are read at this moment, so a test places the object before it asks
    // for the entry.
    const TransformInfo& info = renderer.UpdateTransformInfo();
    return BatchEntry{ info.worldMatrix, &renderer, subMeshIndex, info.transformType };
}

MeshFilter* FilterOf(GameObject& gameObject)
{
    return static_cast<MeshFilter*>(gameObject.FindComponentExact(ClassID_MeshFilter));
}

GameObject* NewMeshObject(Mesh* mesh)
{
    GameObject* gameObject = CreateGameObject("mesh", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    FilterOf(*gameObject)->SetSharedMesh(PPtr<Mesh>(mesh));
    return gameObject;
}

// Bit n of the mask binds channel n to targets[n]: a mask of 0x05 binds channel 0 to target 1 and
// channel 2 to target 2. The table has six entries, so kShaderChannelCount must not exceed six.
VertexChannelBindings Bindings(uint32_t sources)
{
    VertexChannelBindings bindings;
    const int targets[] = { 1, 3, 2, 5, 6, 7 };
    for (int channel = 0; channel < kShaderChannelCount; ++channel)
        if (sources & (1u << channel))
            bindings.Bind(channel, targets[channel]);
    return bindings;
}

TEST(MeshFilterAndRenderer, ARendererAddedAfterTheFilterTakesItsMeshAtOnce)
{
    ScopedMesh mesh;
    // The object starts without a renderer, so the filter has none to tell when it gets its mesh.
    GameObject* gameObject = CreateGameObject("late", "Transform", "MeshFilter", nullptr);
    FilterOf(*gameObject)->SetSharedMesh(PPtr<Mesh>(mesh.mesh));
    // The new renderer has to fetch the mesh from the filter, as SetSharedMesh is not called
    // again.
    AddComponentByName(*gameObject, "MeshRenderer", nullptr);
    MeshRenderer* renderer = RendererOf(*gameObject);
    ASSERT_NE(nullptr, renderer);
    EXPECT_EQ(mesh.mesh, renderer->GetCachedMesh());
    RecordingGfxDevice& device = MeshTestDevice();
    device.ClearCalls();
    renderer->Render(0, Bindings(kVertexChannelPositionMask));
    EXPECT_EQ(1, device.CountOf("VBO::DrawVBO"));

    // Bounds follow the mesh; a deleted mesh leaves the renderer meshless, drawing nothing.
    renderer->RecomputeLocalBounds();
    EXPECT_EQ(mesh->GetBounds(), renderer->GetTransformInfo().localAABB);
    DeleteObject(mesh.mesh);
    // Stops the ScopedMesh destructor from deleting the mesh a second time.
    mesh.mesh = nullptr;
    EXPECT_EQ(nullptr, renderer->GetCachedMesh());
    EXPECT_EQ(nullptr, renderer->GetMeshForRendering());
    renderer->RecomputeLocalBounds();
    // Recomputing without a mesh gives a box of no size at the origin, not the bounds of the
    // deleted mesh.
    EXPECT_EQ(AABB(Vector3f::zero, Vector3f::zero), renderer->GetTransformInfo().localAABB);
}

TEST(MeshFilterAndRenderer, ANonUniformScaleDrawsAScaledCopy)
{
    ScopedMesh mesh;
    GameObject* gameObject = NewMeshObject(mesh.mesh);
    MeshRenderer* renderer = RendererOf(*gameObject);
    Tarnu::Transform* transform = Tarnu::GetTransformOf(*gameObject);

    transform->SetLocalScale(Vector3f(1, 2, 1));
    Mesh* scaled = renderer->GetMeshForRendering();
    ASSERT_NE(mesh.mesh, scaled);
    // Vertex 2 of the quad is (1, 1, 0), and doubling y gives (1, 2, 0): the scale is baked into
    // the copy's positions.
    EXPECT_EQ(Vector3f(1, 2, 0), scaled->GetPositions()[2]);

    // The scale differs by about 1e-6, which is too little to rebuild the copy, so both the
    // pointer and the positions stay.
    transform->SetLocalScale(Vector3f(1, 2.000001f, 1));
    EXPECT_EQ(scaled, renderer->GetMeshForRendering()) << "a change below 1e-5 keeps the copy";
    EXPECT_EQ(Vector3f(1, 2, 0), scaled->GetPositions()[2]);

    // A uniform scale needs no baked copy: the renderer returns to the shared mesh and drops the
    // scaled one.
    transform->SetLocalScale(Vector3f(3, 3, 3));
    EXPECT_EQ(mesh.mesh, renderer->GetMeshForRendering());
    EXPECT_FALSE(renderer->HasScaledMesh());

    // A statically batched renderer that gets another mesh leaves its batch.
    renderer->SetSubsetIndices(Renderer::IndexArray(1, 0u));
    EXPECT_NE(0, renderer->GetStaticBatchIndex());
    ScopedMesh other;
    FilterOf(*gameObject)->SetSharedMesh(PPtr<Mesh>(other.mesh));
    EXPECT_TRUE(renderer->GetSubsetIndices().empty());
    EXPECT_EQ(0, renderer->GetStaticBatchIndex());
}

TEST(MeshRendererBatching, DynamicBatchLimits)
{
    // The mask's set bits count the channels in use. With four, 225 vertices (900 values) pass and
    // 226 (904) do not; with one, 300 pass and 301 do not, although 301 values are far below 900.
    // The last case is refused at 10 vertices because its mesh is compressed.
    struct Case
    {
        uint32_t vertices;
        uint32_t mask;
        bool packed;
        bool batchable;
    };
    const Case cases[] = {
        { 225, 0x0F, false, true }, { 226, 0x0F, false, false }, { 300, 0x01, false, true },
        { 301, 0x01, false, false }, { 10, 0x01, true, false },
    };
    for (const Case& c : cases)
    {
        Mesh mesh(kMemGeometry, CreationModeDefault);
        MakeQuad(mesh);
        mesh.SetMeshCompression(c.packed ? 1 : 0);
        // The vertex count is an argument of its own, so the four-vertex quad can stand in for all
        // the sizes.
        EXPECT_EQ(c.batchable, CanDynamicBatch(mesh, c.mask, c.vertices)) << c.vertices;
    }
    Mesh empty(kMemGeometry, CreationModeDefault);
    // Three vertices are well within the limits, so the refusal comes from the missing indices.
    EXPECT_FALSE(CanDynamicBatch(empty, 1, 3)) << "no indices";
}

TEST(MeshRendererBatching, RunsOfSmallMeshesBatchAndAMirroredEntrySplitsThem)
{
    ScopedBuildSettings settings(true);
    ScopedMesh strip;
    std::vector<Vector3f> positions(10);
    strip->SetVertices(positions.data(), 10);
    const uint32_t stripIndices[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    // The fourth argument, 1 here and 0 elsewhere, makes this a triangle strip. Joined strips need
    // two extra indices between them, which form triangles without area.
    strip->SetIndices(0, stripIndices, 10, 1, 0);

    std::vector<GameObject*> objects;
    for (int i = 0; i < 3; ++i)
        objects.push_back(NewMeshObject(strip.mesh));
    // Mirroring reverses the winding, so this object cannot share a draw with the other two. It is
    // set before the entries read the world matrices.
    Tarnu::GetTransformOf(*objects[2])->SetLocalScale(Vector3f(-1, 1, 1));
    std::vector<BatchEntry> entries;
    for (GameObject* object : objects)
        entries.push_back(EntryOf(*RendererOf(*object), 0));

    RecordingGfxDevice& device = MeshTestDevice();
    device.ClearCalls();
    MeshRenderer::DrawBatch(entries.data(), 3, Bindings(kVertexChannelPositionMask));
    // The first two strips: one static batch of 20 vertices, 10 + 2 + 10 indices; the mirrored
    // one alone.
    EXPECT_EQ(1, device.CountOf("DynamicVBO::DrawChunk"));
    EXPECT_EQ(1, device.CountOf("VBO::DrawVBO"));
    EXPECT_EQ(DynamicVBO::kDrawIndexedTriangleStrip, device.lastChunkMode);

    // The two entries that were just joined are drawn again, so the setting is the one thing that
    // differs.
    settings.settings->SetEnableDynamicBatching(false);
    device.ClearCalls();
    MeshRenderer::DrawBatch(entries.data(), 2, Bindings(kVertexChannelPositionMask));
    EXPECT_EQ(2, device.CountOf("VBO::DrawVBO")) << "without dynamic batching each draws alone";
}

TEST(MeshRendererBatching, StaticallyBatchedRenderersShareOneIndexList)
{
    ScopedMesh combined;
    std::vector<Vector3f> positions(8);
    combined->SetVertices(positions.data(), 8);
    combined->SetSubMeshCount(2);
    const uint32_t first[] = { 0, 1, 2 };
    // The second list already counts from vertex 4, since both sub-meshes index the same eight
    // vertices.
    const uint32_t second[] = { 4, 5, 6, 6, 5, 7 };
    combined->SetIndices(0, first, 3, 0, 0);
    combined->SetIndices(1, second, 6, 0, 0);
    std::vector<BatchEntry> entries;
    for (uint32_t subMesh = 0; subMesh < 2; ++subMesh)
    {
        MeshRenderer* renderer = RendererOf(*NewMeshObject(combined.mesh));
        // Ties each renderer to its own sub-mesh, which marks it as part of a static batch.
        renderer->SetSubsetIndices(Renderer::IndexArray(1, subMesh));
        entries.push_back(EntryOf(*renderer, int(subMesh)));
    }
    RecordingGfxDevice& device = MeshTestDevice();
    device.ClearCalls();
    MeshRenderer::DrawBatch(entries.data(), 2, Bindings(kVertexChannelPositionMask));
    EXPECT_EQ(1, device.CountOf("VBO::DrawCustomIndexed"));
    // The lists are joined one after the other with no rebasing, as the vertex buffer is shared.
    EXPECT_EQ((std::vector<uint16_t>{ 0, 1, 2, 4, 5, 6, 6, 5, 7 }), device.lastDraw.indices);
    EXPECT_EQ(0u, device.lastDraw.firstVertex);
    // The vertex range spans the lowest to the highest index of the run, 0 to 7.
    EXPECT_EQ(8u, device.lastDraw.vertexCount);
}
} // namespace

TEST(MeshRendererBatching, AnAppendTheIndexBufferRefusesEndsTheBatchAndDrawsAlone)
{
    // The run's count fits the 49152 indices exactly, but the device keeps room for joining
    // indices and refuses the second object.
    ScopedMesh combined;
    std::vector<Vector3f> positions(8);
    combined->SetVertices(positions.data(), 8);
    combined->SetSubMeshCount(2);
    // Together with the six indices of the small list this fills the capacity exactly: 49146 + 6 =
    // 49152. A count check alone would therefore let both objects in.
    std::vector<uint32_t> large(DynamicBatchIndexCapacity() - 6);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = uint32_t(i % 3);
    const uint32_t small[] = { 4, 5, 6, 6, 5, 7 };
    combined->SetIndices(0, large.data(), uint32_t(large.size()), 0, 0);
    combined->SetIndices(1, small, 6, 0, 0);
    std::vector<BatchEntry> entries;
    for (uint32_t subMesh = 0; subMesh < 2; ++subMesh)
    {
        MeshRenderer* renderer = RendererOf(*NewMeshObject(combined.mesh));
        renderer->SetSubsetIndices(Renderer::IndexArray(1, subMesh));
        entries.push_back(EntryOf(*renderer, int(subMesh)));
    }
    RecordingGfxDevice& device = MeshTestDevice();
    device.ClearCalls();
    LogCapture log;
    MeshRenderer::DrawBatch(entries.data(), 2, Bindings(kVertexChannelPositionMask));
    EXPECT_EQ(1, log.Count("GfxDevice::AppendToDynamicBatch: the batch's index buffer is full"));
    ASSERT_EQ(1, device.CountOf("VBO::DrawCustomIndexed"));
    EXPECT_EQ(1, device.CountOf("VBO::DrawVBO")) << "the refused object is drawn on its own";
    // The last draw has the small list's six indices, so the batch went out first and the refused
    // object followed it.
    EXPECT_EQ(6u, device.lastDraw.indexCount);
}

TEST(DrawBatcher, SamePassDrawsCollectUntilThePassChangesAndASingleDrawGoesAlone)
{
    ScopedBuildSettings settings(true);
    ScopedMesh quad;
    std::vector<MeshRenderer*> renderers;
    for (int i = 0; i < 3; ++i)
    {
        GameObject* object = NewMeshObject(quad.mesh);
        // Different x positions let the world matrix tell which object was drawn last.
        Tarnu::GetTransformOf(*object)->SetLocalPosition(Vector3f(float(i), 2, 0));
        renderers.push_back(RendererOf(*object));
    }
    const VertexChannelBindings pass = Bindings(kVertexChannelPositionMask);
    // Same contents as the other bindings but a separate object: the batcher tells passes apart by
    // the object, not by what is bound.
    const VertexChannelBindings otherPass = Bindings(kVertexChannelPositionMask);
    RecordingGfxDevice& device = MeshTestDevice();
    device.ClearCalls();
    DrawBatcher batcher;
    batcher.Add(*renderers[0], 0, pass, renderers[0]->UpdateTransformInfo(), 0);
    batcher.Add(*renderers[1], 0, pass, renderers[1]->UpdateTransformInfo(), 0);
    EXPECT_EQ(2, batcher.PendingCount());
    EXPECT_EQ(0, device.CountOf("VBO::DrawVBO") + device.CountOf("DynamicVBO::DrawChunk")) << "nothing drawn before the run ends";

    // Adding a draw of another pass first draws the two that are waiting, then starts a new run
    // with this one.
    batcher.Add(*renderers[2], 0, otherPass, renderers[2]->UpdateTransformInfo(), 0);
    EXPECT_EQ(1, device.CountOf("DynamicVBO::DrawChunk")) << "the first two as one batch";
    EXPECT_EQ(0, device.CountOf("VBO::DrawVBO"));
    EXPECT_EQ(1, batcher.PendingCount());

    batcher.Flush();
    EXPECT_EQ(1, device.CountOf("VBO::DrawVBO"));
    // The third object stands at x = 2 and y = 2, so its matrix was loaded on the device and not
    // baked into batched vertices.
    EXPECT_EQ(Vector3f(2, 2, 0), device.ReadWorldMatrix().GetPosition()) << "drawn alone with its own matrix";
    EXPECT_EQ(0, batcher.PendingCount());
    batcher.Flush();
    EXPECT_EQ(1, device.CountOf("VBO::DrawVBO")) << "an empty flush draws nothing";

    // Without the position input bound a draw cannot join and goes at once.
    VertexChannelBindings positionAsTexCoord;
    // The mesh positions feed target 5 and nothing feeds target 1, where the helper above binds
    // them.
    positionAsTexCoord.Bind(kShaderChannelVertex, 5);
    device.ClearCalls();
    batcher.Add(*renderers[0], 0, positionAsTexCoord, renderers[0]->UpdateTransformInfo(), 0);
    // The draw was not left waiting, so no Flush is needed for it.
    EXPECT_EQ(0, batcher.PendingCount());
    EXPECT_EQ(1, device.CountOf("VBO::DrawVBO"));
}
