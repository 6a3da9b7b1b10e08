// The particle renderer on a recording device: chunking, batching of several renderers,
// renderer-less children, sorting, its read clamps and its mesh cache.

#include <gtest/gtest.h>

#include <algorithm>

#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
class ParticleRenderer : public ParticleSystemTest
{
protected:
    void SetUp() override
    {
        m_SavedDevice = HasCurrentGfxDevice() ? &CurrentGfxDevice() : nullptr;
        SetCurrentGfxDevice(&device);
    }
    void TearDown() override
    {
        SetCurrentGfxDevice(m_SavedDevice);
        ParticleSystemTest::TearDown();
    }

    // A system with its own renderer and n particles emitted at the origin.
    ParticleSystemRenderer& NewRenderedSystem(int n)
    {
        ParticleSystem& system = NewSystem();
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
    EXPECT_EQ(device.releasedChunkVertices, (std::vector<uint32_t>{4 * 5333, 4 * 5333, 4 * 1334}));
    EXPECT_EQ(device.CountOf("DynamicVBO::DrawChunk"), 3);
    EXPECT_EQ(device.lastChunkMode, DynamicVBO::kDrawQuads);
}

TEST_F(ParticleRenderer, AnEmptySystemDrawsNothing)
{
    ParticleSystemRenderer& renderer = NewRenderedSystem(0);
    renderer.Render(0, channels);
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
        particles.lifetime[i] = 1.0f - ages[i];
        particles.position[i] = Vector3f(0.0f, 0.0f, -ages[i] * 100.0f);
    }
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
    EXPECT_EQ(target->GetSortMode(), 2);
    DeleteObject(source);
    DeleteObject(target);
}
