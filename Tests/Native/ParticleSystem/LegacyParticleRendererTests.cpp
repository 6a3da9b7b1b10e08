// The legacy particle renderer: its texture frame table and frame choice, the quads of its render
// modes, the depth sort of mode 2 and its stored settings; the renderer bounds in local space.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/ParticleSystem/Legacy/ParticleRenderer.h"
#include "Runtime/ParticleSystem/Legacy/RendererBoundsInLocalSpace.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"

namespace
{
// Energy and start energy are both 1, so the particle is new until a test lowers its energy; it
// has no velocity or spin.
Particle At(const Vector3f& position, float rotation = 0.0f, float size = 2.0f)
{
    return Particle{ position, Vector3f(0.0f, 0.0f, 0.0f), size, rotation, 0.0f, 1.0f, 1.0f, ColorRGBA32(10, 20, 30, 40) };
}

// A perspective context looking down -z with a wide size limit.
LegacyQuadContext Context(int mode)
{
    LegacyQuadContext context;
    context.mode = mode;
    context.viewWidthAtFar = 100.0f;
    context.farClip = 100.0f;
    context.maxParticleSize = 1.0f;
    return context;
}

// The generator fills memory that the caller provides, four vertices per particle in particle
// order: corner k of particle i is at 4 * i + k.
std::vector<LegacyQuadVertex> Quads(const LegacyQuadContext& context, const std::vector<Particle>& particles)
{
    std::vector<LegacyQuadVertex> vertices(4 * particles.size());
    GenerateLegacyParticleQuads(context, particles.data(), particles.size(), vertices.data());
    return vertices;
}
}

TEST(LegacyParticleRenderer, TheFrameTableAndTheFrameOfAParticle)
{
    dynamic_array<UVFrame> frames;
    BuildUVFrameTable(4, 2, frames);
    ASSERT_EQ(8u, frames.size());
    EXPECT_EQ(0.0f, frames[0].x);
    // Frame 0 is the top left tile: v grows upwards, so with two rows the top one starts at 0.5.
    EXPECT_EQ(0.5f, frames[0].y);
    EXPECT_EQ(0.25f, frames[0].width);
    EXPECT_EQ(0.5f, frames[0].height);
    Particle p = At(Vector3f(0.0f, 0.0f, -5.0f));
    p.energy = 0.3f;
    // Energy 0.3 of 1 means that 0.7 of the life is over: 0.7 x 8 frames = 5.6, cut to frame 5,
    // which is column 1 of the lower row.
    EXPECT_EQ(5, SelectUVFrame(p, 8, 1.0f));
    EXPECT_EQ(0.25f, frames[5].x);
    EXPECT_EQ(0.0f, frames[5].y);
    // 0.1 cycles of 4 frames play none: frame 0.
    EXPECT_EQ(0, SelectUVFrame(p, 4, 0.1f));
    BuildUVFrameTable(1, 1, frames);
    // A single tile gives an empty table, not one full frame, so a reader of the table can't count
    // on entry 0.
    EXPECT_TRUE(frames.empty());

    BuildUVFrameTable(4, 2, frames);
    LegacyQuadContext context = Context(0);
    context.frames = frames.data();
    context.frameCount = 8;
    const std::vector<LegacyQuadVertex> v = Quads(context, { p });
    // Corner 0 is the top left of frame 5, (x, y + height) = (0.25, 0.5), and corner 2 the bottom
    // right, (x + width, y) = (0.5, 0).
    EXPECT_EQ(Vector2f(0.25f, 0.5f).x, v[0].uv.x);
    EXPECT_EQ(0.5f, v[0].uv.y);
    EXPECT_EQ(0.5f, v[2].uv.x);
    EXPECT_EQ(0.0f, v[2].uv.y);
    EXPECT_EQ(ColorRGBA32(10, 20, 30, 40), v[3].color);
}

TEST(LegacyParticleRenderer, ModesGiveTheirCorners)
{
    // Mode 0: a square of the particle's size around its view position.
    std::vector<LegacyQuadVertex> v = Quads(Context(0), { At(Vector3f(1.0f, 2.0f, -10.0f)) });
    // Size 2 gives a half side of 1: corner 0 is (1 - 1, 2 + 1) and the opposite corner 2 is (1 +
    // 1, 2 - 1). The depth stays as it was.
    EXPECT_EQ(Vector3f(0.0f, 3.0f, -10.0f), v[0].position);
    EXPECT_EQ(Vector3f(2.0f, 1.0f, -10.0f), v[2].position);
    EXPECT_EQ(Vector2f(0.0f, 1.0f).y, v[0].uv.y);
    // The size limit: a quarter of the view's width at depth 10 (view width 1 there).
    LegacyQuadContext limited = Context(0);
    limited.viewWidthAtFar = 10.0f;
    limited.maxParticleSize = 0.25f;
    v = Quads(limited, { At(Vector3f(0.0f, 0.0f, -10.0f), 0.0f, 100.0f) });
    EXPECT_NEAR(0.25f, v[1].position.x - v[0].position.x, 1e-6f);
    // Any unknown mode degenerates to the origin.
    v = Quads(Context(7), { At(Vector3f(1.0f, 2.0f, -10.0f)) });
    for (const LegacyQuadVertex& vertex : v)
        EXPECT_EQ(Vector3f(0.0f, 0.0f, 0.0f), vertex.position);
}

