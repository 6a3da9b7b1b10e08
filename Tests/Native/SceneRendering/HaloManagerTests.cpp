// Halos: the handle sequence, the near fade, and the strip of camera-space sprites one camera
// draws with a fixture halo material, read from the recording device's dynamic buffer.

#include <cstring>
#include <vector>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/HaloManager.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"

namespace
{
// Mirrors one vertex as it lies in the dynamic buffer: 12 bytes of position, 4 of colour and 8 of
// texture coordinates, 24 in all without padding. ChunkVertices uses its size as the stride, so a
// change to the halo vertex format has to be repeated here.
struct HaloVertexBytes
{
    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
};

class HaloManagerTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        // Fixed-function passes apply on the recording device.
        device.grantCombinerSets = true;
        // The render manager is created before the halo manager, which ends up among its
        // renderables, and TearDown deletes the two in the opposite order.
        renderManager = static_cast<RenderManager*>(NewLevelManager(ClassID_RenderManager, ManagerContext_RenderManager));
        halos = static_cast<HaloManager*>(NewLevelManager(ClassID_HaloManager, ManagerContext_HaloManager));
        halos->PostLoadAwake(kDidLoadFromDisk);
        // The camera at the origin looks down +z: camera space has z = -world z.
        camera = NewComponent<Camera>("camera");
        // RenderRenderable takes no camera argument, so the current camera is set here for the
        // draws.
        renderManager->SetCurrentCamera(camera);
        // The shader has a single pass, which is why the strip test expects exactly one DrawChunk
        // call.
        SetHaloMaterial(assets.NewMaterial(assets.NewShader("Shader \"Test/Halo\" { SubShader { Pass { } } }")));
    }
    void TearDown() override
    {
        // The halo material is set through a free function and outlives the fixture, while the
        // material comes from this fixture's assets. It is reset so the next test does not start
        // with a stale one.
        SetHaloMaterial(nullptr);
        DestroyWithGameObject(camera);
        ManagerTable::Instance().Set(ManagerContext_HaloManager, nullptr);
        DeleteObject(halos);
        ManagerTable::Instance().Set(ManagerContext_RenderManager, nullptr);
        DeleteObject(renderManager);
        device.grantCombinerSets = false;
        RenderTest::TearDown();
    }
    // layerMask is a bit mask, so the default of 1 means layer 0. The fixed colour is the one the
    // strip test looks for in the vertices.
    int Halo(const Vector3f& position, float size, uint32_t layerMask = 1)
    {
        const int handle = halos->AddHalo();
        halos->UpdateHalo(handle, position, ColorRGBA32(200, 100, 50, 255), size, layerMask);
        return handle;
    }
    // The division drops an incomplete vertex at the end, and an empty buffer gives an empty
    // vector. The buffer may hold more than the vertices released, so callers check the size
    // before they index.
    std::vector<HaloVertexBytes> ChunkVertices() const
    {
        std::vector<HaloVertexBytes> vertices(device.lastChunkBytes.size() / sizeof(HaloVertexBytes));
        std::memcpy(vertices.data(), device.lastChunkBytes.data(), vertices.size() * sizeof(HaloVertexBytes));
        return vertices;
    }

    ShaderAssets assets;
    RenderManager* renderManager = nullptr;
    HaloManager* halos = nullptr;
    Camera* camera = nullptr;
};

// A new handle is the last record's handle plus one, or 1 for an empty list. Deleting the last
// record therefore frees its number for reuse, while deleting one in the middle does not: [1, 3]
// continues with 4.
TEST_F(HaloManagerTest, HandlesFollowTheLastRecord)
{
    EXPECT_EQ(1, halos->AddHalo());
    EXPECT_EQ(2, halos->AddHalo());
    EXPECT_EQ(3, halos->AddHalo());
    halos->DeleteHalo(3);
    halos->DeleteHalo(2);
    EXPECT_EQ(2, halos->AddHalo()) << "after deleting 2 of [1, 2]";
    EXPECT_EQ(3, halos->AddHalo());
    halos->DeleteHalo(2);
    EXPECT_EQ(4, halos->AddHalo()) << "after deleting 2 of [1, 2, 3]";
    // An unknown handle is ignored by both calls. The records stay 1, 3 and 4, and the first keeps
    // the size 1 and alpha 255 that AddHalo gave it.
    halos->DeleteHalo(99);
    halos->UpdateHalo(99, Vector3f(1, 2, 3), ColorRGBA32(), 5, 0);
    ASSERT_EQ(3u, halos->GetHalos().size());
    EXPECT_EQ(3, halos->GetHalos()[1].handle) << "the order of the rest is kept";
    EXPECT_EQ(1.0f, halos->GetHalos()[0].size);
    EXPECT_EQ(255, halos->GetHalos()[0].color.a);
}

