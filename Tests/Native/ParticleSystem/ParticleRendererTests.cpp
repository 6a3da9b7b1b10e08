// The particle renderer on a recording device: chunking, batching of several renderers,
// renderer-less children, sorting, its read clamps and its mesh cache.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/ParticleSystem/ParticleMeshGeometry.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"
#include "Tests/Native/Support/TestObjects.h"

namespace
{
// Makes a recording device the current one for the length of a test, so that what the renderer
// draws can be read back as counts, vertex totals and bytes.
class ParticleRenderer : public ParticleSystemTest
{
protected:
    void SetUp() override
    {
        // CurrentGfxDevice gives a reference, so the absence of a device is tested first and
        // remembered as null.
        m_SavedDevice = HasCurrentGfxDevice() ? &CurrentGfxDevice() : nullptr;
        SetCurrentGfxDevice(&device);
    }
    void TearDown() override
    {
        // The recording device is a member of the fixture and dies with it, so it must not stay
        // the current device.
        SetCurrentGfxDevice(m_SavedDevice);
        ParticleSystemTest::TearDown();
    }

    // A system with its own renderer and n particles emitted at the origin.
    ParticleSystemRenderer& NewRenderedSystem(int n)
    {
        ParticleSystem& system = NewSystem();
        // The limit is set before emitting so that it does not cut n short, and is kept at 1 or
        // more for an empty system.
        system.m_InitialModule.maxNumParticles = std::max(n, 1);
        AddComponentByName(*system.GetGameObject(), "ParticleSystemRenderer", nullptr);
        EmitNow(system, n);
        return *FindParticleSystemRenderer(system.GetGameObject());
    }

    RecordingGfxDevice device;
    VertexChannelBindings channels;

private:
    GfxDevice* m_SavedDevice = nullptr;
};

BatchEntry EntryFor(ParticleSystemRenderer& renderer)
{
    return BatchEntry{Matrix4x4f::identity, &renderer, 0, 0};
}
} // namespace

TEST_F(ParticleRenderer, DrawsAtMostOneChunkOf5333ParticlesAtATime)
{
    ParticleSystemRenderer& renderer = NewRenderedSystem(12000);
    renderer.Render(0, channels);
    // Each particle is a quad of 4 vertices, and 12000 splits into 5333 + 5333 + 1334.
    EXPECT_EQ(device.releasedChunkVertices, (std::vector<uint32_t>{4 * 5333, 4 * 5333, 4 * 1334}));
    EXPECT_EQ(device.CountOf("DynamicVBO::DrawChunk"), 3);
    EXPECT_EQ(device.lastChunkMode, DynamicVBO::kDrawQuads);
}

TEST_F(ParticleRenderer, AnEmptySystemDrawsNothing)
{
    ParticleSystemRenderer& renderer = NewRenderedSystem(0);
    renderer.Render(0, channels);
    // With no particles the renderer must not even ask for a chunk.
    EXPECT_EQ(device.CountOf("DynamicVBO::GetChunk"), 0);
}

TEST_F(ParticleRenderer, BatchedRenderersShareChunksUpTo5333Particles)
{
    struct Case
    {
        std::vector<int> counts;
        std::vector<uint32_t> chunks;
        int batchedObjects;
    };
    // Two systems of 3000 make 6000, more than a chunk holds, so each is drawn alone and none
    // counts as batched. 2000 + 2000 + 1000 fit together as 5000 x 4 = 20000 vertices. 6000 splits
    // into 5333 and 667, and the following 100 do not join that remainder.
    const Case cases[] = {
        { {3000, 3000, 3000}, {12000, 12000, 12000}, 0 },
        { {2000, 2000, 1000}, {20000}, 3 },
        { {6000, 100}, {4 * 5333, 4 * 667, 400}, 0 },
    };
    for (const Case& c : cases)
    {
        std::vector<BatchEntry> entries;
        for (int n : c.counts)
            entries.push_back(EntryFor(NewRenderedSystem(n)));
        // The device adds to this list with every draw, so what earlier cases left has to be
        // cleared.
        device.releasedChunkVertices.clear();
        device.GetFrameStats().ResetFrameCounters();
        ParticleSystemRenderer::DrawBatched(entries.data(), int(entries.size()), channels);
        EXPECT_EQ(device.releasedChunkVertices, c.chunks);
        EXPECT_EQ(device.GetFrameStats().Counters().batchedObjects, c.batchedObjects);
    }
}

