// Lens flares with a fixture flare asset: slots, the brightness fade towards the occlusion target
// (no physics manager: unoccluded inside the view), the texture layouts, and the sprites one camera
// draws with a fixture flare material, read from the recording device's dynamic buffer.

#include <cstring>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/FlareManager.h"
#include "Runtime/Camera/RenderManager.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"

namespace
{
// A concrete asset the manager can be given: Object supplies the instance id that UpdateFlare
// takes, FlareAsset the texture and pieces the tests fill in.
class TestFlare : public Object, public FlareAsset
{
public:
    // ProduceObjectHelper passes a label and a creation mode to the constructor, so both
    // parameters must stay even though the mode is not used.
    TestFlare(MemoryLabel label, ObjectCreationMode) : Object(label) {}
};

// Must match, byte for byte, the vertices the manager writes into the dynamic buffer: 12 bytes of
// position, 4 of colour and 8 of texture coordinates, 24 in all. A change to the layout on either
// side makes ChunkVertices read shifted values.
struct FlareVertexBytes
{
    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
};

// A white piece with all its flags off. The position runs along the axis from the flare through
// the centre of the view: 0 is at the flare, 1 at the centre, 2 mirrored on the far side.
FlarePiece Piece(float position, float size)
{
    return FlarePiece{0, position, size, ColorRGBAf(1, 1, 1, 1), false, false, false, false};
}

// Holds a flare manager of its own with one camera and one flare asset. A test claims slots with
// PointFlare, moves the fade on with UpdateBrightness, and then reads either Brightness or, after
// RenderFlares, the vertices left in the recording device.
class FlareManagerTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        renderManager = static_cast<RenderManager*>(NewLevelManager(ClassID_RenderManager, ManagerContext_RenderManager));
        renderManager->SetWindowRect(Rectf(0, 0, 480, 320));
        // Fixed-function passes apply on the recording device.
        device.grantCombinerSets = true;
        // At the origin looking down +z.
        camera = NewComponent<Camera>("camera");
        renderManager->SetCurrentCamera(camera);
        flare = static_cast<TestFlare*>(ProduceObjectHelper<TestFlare>(kMemBaseObject, CreationModeDefault));
        // PointFlare hands the asset over by instance id, so it needs one before a test adds a
        // flare.
        RegisterObjectWithNewInstanceID(flare);
        flare->texture = PPtr<Texture>(NewTestTexture2D(8, 8));
        // Brightness dereferences the list kept for this camera, so the camera has to be known to
        // the manager before a test asks for it.
        manager.AddCamera(*camera);
    }
    void TearDown() override
    {
        // The flare material is global and comes from a ShaderAssets local to a test, so it must
        // not carry over: the test without a material relies on finding none set.
        SetFlareMaterial(nullptr);
        // The fixture's manager is destroyed after TearDown, so the registry is pointed back at
        // the shared manager, if there is one, while both still exist.
        SetFlareRegistry(FlareManagerIfExists());
        manager.RemoveCamera(*camera);
        DeleteObject(flare);
        DestroyWithGameObject(camera);
        // Taken out of the table before it is deleted, so that no lookup can return a deleted
        // manager.
        ManagerTable::Instance().Set(ManagerContext_RenderManager, nullptr);
        DeleteObject(renderManager);
        device.grantCombinerSets = false;
        RenderTest::TearDown();
    }
    // Adds a flare and fills its slot. The slot is dark until UpdateBrightness runs. The default
    // mask has only bit 0 set, and the red channel is 1 so that a fully bright sprite writes 255
    // there.
    int PointFlare(const Vector3f& position, uint32_t layerMask = 1)
    {
        const int slot = manager.AddFlare();
        manager.UpdateFlare(slot, flare->GetInstanceID(), position, false, 1.0f, ColorRGBAf(1, 0.5f, 0.25f, 1), layerMask, 6);
        return slot;
    }
    // Fetches the list anew on each call and does not keep it, as adding flares may change it
    // between calls. The slot must be one that AddFlare returned.
    float Brightness(int slot) { return (*manager.GetBrightness(*camera))[slot]; }
    // Copies the last released chunk out as vertices. The division drops a trailing part of a
    // vertex, and no bytes give an empty vector; the copy avoids reading the byte buffer through a
    // pointer of another type.
    std::vector<FlareVertexBytes> ChunkVertices() const
    {
        std::vector<FlareVertexBytes> vertices(device.lastChunkBytes.size() / sizeof(FlareVertexBytes));
        std::memcpy(vertices.data(), device.lastChunkBytes.data(), vertices.size() * sizeof(FlareVertexBytes));
        return vertices;
    }

    // Made here so that each test starts without slots; it is the lights' registry meanwhile.
    FlareManager manager;
    TestFlare* flare = nullptr;
    RenderManager* renderManager = nullptr;
    Camera* camera = nullptr;
};

