// A MeshRenderer drawing a cube and batched quads, and a SkinnedMeshRenderer drawing a bent
// two-bone ribbon, through a material's colour pass on the OpenGL ES 2.0 device over Mesa, read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/DrawBatcher.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/Mesh/MeshFixtures.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"
#include "Tests/Native/Support/ScopedBuildSettings.h"

namespace
{
// Initialising this constant registers the environment before main runs, which is in time for
// RUN_ALL_TESTS. GoogleTest owns the object and deletes it.
const ::testing::Environment* const kMeshRendererGLES2TestsEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment());

// The scheduler is created once for the whole suite and not for each test, and it is destroyed
// after the last one.
class MeshRendererGLES2Test : public GLES2DeviceTest
{
public:
    // Skinning runs on the job scheduler's workers.
    static void SetUpTestSuite() { CreateJobScheduler(); }
    static void TearDownTestSuite() { DestroyJobScheduler(); }
};

// A cube of half sizes 0.8, 0.8, 0.5 around the origin: eight corners, twelve triangles.
void MakeCube(Mesh& mesh)
{
    Vector3f corners[8];
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: corner 5 is binary 101, so it
    // lies at (0.8, -0.8, 0.5).
    for (int i = 0; i < 8; ++i)
        corners[i] = Vector3f(i & 1 ? 0.8f : -0.8f, i & 2 ? 0.8f : -0.8f, i & 4 ? 0.5f : -0.5f);
    // Two triangles a face, in the order -z, +z, -y, +y, -x, +x. The numbers rely on the bit order
    // of the corners above.
    const uint32_t triangles[] = { 0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                                   2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5 };
    mesh.SetVertices(corners, 8);
    mesh.SetIndices(0, triangles, 36, 0, kIndicesRebuildCollision);
}