TEST_F(ParticleRenderer, AChildSystemWithoutARendererIsDrawnByItsParents)
{
    ParticleSystemRenderer& parent = NewRenderedSystem(10);
    ParticleSystem& child = NewSystem();
    EmitNow(child, 7);
    ParticleSystemRenderer& owned = NewRenderedSystem(5);
    Tarnu::Transform* parentTransform = GetTransformOf(*parent.GetGameObject());
    GetTransformOf(*child.GetGameObject())->SetParentKeepingWorldPose(parentTransform, 0);
    GetTransformOf(*owned.GetGameObject())->SetParentKeepingWorldPose(parentTransform, 0);
    // 10 of the parent plus 7 of the child without a renderer. The 5 of the other child are left
    // out because its own renderer draws them.
    EXPECT_EQ(ParticleSystemRenderer::CountParticles(*FindParticleSystem(parent.GetGameObject())), 17);
    parent.Render(0, channels);
    EXPECT_EQ(device.releasedChunkVertices, (std::vector<uint32_t>{4 * 17}));
}

TEST_F(ParticleRenderer, SortsByAgeAndDepth)
{
    ParticleSystem& system = NewSystem();
    EmitNow(system, 3);
    ParticleStorage& particles = system.GetParticles();
    const float ages[] = { 0.1f, 0.5f, 0.3f };
    for (int i = 0; i < 3; ++i)
    {
        particles.startLifetime[i] = 1.0f;
        // Age is startLifetime minus lifetime, so the time left is set from the wanted age. Depth
        // grows with age too, giving z of -10, -50 and -30.
        particles.lifetime[i] = 1.0f - ages[i];
        particles.position[i] = Vector3f(0.0f, 0.0f, -ages[i] * 100.0f);
    }
    // With an identity matrix the view depth is simply the particle's z.
    ParticleSystemRenderer::SortParticles(Matrix4x4f::identity, particles, ParticleSystemRenderer::kSortYoungestFirst, nullptr,
                                          nullptr, nullptr);
    const float sorted[] = { 0.1f, 0.3f, 0.5f };
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(particles.startLifetime[i] - particles.lifetime[i], sorted[i], 1e-6f);
    ParticleSystemRenderer::SortParticles(Matrix4x4f::identity, particles, ParticleSystemRenderer::kSortOldestFirst, nullptr,
                                          nullptr, nullptr);
    EXPECT_NEAR(particles.startLifetime[0] - particles.lifetime[0], 0.5f, 1e-6f);
    // By depth the farthest (most negative view z) first; a depth of 1e6 would overflow an
    // unclamped 32-bit key and must still sort first.
    particles.position[1].z = -1.0e6f;
    ParticleSystemRenderer::SortParticles(Matrix4x4f::identity, particles, ParticleSystemRenderer::kSortByDepth, nullptr,
                                          nullptr, nullptr);
    EXPECT_FLOAT_EQ(particles.position[0].z, -1.0e6f);
    // Each sort reorders the storage itself, so after the oldest-first sort index 1 held the
    // particle of age 0.3, and that one was moved to -1e6. The others are still at -50 and -10 and
    // must follow in that order.
    EXPECT_LT(particles.position[1].z, particles.position[2].z);
}

TEST_F(ParticleRenderer, ReadClampsSizeAndNormalDirection)
{
    // Loose renderers on no game object, the source's values out of range.
    auto loose = []() {
        auto* renderer = static_cast<ParticleSystemRenderer*>(ProduceObjectHelper<ParticleSystemRenderer>(kMemBaseObject, CreationModeDefault));
        RegisterObjectWithNewInstanceID(renderer);
        return renderer;
    };
    ParticleSystemRenderer* source = loose();
    // The setters are used here to put out-of-range values into the written data; the limits are
    // looked for on the target only.
    source->SetMaxParticleSize(-1.0f);
    source->SetNormalDirection(1.5f);
    source->SetSortMode(2);
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(*source, bytes, kNoTransferInstructionFlags);
    ParticleSystemRenderer* target = loose();
    ReadObjectFromMemory(*target, bytes, kNoTransferInstructionFlags);
    target->CheckConsistency(); // as the loader does after every read
    EXPECT_EQ(target->GetMaxParticleSize(), 0.0f);
    EXPECT_EQ(target->GetNormalDirection(), 1.0f);
    // A sort mode within range must pass through unchanged.
    EXPECT_EQ(target->GetSortMode(), 2);
    // No game object owns these two, so the test deletes them itself.
    DeleteObject(source);
    DeleteObject(target);
}

namespace
{
// A mesh of vertexCount vertices along x whose sub-meshes each hold the triangle 0, 1, 2.
Mesh& MakeMesh(TestObjects& objects, uint32_t vertexCount, int subMeshes)
{
    Mesh& mesh = objects.Make<Mesh>();
    std::vector<Vector3f> vertices(vertexCount, Vector3f(0, 0, 0));
    // vertexCount must be at least 3, as vertices 1 and 2 are written without a check. Any further
    // vertices stay at the origin and only add to the count.
    vertices[1] = Vector3f(4, 0, 1);
    vertices[2] = Vector3f(0, 2, 1);
    mesh.SetVertices(vertices.data(), vertexCount);
    // The sub-meshes have to exist before indices are set on them.
    mesh.SetSubMeshCount(unsigned(subMeshes));
    const uint16_t triangle[3] = { 0, 1, 2 };
    for (int s = 0; s < subMeshes; ++s)
        EXPECT_TRUE(mesh.SetIndices(unsigned(s), triangle, 3, kPrimitiveTriangles, kIndices16Bit));
    return mesh;
}
} // namespace

