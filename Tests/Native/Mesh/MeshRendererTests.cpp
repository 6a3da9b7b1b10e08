#include <gtest/gtest.h>

#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"

using Tarnu::GameObject;

namespace
{
// A registered mesh, deleted with the test.
struct ScopedMesh
{
    ScopedMesh() : mesh(static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)))
    {
        RegisterObjectWithNewInstanceID(mesh);
        MakeQuad(*mesh);
    }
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
    return static_cast<MeshRenderer*>(gameObject.FindComponentExact(ClassID_MeshRenderer));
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
    GameObject* gameObject = CreateGameObject("late", "Transform", "MeshFilter", nullptr);
    FilterOf(*gameObject)->SetSharedMesh(PPtr<Mesh>(mesh.mesh));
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
    mesh.mesh = nullptr;
    EXPECT_EQ(nullptr, renderer->GetCachedMesh());
    EXPECT_EQ(nullptr, renderer->GetMeshForRendering());
    renderer->RecomputeLocalBounds();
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
    EXPECT_EQ(Vector3f(1, 2, 0), scaled->GetPositions()[2]);

    transform->SetLocalScale(Vector3f(1, 2.000001f, 1));
    EXPECT_EQ(scaled, renderer->GetMeshForRendering()) << "a change below 1e-5 keeps the copy";
    EXPECT_EQ(Vector3f(1, 2, 0), scaled->GetPositions()[2]);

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
        EXPECT_EQ(c.batchable, CanDynamicBatch(mesh, c.mask, c.vertices)) << c.vertices;
    }
    Mesh empty(kMemGeometry, CreationModeDefault);
    EXPECT_FALSE(CanDynamicBatch(empty, 1, 3)) << "no indices";
}

// Installs build settings with dynamic batching on or off for the test's lifetime.
struct ScopedBuildSettings
{
    explicit ScopedBuildSettings(bool dynamicBatching)
        : settings(static_cast<BuildSettings*>(ProduceObjectHelper<BuildSettings>(kMemBaseObject, CreationModeDefault)))
    {
        RegisterObjectWithNewInstanceID(settings);
        settings->SetEnableDynamicBatching(dynamicBatching);
        ManagerTable::Instance().Set(ManagerContext_BuildSettings, settings);
    }
    ~ScopedBuildSettings()
    {
        ManagerTable::Instance().Set(ManagerContext_BuildSettings, nullptr);
        DeleteObject(settings);
    }
    BuildSettings* settings;
};

TEST(MeshRendererBatching, RunsOfSmallMeshesBatchAndAMirroredEntrySplitsThem)
{
    ScopedBuildSettings settings(true);
    ScopedMesh strip;
    std::vector<Vector3f> positions(10);
    strip->SetVertices(positions.data(), 10);
    const uint32_t stripIndices[] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    strip->SetIndices(0, stripIndices, 10, 1, 0);

    std::vector<MeshBatchEntry> entries;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 3; ++i)
    {
        objects.push_back(NewMeshObject(strip.mesh));
        entries.push_back({ RendererOf(*objects.back()), 0 });
    }
    Tarnu::GetTransformOf(*objects[2])->SetLocalScale(Vector3f(-1, 1, 1));
    for (MeshBatchEntry& entry : entries)
        entry.renderer->UpdateTransformInfo();

    RecordingGfxDevice& device = MeshTestDevice();
    device.ClearCalls();
    MeshRenderer::DrawBatch(entries.data(), 3, Bindings(kVertexChannelPositionMask));
    // The first two strips: one static batch of 20 vertices, 10 + 2 + 10 indices; the mirrored
    // one alone.
    EXPECT_EQ(1, device.CountOf("DynamicVBO::DrawChunk"));
    EXPECT_EQ(1, device.CountOf("VBO::DrawVBO"));
    EXPECT_EQ(DynamicVBO::kDrawIndexedTriangleStrip, device.lastChunkMode);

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
    const uint32_t second[] = { 4, 5, 6, 6, 5, 7 };
    combined->SetIndices(0, first, 3, 0, 0);
    combined->SetIndices(1, second, 6, 0, 0);
    std::vector<MeshBatchEntry> entries;
    for (uint32_t subMesh = 0; subMesh < 2; ++subMesh)
    {
        MeshRenderer* renderer = RendererOf(*NewMeshObject(combined.mesh));
        renderer->SetSubsetIndices(Renderer::IndexArray(1, subMesh));
        renderer->UpdateTransformInfo();
        entries.push_back({ renderer, int(subMesh) });
    }
    RecordingGfxDevice& device = MeshTestDevice();
    device.ClearCalls();
    MeshRenderer::DrawBatch(entries.data(), 2, Bindings(kVertexChannelPositionMask));
    EXPECT_EQ(1, device.CountOf("VBO::DrawCustomIndexed"));
    EXPECT_EQ((std::vector<uint16_t>{ 0, 1, 2, 4, 5, 6, 6, 5, 7 }), device.lastDraw.indices);
    EXPECT_EQ(0u, device.lastDraw.firstVertex);
    EXPECT_EQ(8u, device.lastDraw.vertexCount);
}
} // namespace