TEST_F(MeshRendererGLES2Test, ACubeDrawsThroughTheMaterialsPass)
{
    ShaderAssets assets;
    Shader* shader = assets.NewShader(UnlitColorShaderSource("Test/Unlit Color"));
    ASSERT_TRUE(shader->HasUsableCode());
    Tarnu::Material* material = assets.NewMaterial(shader);
    material->SetColorProperty(FastPropertyName("_Color"), ColorRGBAf(1.0f, 0.5f, 0.0f, 1.0f));

    Mesh* cube = static_cast<Mesh*>(assets.Track(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
    // The mesh gets its instance ID before the filter is given a PPtr to it.
    RegisterObjectWithNewInstanceID(cube);
    MakeCube(*cube);
    Tarnu::GameObject* gameObject = CreateGameObject("cube", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    static_cast<MeshFilter*>(gameObject->FindComponentExact(ClassID_MeshFilter))->SetSharedMesh(PPtr<Mesh>(cube));
    MeshRenderer* renderer = static_cast<MeshRenderer*>(gameObject->FindComponentExact(ClassID_MeshRenderer));

    GfxDevice& device = CurrentGfxDevice();
    device.ApplyViewport(0, 0, kSize, kSize);
    // With identity matrices the mesh coordinates are normalised device coordinates, so the cube
    // fills -0.8 to 0.8 on both axes and leaves a black border.
    device.LoadProjectionMatrix(Matrix4x4f::identity);
    device.LoadViewMatrix(Matrix4x4f::identity);
    device.LoadWorldMatrix(Matrix4x4f::identity);
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    // The pass has to be applied before the draw: it puts the shader and states in effect and
    // returns the channel bindings that Render needs.
    const VertexChannelBindings* channels = material->ApplyPass(0);
    ASSERT_NE(nullptr, channels);
    renderer->Render(0, *channels);

    const HeadlessGLES2Context::RGBA8 centre = Pixel(kSize / 2, kSize / 2);
    // The green of 0.5 becomes 127.5 in eight bits, so the tolerance accepts rounding either way.
    EXPECT_NEAR(255, centre.r, 2);
    EXPECT_NEAR(128, centre.g, 2);
    EXPECT_NEAR(0, centre.b, 2);
    const HeadlessGLES2Context::RGBA8 corner = Pixel(1, 1);
    EXPECT_EQ(0, corner.r) << "outside the cube";
    ExpectNoGLError();
}

TEST_F(MeshRendererGLES2Test, FourBatchedQuadsGiveThePixelsOfFourSeparateDraws)
{
    // Whether small meshes may be batched depends on the build settings, so the test brings its
    // own.
    ScopedBuildSettings settings(true);
    ShaderAssets assets;
    Tarnu::Material* material = assets.NewMaterial(assets.NewShader(UnlitColorShaderSource("Test/Unlit Color")));
    material->SetColorProperty(FastPropertyName("_Color"), ColorRGBAf(0.0f, 1.0f, 0.5f, 1.0f));
    Mesh* quad = static_cast<Mesh*>(assets.Track(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
    RegisterObjectWithNewInstanceID(quad);
    MakeQuad(*quad);
    std::vector<MeshRenderer*> renderers;
    std::vector<TransformInfo> transforms(4);
    for (int i = 0; i < 4; ++i)
    {
        Tarnu::GameObject* gameObject = CreateGameObject("quad", "Transform", "MeshFilter", "MeshRenderer", nullptr);
        static_cast<MeshFilter*>(gameObject->FindComponentExact(ClassID_MeshFilter))->SetSharedMesh(PPtr<Mesh>(quad));
        renderers.push_back(static_cast<MeshRenderer*>(gameObject->FindComponentExact(ClassID_MeshRenderer)));
        Matrix4x4f scale, move;
        // The heights are 0.3, 0.4, 0.5 and 0.6, so a quad drawn with another's matrix would
        // change the picture.
        scale.MakeScale(Vector3f(0.5f, 0.3f + 0.1f * float(i), 1.0f));
        // Columns start at x = -0.8 and 0.1, rows at y = -0.9 and 0.2. Being 0.5 wide and at most
        // 0.4 high in the lower row, the quads do not overlap, and the order of drawing cannot
        // affect the pixels.
        move.MakeTranslation(Vector3f(i % 2 ? 0.1f : -0.8f, i / 2 ? 0.2f : -0.9f, 0.0f));
        // The scale applies first and the move second, so the offsets are not scaled.
        transforms[size_t(i)].worldMatrix = move * scale;
        transforms[size_t(i)].transformType = 0;
    }
    GfxDevice& device = CurrentGfxDevice();
    device.ApplyViewport(0, 0, kSize, kSize);
    device.LoadProjectionMatrix(Matrix4x4f::identity);
    device.LoadViewMatrix(Matrix4x4f::identity);
    GfxDeviceStats& stats = device.GetFrameStats();
    // Draws the four quads on a cleared surface by one of the two routes, closes the frame's
    // counters and returns the green values. Sharing everything but the draw calls makes the two
    // results comparable.
    auto drawAndRead = [&](bool batched) {
        device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
        const VertexChannelBindings* channels = material->ApplyPass(0);
        EXPECT_NE(nullptr, channels);
        // The pass's states are in effect now: the draws switch none, and nothing before them counts.
        stats.ResetFrameCounters();
        if (batched)
        {
            DrawBatcher batcher;
            for (int i = 0; i < 4; ++i)
                batcher.Add(*renderers[size_t(i)], 0, *channels, transforms[size_t(i)], 0);
            // Add may only collect the draws, so the run has to be flushed before the counters and
            // pixels are read.
            batcher.Flush();
        }
        else
            for (int i = 0; i < 4; ++i)
            {
                // The separate route loads each world matrix on the device itself; the batcher is
                // handed the matrix with Add.
                device.LoadWorldMatrixWithType(transforms[size_t(i)].worldMatrix, 0);
                renderers[size_t(i)]->Render(0, *channels);
            }
        // Makes the counts of this draw readable through PresentedFrame, where the checks after
        // each call look for them.
        stats.KeepPresentedFrame();
        std::vector<int> greens;
        // Samples every second pixel in both directions, a quarter of the surface.
        for (int y = 0; y < kSize; y += 2)
            for (int x = 0; x < kSize; x += 2)
                greens.push_back(Pixel(x, y).g);
        return greens;
    };
    const std::vector<int> batched = drawAndRead(true);
    EXPECT_EQ(1, stats.PresentedFrame().batches) << "the four quads as one batch";
    EXPECT_EQ(1, stats.PresentedFrame().drawCalls);
    // Four quads of four vertices: batching saves draw calls, not vertices.
    EXPECT_EQ(16, stats.PresentedFrame().vertices);
    EXPECT_EQ(0, stats.PresentedFrame().stateChanges);
    const std::vector<int> separate = drawAndRead(false);
    // The comparison is exact, so the batched vertices must land on the same pixels as those
    // transformed by the device.
    EXPECT_EQ(separate, batched);
    EXPECT_EQ(4, stats.PresentedFrame().drawCalls);
    EXPECT_EQ(16, stats.PresentedFrame().vertices);
    EXPECT_EQ(0, stats.PresentedFrame().stateChanges);

    // Another pass that blends switches the blend state (and its program) once, however often
    // it is applied; going back to the first pass switches back.
    Tarnu::Material* blended = assets.NewMaterial(assets.NewShader(UnlitColorShaderSource("Test/Blended Color", "Blend SrcAlpha OneMinusSrcAlpha")));
    // The first material's pass is still in effect from the last draw, so the count from here is
    // the cost of switching to the blended one.
    stats.ResetFrameCounters();
    ASSERT_NE(nullptr, blended->ApplyPass(0));
    const int switched = stats.Counters().stateChanges;
    EXPECT_GE(switched, 1);
    blended->ApplyPass(0);
    EXPECT_EQ(switched, stats.Counters().stateChanges) << "the device keeps the states in effect";
    material->ApplyPass(0);
    // Going back changes the same states again, which doubles the count: if the first switch cost
    // 2, the total is now 4.
    EXPECT_EQ(2 * switched, stats.Counters().stateChanges);
    // Without this, two entirely black images would also compare as equal.
    EXPECT_GT(std::count(batched.begin(), batched.end(), 255), 100) << "the quads cover part of the surface";
    ExpectNoGLError();
}

// A ribbon up the y axis from -0.8 to 0.8, 0.5 wide: the lower half on bone 0, the top row on bone
// 1; both bones bind at the origin. Bending bone 1 by 90 degrees swings the upper half to the left.
TEST_F(MeshRendererGLES2Test, ASkinnedRibbonDrawsInItsBonesPose)
{
    ShaderAssets assets;
    Shader* shader = assets.NewShader(UnlitColorShaderSource("Test/Unlit Color"));
    ASSERT_TRUE(shader->HasUsableCode());
    Tarnu::Material* material = assets.NewMaterial(shader);
    material->SetColorProperty(FastPropertyName("_Color"), ColorRGBAf(0.0f, 1.0f, 0.0f, 1.0f));

    Mesh* ribbon = static_cast<Mesh*>(assets.Track(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
    RegisterObjectWithNewInstanceID(ribbon);
    // Three rows of two vertices, at y = -0.8, 0 and 0.8; vertices 2 and 3 form the row where the
    // ribbon bends.
    const Vector3f positions[6] = {{-0.25f, -0.8f, 0}, {0.25f, -0.8f, 0}, {-0.25f, 0, 0}, {0.25f, 0, 0}, {-0.25f, 0.8f, 0}, {0.25f, 0.8f, 0}};
    const uint32_t triangles[12] = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5};
    ribbon->SetVertices(positions, 6);
    ribbon->SetIndices(0, triangles, 12, 0, 0);
    const Matrix4x4f poses[2];
    ribbon->SetBindPoses(poses, 2);
    // The empty braces zero the unused weights and indices, so the loop fills in just the first
    // influence.
    BoneInfluence skin[6] = {};
    for (int v = 0; v < 6; ++v)
    {
        skin[v].weight[0] = 1.0f;
        // Vertices 4 and 5 are the top row. The middle row stays with bone 0, so the upper half is
        // stretched between the two bones.
        skin[v].boneIndex[0] = v >= 4 ? 1 : 0;
    }
    ribbon->SetBoneWeights(skin, 6);

    Tarnu::GameObject* gameObject = CreateGameObject("ribbon", "Transform", "SkinnedMeshRenderer", nullptr);
    auto* renderer = static_cast<SkinnedMeshRenderer*>(gameObject->FindComponentExact(ClassID_SkinnedMeshRenderer));
    Tarnu::GameObject* bones[2] = {CreateGameObject("lower", "Transform", nullptr), CreateGameObject("upper", "Transform", nullptr)};
    // The order matters: a vertex's bone index is a place in this array, so index 1 has to be the
    // upper bone.
    const int ids[2] = {Tarnu::GetTransformOf(*bones[0])->GetInstanceID(), Tarnu::GetTransformOf(*bones[1])->GetInstanceID()};
    renderer->SetSharedMesh(ribbon);
    renderer->SetBones(ids, 2);
    renderer->SetQuality(1);
    // A quarter turn about z takes (x, y) to (-y, x): the top row at (-0.25, 0.8) and (0.25, 0.8)
    // goes to (-0.8, -0.25) and (-0.8, 0.25).
    Tarnu::GetTransformOf(*bones[1])->SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 1.5707964f));

    GfxDevice& device = CurrentGfxDevice();
    device.ApplyViewport(0, 0, kSize, kSize);
    // Identity matrices again, so that the probes below can be given in the ribbon's own
    // coordinates.
    device.LoadProjectionMatrix(Matrix4x4f::identity);
    device.LoadViewMatrix(Matrix4x4f::identity);
    device.LoadWorldMatrix(Matrix4x4f::identity);
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    const VertexChannelBindings* channels = material->ApplyPass(0);
    ASSERT_NE(nullptr, channels);
    renderer->Render(0, *channels);

    // (x, y) in normalised device coordinates and whether the posed ribbon covers it.
    const struct { float x, y; bool covered; } probes[] = {
        {0.0f, -0.5f, true},   // the lower half stays
        {-0.6f, 0.0f, true},   // the upper half swung left
        {0.0f, 0.6f, false},   // where the upper half was in the bind pose
        {0.6f, 0.0f, false},
    };
    for (const auto& probe : probes)
    {
        // Maps -1 to 1 onto 0 to kSize: x = -0.6 becomes 0.2 * kSize and y = -0.5 becomes 0.25 *
        // kSize.
        const HeadlessGLES2Context::RGBA8 pixel = Pixel(int((probe.x + 1) * 0.5f * kSize), int((probe.y + 1) * 0.5f * kSize));
        // The ribbon's green is exactly 1 and the background's exactly 0, so no tolerance is
        // needed.
        EXPECT_EQ(probe.covered ? 255 : 0, pixel.g) << probe.x << ", " << probe.y;
    }
    ExpectNoGLError();
}
} // namespace