// Ten frames are a third of a second and twenty are two thirds. The checks one frame before each
// end make a fade that is too quick fail as well as one that is too slow.
TEST_F(FlareManagerTest, AtThirtyFramesASecondAFlareFadesInInTenFramesAndOutInTwenty)
{
    const int slot = PointFlare(Vector3f(0, 0, 10));
    for (int frame = 1; frame <= 10; ++frame)
    {
        manager.UpdateBrightness(1.0f / 30.0f);
        if (frame == 9)
        {
            EXPECT_LT(Brightness(slot), 1.0f);
        }
    }
    EXPECT_FLOAT_EQ(1.0f, Brightness(slot));
    // Behind the camera: out of the view.
    manager.UpdateFlare(slot, flare->GetInstanceID(), Vector3f(0, 0, -10), false, 1.0f, ColorRGBAf(1, 1, 1, 1), 1, 6);
    // Starts from the full brightness the first loop left in the same slot, so the twenty frames
    // cover the whole way down.
    for (int frame = 1; frame <= 20; ++frame)
    {
        manager.UpdateBrightness(1.0f / 30.0f);
        if (frame == 19)
        {
            EXPECT_GT(Brightness(slot), 0.0f);
        }
    }
    // Around zero the tolerance of this comparison is next to nothing, so the fade has to stop at
    // zero and not leave a rounding remainder.
    EXPECT_FLOAT_EQ(0.0f, Brightness(slot));
}

TEST_F(FlareManagerTest, FlaresBeyondTheFarPlaneOrOnIgnoredLayersStayDark)
{
    camera->SetFar(100.0f);
    // Straight ahead of the camera, so only the distance, 200 against a far plane at 100, can keep
    // it dark.
    const int far = PointFlare(Vector3f(0, 0, 200));
    // At the same place as the visible flare; only the mask differs, with bit 2 (value 4) set in
    // place of bit 0.
    const int ignored = PointFlare(Vector3f(0, 0, 10), 1u << 2);
    const int visible = PointFlare(Vector3f(0, 0, 10));
    // One second is longer than the third of a second a full fade in takes, so a single call
    // brings each flare to its target.
    manager.UpdateBrightness(1.0f);
    EXPECT_EQ(0.0f, Brightness(far));
    EXPECT_EQ(0.0f, Brightness(ignored));
    EXPECT_EQ(1.0f, Brightness(visible)) << "no physics manager: unoccluded";
}

TEST_F(FlareManagerTest, AFreedSlotIsReusedDarkForEveryCamera)
{
    const int first = PointFlare(Vector3f(0, 0, 10));
    const int second = PointFlare(Vector3f(0, 0, 10));
    manager.UpdateBrightness(1.0f);
    ASSERT_EQ(1.0f, Brightness(first));
    // Frees slot 0 while slot 1 stays in use, so the next AddFlare has a gap to fill before it
    // appends.
    manager.DeleteFlare(first);
    EXPECT_EQ(first, manager.AddFlare());
    // No brightness update has run since the slot was claimed again, so AddFlare or DeleteFlare
    // must have cleared the 1 of the previous flare; otherwise the new one would start fully lit.
    EXPECT_EQ(0.0f, Brightness(first));
    EXPECT_EQ(1.0f, Brightness(second));
    EXPECT_EQ(2, manager.AddFlare()) << "all used: appended";
}

TEST(FlareImageRects, LayoutsCutTheTexture)
{
    struct Case
    {
        int layout, image;
        FlareImageRect expected;
    };
    // The inset from the edges of an image, passed for both axes. For layout 3, image 3 it gives
    // 0.51 to 0.99 each way, a quarter of the texture less the inset. Image 2 of layout 1 is
    // expected to start at 0 and 0.75 exactly, with the inset on its other two edges only.
    const float h = 0.01f;
    const Case cases[] = {
        {3, 3, {0.5f + h, 1 - h, 0.5f + h, 1 - h}},
        {3, 0, {h, 0.5f - h, h, 0.5f - h}},
        {0, 0, {h, 1 - h, h, 0.5f - h}},
        {0, 4, {0.5f + h, 1 - h, 0.75f + h, 1 - h}},
        {1, 2, {0, 0.5f - h, 0.75f, 1 - h}},
        {1, 10, {0.75f + h, 1 - h, 0.875f + h, 1 - h}},
    };
    for (const Case& c : cases)
    {
        const FlareImageRect r = GetFlareImageRect(c.layout, c.image, h, h);
        EXPECT_FLOAT_EQ(c.expected.uLeft, r.uLeft) << c.layout << " " << c.image;
        EXPECT_FLOAT_EQ(c.expected.uRight, r.uRight) << c.layout << " " << c.image;
        EXPECT_FLOAT_EQ(c.expected.tTop, r.tTop) << c.layout << " " << c.image;
        EXPECT_FLOAT_EQ(c.expected.tBottom, r.tBottom) << c.layout << " " << c.image;
    }
}

