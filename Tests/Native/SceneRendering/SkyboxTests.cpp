// The skybox on the recording device: six passes draw one face each through the shared dynamic
// buffer, one pass the whole cube in immediate mode, always with the far plane at infinity, and
// an orthographic camera with the identity-based projection.

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Skybox.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"

namespace
{
// Remembers the projection loaded while the skybox draws (the saved one is restored after).
class ProjectionRecordingDevice : public RecordingGfxDevice
{
public:
    void LoadProjectionMatrix(const Matrix4x4f& matrix) override
    {
        // Loads are kept in order, so front() is the sky's own projection and the restored one
        // comes later.
        projections.push_back(matrix);
        RecordingGfxDevice::LoadProjectionMatrix(matrix);
    }
    std::vector<Matrix4x4f> projections;
};

// The count goes into the shader name too, so shaders with different pass counts have different
// names: 1 gives "Test/Sky1" with a single pass.
std::string ShaderWithPasses(int count)
{
    std::string source = "Shader \"Test/Sky" + std::to_string(count) + "\" { SubShader {";
    for (int i = 0; i < count; ++i)
        source += " Pass { Color (1,1,1,1) }";
    return source + " } }";
}

class SkyboxTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        recorder.grantCombinerSets = true;
        // The recorder becomes current before the camera is created and stays so for the whole
        // test body.
        SetCurrentGfxDevice(&recorder);
        camera = NewComponent<Camera>("sky camera");
    }
    void TearDown() override
    {
        // The camera goes while the recorder is still current. The base fixture's device is then
        // put back before its TearDown, because the recorder is a member and dies with this
        // fixture.
        DestroyWithGameObject(camera);
        SetCurrentGfxDevice(&device);
        RenderTest::TearDown();
    }

    ProjectionRecordingDevice recorder;
    Camera* camera = nullptr;
};

TEST_F(SkyboxTest, SixPassesDrawOneFaceEach)
{
    ShaderAssets assets;
    Tarnu::Material* material = assets.NewMaterial(assets.NewShader(ShaderWithPasses(6)));
    // Drops the calls made while building the material, so the counts below belong to DrawSkybox
    // alone. The projections list is separate and isn't emptied by this.
    recorder.ClearCalls();
    DrawSkybox(material, *camera);
    EXPECT_EQ(6, recorder.CountOf("DynamicVBO::DrawChunk"));
    EXPECT_EQ(0, recorder.CountOf("ImmBegin"));
    ASSERT_FALSE(recorder.projections.empty());
    const Matrix4x4f& projection = recorder.projections.front();
    // With n = near * 0.01, a point at distance n gets clip z = 0.999999n - 1.999999n = -n and w =
    // n, which is depth -1. As distance grows, depth approaches 0.999999, so the sky stays just
    // inside the far plane.
    EXPECT_FLOAT_EQ(-0.999999f, projection.Get(2, 2));
    EXPECT_FLOAT_EQ(-1.0f, projection.Get(3, 2));
    EXPECT_FLOAT_EQ(camera->GetNear() * 0.01f * -1.999999f, projection.Get(2, 3));
}

TEST_F(SkyboxTest, OnePassDrawsTheWholeCube)
{
    ShaderAssets assets;
    Tarnu::Material* material = assets.NewMaterial(assets.NewShader(ShaderWithPasses(1)));
    recorder.ClearCalls();
    DrawSkybox(material, *camera);
    EXPECT_EQ(1, recorder.CountOf("ImmBegin"));
    // Six faces of four vertices, each with its own texture coordinate.
    EXPECT_EQ(24, recorder.CountOf("ImmVertex"));
    EXPECT_EQ(24, recorder.CountOf("ImmTexCoordAllUnits"));
    EXPECT_EQ(0, recorder.CountOf("DynamicVBO::DrawChunk"));

    recorder.ClearCalls();
    // A null material must return before touching the device, hence no recorded call at all.
    DrawSkybox(nullptr, *camera);
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(SkyboxTest, AnOrthographicCameraGetsTheInfiniteIdentity)
{
    ShaderAssets assets;
    Tarnu::Material* material = assets.NewMaterial(assets.NewShader(ShaderWithPasses(1)));
    camera->SetOrthographic(true);
    DrawSkybox(material, *camera);
    ASSERT_FALSE(recorder.projections.empty());
    const Matrix4x4f& projection = recorder.projections.front();
    // The unit scale shows that the camera's orthographic size doesn't reach the sky's projection.
    EXPECT_EQ(1.0f, projection.Get(0, 0));
    EXPECT_EQ(1.0f, projection.Get(1, 1));
    EXPECT_FLOAT_EQ(-0.999999f, projection.Get(2, 2));
    EXPECT_EQ(-1.0f, projection.Get(3, 2));
    EXPECT_EQ(1.0f, projection.Get(3, 3)) << "only the three entries of the identity change";
}
} // namespace