// Depth is camera-space z, negative in front of the camera. Beyond two sizes the colour is
// unchanged, between two sizes and one it falls off, and nearer than one size the function returns
// false. At 1.5 sizes the factor 129 turns red 200 into 25800 >> 8 = 100.
TEST(HaloFade, FadesOnTheEightBitColourWithinTwoSizes)
{
    struct Case
    {
        float depthInSizes;
        bool drawn;
        int factor; // colour times factor / 256
    };
    const Case cases[] = {{-3.0f, true, 256}, {-1.5f, true, 129}, {-1.0f, true, 1}, {-0.9f, false, 0}, {0.5f, false, 0}};
    for (const Case& c : cases)
    {
        // The function changes the colour in place, so each case starts from a fresh one. At
        // exactly one size the factor 1 shifts red and blue down to 0, yet the halo still counts
        // as drawn.
        ColorRGBA32 color(200, 100, 255, 255);
        ASSERT_EQ(c.drawn, HaloFadeColor(c.depthInSizes * 4.0f, 4.0f, color)) << c.depthInSizes;
        if (!c.drawn)
            continue;
        EXPECT_EQ(c.factor == 256 ? 200 : (200 * c.factor) >> 8, color.r) << c.depthInSizes;
        EXPECT_EQ(c.factor == 256 ? 255 : (255 * c.factor) >> 8, color.b) << c.depthInSizes;
    }
}

TEST_F(HaloManagerTest, OneStripOfCameraSpaceSpritesForTheVisibleHalos)
{
    Halo(Vector3f(1, 2, 10), 0.5f);
    Halo(Vector3f(0, 0, 10), 0.5f, 1u << 5);    // not in a mask without layer 5
    // At 0.4 units with size 0.5 the halo is 0.8 sizes away, inside the range where the fade
    // rejects it.
    Halo(Vector3f(0, 0, 0.4f), 0.5f);           // nearer than its size
    camera->SetCullingMask(~(1u << 5));
    device.releasedChunkVertices.clear();
    device.ClearCalls();
    halos->RenderRenderable(false);
    // One halo takes 21 vertices, so this count shows that the other two were left out before
    // anything was written.
    ASSERT_EQ(std::vector<uint32_t>{21}, device.releasedChunkVertices);
    EXPECT_EQ(1, device.CountOf("DynamicVBO::DrawChunk"));
    const std::vector<HaloVertexBytes> vertices = ChunkVertices();
    ASSERT_GE(vertices.size(), 21u);
    // C, C, L, C, BL, ... with the centre a third of the size nearer the camera.
    EXPECT_FLOAT_EQ(1.0f, vertices[0].x);
    EXPECT_FLOAT_EQ(2.0f, vertices[0].y);
    // For size 0.5 the centre moves 0.1665 towards the camera, from z = -10 to -9.8335, while the
    // rim stays at -10.
    EXPECT_FLOAT_EQ(-10.0f + 0.333f * 0.5f, vertices[0].z);
    EXPECT_FLOAT_EQ(0.5f, vertices[0].u);
    EXPECT_FLOAT_EQ(0.5f, vertices[2].x) << "L at x - s";
    EXPECT_FLOAT_EQ(-10.0f, vertices[2].z);
    EXPECT_FLOAT_EQ(0.0f, vertices[2].u);
    EXPECT_FLOAT_EQ(0.5f, vertices[2].v);
    EXPECT_FLOAT_EQ(1.5f, vertices[4].y) << "BL at y - s";
    // Rim points sit at the even indices from 2 to 18 with the centre between them. The centre is
    // doubled at the start, which gives triangles without area, so that several halos can share
    // one strip.
    EXPECT_FLOAT_EQ(1.5f, vertices[10].x) << "R at x + s";
    EXPECT_FLOAT_EQ(vertices[2].x, vertices[18].x) << "the rim closes at L";
    EXPECT_FLOAT_EQ(vertices[0].z, vertices[20].z);
    // At 10 units the halo is 20 sizes away, far beyond the fade, so its colour arrives unchanged.
    EXPECT_EQ(200, vertices[7].r);
    EXPECT_EQ(DynamicVBO::kDrawTriangleStrip, device.lastChunkMode);
}

// These halos all pass the layer mask and the fade, so the limit alone cuts the 5000 down. 3120
// halos make 65520 vertices in one chunk; one more would make 65541.
TEST_F(HaloManagerTest, OnlyTheFirst3120HalosAreLookedAt)
{
    for (int i = 0; i < 5000; ++i)
        Halo(Vector3f(0, 0, 10), 1.0f);
    device.releasedChunkVertices.clear();
    halos->RenderRenderable(false);
    EXPECT_EQ(std::vector<uint32_t>{3120u * 21u}, device.releasedChunkVertices);
}

TEST_F(HaloManagerTest, NothingWithoutAMaterialOrUnderAReplacementShader)
{
    Halo(Vector3f(0, 0, 10), 1.0f);
    device.releasedChunkVertices.clear();
    // The flag is tested while a material is set, and the missing material with the flag off, so
    // each condition has to stop the draw by itself.
    halos->RenderRenderable(true);
    SetHaloMaterial(nullptr);
    halos->RenderRenderable(false);
    EXPECT_TRUE(device.releasedChunkVertices.empty());
}

TEST_F(HaloManagerTest, TheManagerDrawsAtQueue3000AndServesTheLights)
{
    const RenderManager::Renderables& renderables = renderManager->GetRenderables();
    ASSERT_EQ(1u, renderables.count(HaloManager::kRenderQueue));
    // Both comparisons cast to the base class first, since a base subobject may lie at another
    // address than the manager itself. No halo has been added, so the registration does not depend
    // on having any.
    EXPECT_EQ(static_cast<Renderable*>(halos), renderables.find(HaloManager::kRenderQueue)->second);
    EXPECT_EQ(static_cast<HaloRegistry*>(halos), GetHaloRegistry());
}
} // namespace
