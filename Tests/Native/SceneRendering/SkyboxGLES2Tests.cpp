// The skybox on the OpenGL ES 2.0 device over Mesa: drawn after the scene's geometry, its colour
// fills what the geometry left cleared, behind it at the infinite far plane.

#include <gtest/gtest.h>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// The initialiser runs during static initialisation, before any test starts. GoogleTest takes
// ownership of the environment, so nothing here deletes it.
const ::testing::Environment* const kSkyboxGLES2TestsEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment());

class SkyboxGLES2Test : public GLES2DeviceTest
{
};

TEST_F(SkyboxGLES2Test, TheSkyFillsWhatTheGeometryLeftCleared)
{
    ShaderAssets assets;
    Tarnu::Material* geometry = assets.NewMaterial(assets.NewShader("Shader \"Geometry\" { SubShader { Pass { Cull Off Color (1,0,0,1) } } }"));
    // ZWrite Off leaves the depth buffer as the geometry wrote it. Neither shader names a depth
    // test, so the result rests on the default one.
    Tarnu::Material* sky = assets.NewMaterial(assets.NewShader(
        "Shader \"Sky\" { SubShader { Pass { Cull Off ZWrite Off Color (0,1,0,1) } } }"));
    Tarnu::GameObject* gameObject = CreateGameObject("sky camera", "Transform", "Camera", nullptr);
    Camera& camera = *static_cast<Camera*>(gameObject->FindComponentExact(ClassID_Camera));

    GfxDevice& device = CurrentGfxDevice();
    device.ApplyViewport(0, 0, kSize, kSize);
    // Depth is cleared to 1, the far end, so a sky just short of 1 can still pass there.
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    // The left half covered by geometry halfway into the depth range.
    device.LoadProjectionMatrix(Matrix4x4f::identity);
    device.LoadViewMatrix(Matrix4x4f::identity);
    device.LoadWorldMatrix(Matrix4x4f::identity);
    ASSERT_NE(nullptr, geometry->ApplyPass(0));
    device.ImmBegin(kPrimitiveQuads);
    // All three matrices are identity, so the corners are already clip coordinates: x from -1 to 0
    // is the left half, and z = 0 becomes window depth 0.5.
    for (const float* corner : {(const float[2]){-1, -1}, (const float[2]){0, -1}, (const float[2]){0, 1}, (const float[2]){-1, 1}})
        device.ImmVertex(corner[0], corner[1], 0.0f);
    device.ImmEnd();

    // Checked before the sky is drawn, so a failure of the geometry itself isn't mistaken for the
    // sky overwriting it.
    ASSERT_EQ(255, Pixel(kSize / 4, kSize / 2).r) << "the geometry";
    device.LoadViewMatrix(camera.GetWorldToCameraMatrix());
    DrawSkybox(sky, camera);
    ExpectNoGLError();

    const HeadlessGLES2Context::RGBA8 left = Pixel(kSize / 4, kSize / 2);
    const HeadlessGLES2Context::RGBA8 right = Pixel(3 * kSize / 4, kSize / 2);
    // Red without green means the sky lost against depth 0.5 here, while the right half, still at
    // depth 1, took its green.
    EXPECT_EQ(255, left.r);
    EXPECT_EQ(0, left.g);
    EXPECT_EQ(0, right.r);
    EXPECT_EQ(255, right.g);
    DestroyObjectWithChecks(gameObject, true);
}
} // namespace