TEST(LegacyParticleRenderer, HorizontalQuadsChooseTheTurnedFormulasPerParticle)
{
    LegacyQuadContext context = Context(4);
    context.right = Vector3f(1.0f, 0.0f, 0.0f);
    context.up = Vector3f(0.0f, 0.0f, 1.0f);
    // A turned particle first, then an unturned one: the second keeps its corners at h x sqrt 2.
    const std::vector<LegacyQuadVertex> v = Quads(context, { At(Vector3f(0.0f, 0.0f, -10.0f), 0.5f), At(Vector3f(5.0f, 0.0f, -10.0f)) });
    // With size 2 the half side h is 1. The turned quad has its corners at distance h, the
    // unturned one at h x sqrt 2. With the turned particle first, a choice that leaked from one
    // particle into the next would show.
    const Vector3f centre(5.0f, 0.0f, -10.0f);
    for (int k = 4; k < 8; ++k)
        EXPECT_NEAR(std::sqrt(2.0f), Magnitude(v[k].position - centre), 1e-5f) << k;
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(1.0f, Magnitude(v[k].position - Vector3f(0.0f, 0.0f, -10.0f)), 1e-5f) << k;
}

TEST(LegacyParticleRenderer, DepthSortPutsTheFarthestFirstAndKeepsTies)
{
    ParticleArray particles;
    for (float z : { -5.0f, -1.0f, -9.0f, -5.0f })
        particles.push_back(At(Vector3f(0.0f, 0.0f, z)));
    // Marks the later of the two particles at -5, so the sizes 2 and then 7 checked below tell
    // whether the sort kept their order.
    particles[3].size = 7.0f;
    // With the identity matrix the stored z is the view depth, and as the view looks down -z, the
    // lowest z is the farthest.
    SortLegacyParticlesByDepth(Matrix4x4f::identity, particles);
    const float expected[] = { -9.0f, -5.0f, -5.0f, -1.0f };
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(expected[i], particles[i].position.z) << i;
    EXPECT_EQ(2.0f, particles[1].size);
    EXPECT_EQ(7.0f, particles[2].size);
}

TEST(LegacyParticleRenderer, TheReadClampsAndTruncatedDataFailsCleanly)
{
    // Makes a renderer with an instance ID but no game object; the test must delete each one with
    // DeleteObject.
    auto loose = []() {
        auto* renderer = static_cast<ParticleRenderer*>(ProduceObjectHelper<ParticleRenderer>(kMemBaseObject, CreationModeDefault));
        RegisterObjectWithNewInstanceID(renderer);
        return renderer;
    };
    ParticleRenderer* source = loose();
    source->m_MaxParticleSize = -1.0f;
    source->m_Cycles = 0.0f;
    source->m_TileX = 0;
    source->m_TileY = 3;
    source->m_StretchParticles = 3;
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(*source, bytes, kNoTransferInstructionFlags);
    ParticleRenderer* target = loose();
    ReadObjectFromMemory(*target, bytes, kNoTransferInstructionFlags);
    // The consistency check has to come before the frame table: it raises the tile count of 0 to
    // 1, and 1 x 3 tiles then give the three frames expected.
    target->CheckConsistency();
    target->BuildUVFrames();
    EXPECT_EQ(0.0f, target->m_MaxParticleSize);
    EXPECT_EQ(0.0f, target->m_Cycles);
    EXPECT_EQ(1, target->m_TileX);
    EXPECT_EQ(3, target->m_TileY);
    EXPECT_EQ(3, target->m_StretchParticles);
    EXPECT_EQ(3u, target->GetUVFrames().size());
    for (size_t cut : { size_t(3), bytes.size() / 2, bytes.size() - 1 })
    {
        dynamic_array<uint8_t> truncated(bytes);
        truncated.resize_uninitialized(cut);
        ParticleRenderer* partial = loose();
        ReadObjectFromMemory(*partial, truncated, kNoTransferInstructionFlags);
        partial->CheckConsistency();
        EXPECT_GE(partial->m_TileX, 1) << cut;
        DeleteObject(partial);
    }
    DeleteObject(source);
    DeleteObject(target);
}

class RendererBoundsInLocalSpace : public ParticleSystemTest
{
};

TEST_F(RendererBoundsInLocalSpace, AnEmptyParticleRendererFallsBackToTheMeshAndNothingGivesTheEmptyBox)
{
    Tarnu::GameObject* gameObject = CreateGameObject("bounds", "Transform", "ParticleRenderer", "MeshFilter", nullptr);
    m_GameObjects.push_back(gameObject);
    AABB box;
    // The particle renderer is empty and the filter has no mesh yet, so neither gives bounds: the
    // answer is false, and the box has zero centre and extent.
    EXPECT_FALSE(GetRendererBoundsInLocalSpace(*gameObject, box));
    EXPECT_EQ(Vector3f::zero, box.GetCenter());
    EXPECT_EQ(Vector3f::zero, box.GetExtent());

    Mesh* mesh = static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(mesh);
    mesh->SetBounds(AABB(Vector3f(1.0f, 2.0f, 3.0f), Vector3f(0.5f, 0.5f, 0.5f)));
    static_cast<MeshFilter*>(gameObject->FindComponentExact(ClassID_MeshFilter))->SetSharedMesh(mesh);
    // The particle renderer has no particles: its content is not visible.
    ASSERT_FALSE(static_cast<Renderer*>(gameObject->FindComponentExact(ClassID_ParticleRenderer))->GetContentVisible());
    EXPECT_TRUE(GetRendererBoundsInLocalSpace(*gameObject, box));
    EXPECT_EQ(Vector3f(1.0f, 2.0f, 3.0f), box.GetCenter());
    EXPECT_EQ(Vector3f(0.5f, 0.5f, 0.5f), box.GetExtent());
    // The object is destroyed by hand here, so its pointer must also leave m_GameObjects. The mesh
    // goes last, after the filter that refers to it.
    DestroyObjectWithChecks(gameObject, true);
    m_GameObjects.clear();
    DeleteObject(mesh);
}