TEST_F(FlareManagerTest, PiecesLieOnTheAxisThroughTheCentreOfTheView)
{
    ShaderAssets assets;
    SetFlareMaterial(assets.NewMaterial(assets.NewShader("Shader \"Test/Flare\" { SubShader { Pass { } } }")));
    // For a flare at (2, 1) the centre of a piece is (1 - position) times that: (2, 1) for 0, (0,
    // 0) for 1 and (-2, -1) for 2.
    flare->pieces = {Piece(0, 10), Piece(1, 10), Piece(2, 10)};
    PointFlare(Vector3f(2, 1, 10));
    manager.UpdateBrightness(1.0f);
    // Forgets what was recorded during the set-up, so that the counts below belong to RenderFlares
    // alone.
    device.releasedChunkVertices.clear();
    device.ClearCalls();
    manager.RenderFlares();
    // Three sprites of four vertices share one chunk; a chunk for each sprite would give three
    // entries of 4.
    ASSERT_EQ(std::vector<uint32_t>{12}, device.releasedChunkVertices);
    EXPECT_EQ(1, device.CountOf("DynamicVBO::DrawChunk"));
    const std::vector<FlareVertexBytes> v = ChunkVertices();
    ASSERT_EQ(12u, v.size());
    // Camera space: x and y as in the world, z negated. Each sprite's corners centre on its place.
    const float expected[3][2] = {{2, 1}, {0, 0}, {-2, -1}};
    for (int piece = 0; piece < 3; ++piece)
    {
        // Corners 0 and 2 of a quad are opposite each other, so their midpoint is the centre of
        // the sprite whatever its size.
        const FlareVertexBytes* q = &v[piece * 4];
        EXPECT_FLOAT_EQ(expected[piece][0], (q[0].x + q[2].x) / 2) << piece;
        EXPECT_FLOAT_EQ(expected[piece][1], (q[0].y + q[2].y) / 2) << piece;
        EXPECT_FLOAT_EQ(-10.0f, q[0].z);
        // Half size 10 x -10 x 0.01 = -1: the first corner at the centre plus one.
        EXPECT_FLOAT_EQ(expected[piece][0] + 1.0f, q[0].x) << piece;
        EXPECT_EQ(255, q[0].r);
    }
    EXPECT_EQ(DynamicVBO::kDrawQuads, device.lastChunkMode);
}

TEST_F(FlareManagerTest, NothingIsDrawnWithoutAMaterialOrForADarkFlare)
{
    flare->pieces = {Piece(0, 10)};
    // The first flare of a fresh manager gets slot 0, which the rest of the test uses as a
    // literal.
    PointFlare(Vector3f(0, 0, 10));
    device.releasedChunkVertices.clear();
    // The flare is fully bright here, so the missing material is the only thing that can stop the
    // draw.
    manager.UpdateBrightness(1.0f);
    manager.RenderFlares();
    EXPECT_TRUE(device.releasedChunkVertices.empty()) << "no flare material";
    ShaderAssets assets;
    SetFlareMaterial(assets.NewMaterial(assets.NewShader("Shader \"Test/Flare\" { SubShader { Pass { } } }")));
    // With a material now set, the flare is moved behind the camera so that its darkness becomes
    // the only reason not to draw.
    manager.UpdateFlare(0, flare->GetInstanceID(), Vector3f(0, 0, -10), false, 1.0f, ColorRGBAf(1, 1, 1, 1), 1, 6);
    // Two seconds in all, well over the two thirds of a second a fade out takes.
    for (int frame = 0; frame < 2; ++frame)
        manager.UpdateBrightness(1.0f);
    ASSERT_EQ(0.0f, Brightness(0));
    manager.RenderFlares();
    EXPECT_TRUE(device.releasedChunkVertices.empty()) << "a dark flare";
}
} // namespace