TEST_F(ParticleRenderer, MeshesOfMoreThanOneSubMeshAreRefused)
{
    TestObjects objects;
    Mesh& split = MakeMesh(objects, 3, 2);
    Mesh& whole = MakeMesh(objects, 3, 1);
    ParticleSystemRenderer& renderer = NewRenderedSystem(0);
    renderer.SetMesh(0, PPtr<Mesh>(&split));
    renderer.SetMesh(1, PPtr<Mesh>(&whole));
    // The mesh cache is checked after this call, which follows both SetMesh calls.
    renderer.PostLoadAwake(kDefaultAwakeFromLoad);
    // The refused mesh leaves no gap: the one set in slot 1 is found at cache index 0.
    ASSERT_EQ(1, renderer.GetCachedMeshCount());
    EXPECT_EQ(&whole, renderer.GetCachedMesh(0));
}

TEST_F(ParticleRenderer, EachParticleTakesTheFirstMeshItsValueFits)
{
    // The range from 0 to 1 is cut into equal parts whose upper ends belong to them. With two
    // meshes 0.5 still takes mesh 0 and 0.5001 takes mesh 1; with three, 1.0 takes the last, index
    // 2, and not one past it.
    const struct { float r; int meshes; int chosen; } cases[] = { { 0.5f, 2, 0 }, { 0.5001f, 2, 1 }, { 1.0f, 3, 2 }, { 0.0f, 1, 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(c.chosen, ChooseParticleMesh(c.r, c.meshes)) << c.r;
}

TEST_F(ParticleRenderer, MeshParticlesDrawTurnedScaledCopiesInBatchesOf16BitIndices)
{
    TestObjects objects;
    Mesh& triangle = MakeMesh(objects, 3, 1);
    ParticleSystemRenderer& renderer = NewRenderedSystem(2);
    renderer.SetRenderMode(kParticleRenderMesh);
    renderer.SetMesh(0, PPtr<Mesh>(&triangle));
    renderer.PostLoadAwake(kDefaultAwakeFromLoad);
    ParticleSystem& system = *FindParticleSystem(renderer.GetGameObject());
    // The rotation axis array is enabled before axisOfRotation is written below.
    system.EnableAxisOfRotation();
    ParticleStorage& particles = system.GetParticles();
    particles.position[1] = Vector3f(1, 2, 3);
    particles.axisOfRotation[1] = Vector3f(0, 0, 1);
    particles.rotation[1] = 1.5707964f;
    particles.size[1] = 2.0f;
    renderer.Render(0, channels);
    ASSERT_EQ(device.releasedChunkVertices, (std::vector<uint32_t>{ 6 }));
    EXPECT_EQ(DynamicVBO::kDrawIndexedTriangles, device.lastChunkMode);
    // Position, colour, uv: 24 bytes a vertex. Particle 1's second vertex: (4, 0, 1) x 2 turned a
    // quarter about z, at (1, 2, 3).
    ASSERT_EQ(6u * 24u, device.lastChunkBytes.size());
    Vector3f p;
    // Vertex 4 is particle 1's second, after the 3 of particle 0. Scaling gives (8, 0, 2), the
    // quarter turn (0, 8, 2), and the position makes it (1, 10, 5). The bytes are copied out
    // because the buffer is untyped.
    std::memcpy(&p, device.lastChunkBytes.data() + 4 * 24, sizeof(p));
    EXPECT_NEAR(1.0f, p.x, 1e-5f);
    EXPECT_NEAR(10.0f, p.y, 1e-5f);
    EXPECT_NEAR(5.0f, p.z, 1e-5f);

    // Three particles of a 30000-vertex mesh: two fit below 65536 vertices, the third starts a batch.
    Mesh& large = MakeMesh(objects, 30000, 1);
    ParticleSystemRenderer& many = NewRenderedSystem(3);
    many.SetRenderMode(kParticleRenderMesh);
    many.SetMesh(0, PPtr<Mesh>(&large));
    many.PostLoadAwake(kDefaultAwakeFromLoad);
    device.releasedChunkVertices.clear();
    many.Render(0, channels);
    // The triangle uses only vertices 0 to 2, yet every copy counts with all 30000 vertices of its
    // mesh.
    EXPECT_EQ(device.releasedChunkVertices, (std::vector<uint32_t>{ 60000, 30000 }));
}
