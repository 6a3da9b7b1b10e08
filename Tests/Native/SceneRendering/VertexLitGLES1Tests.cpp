// The vertex-lit loop on the OpenGL ES 1.1 device over Mesa: a textured quad lit by a
// fixed-function directional light, read back.

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Shaders/Material.h"
#include "Tests/Native/SceneRendering/MeshRendererNode.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/GLES1DeviceTest.h"

namespace
{
// This runs during static initialisation, so the environment is registered before the tests start;
// gtest takes ownership of the pointer, which must not be deleted here.
const ::testing::Environment* const kVertexLitGLES1TestsEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment());

// Cull Off and ZTest Always keep winding order and depth from hiding the quad, so the centre pixel
// depends on lighting and texture alone. The combine multiplies each texel by the lit vertex
// colour, which the green to red ratio below relies on.
const char kVertexLitTextured[] =
    "Shader \"Test/VertexLit\" { Properties { _MainTex (\"Base\", 2D) = \"white\" { } }"
    " SubShader { Pass { Tags { \"LightMode\"=\"Vertex\" } Material { Diffuse (1,1,1,1) } Lighting On Cull Off ZTest Always"
    " SetTexture [_MainTex] { combine texture * primary } } } }";

// The same scene is drawn twice with only the light's enabled flag changed, so the difference
// between the two pixels comes from the light.
TEST_F(GLES1DeviceTest, TheVertexLitLoopDrawsATexturedQuadLitByADirectionalLight)
{
    ResetForDrawing();
    ShaderAssets assets;
    Texture2D* texture = static_cast<Texture2D*>(assets.Track(ProduceObjectHelper<Texture2D>(kMemTexture, CreationModeDefault)));
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    ASSERT_TRUE(texture->InitImage(2, 2, kTexFormatRGBA32, 0, 1));
    // All four texels are equal, so filtering and the exact sample point do not matter. Green is
    // half of red and blue is zero, a ratio that survives any white light that does not clamp.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            texture->SetPixel(0, x, y, ColorRGBAf(1, 0.5f, 0, 1));
    texture->Apply(false, false);
    Tarnu::Material* material = assets.NewMaterial(assets.NewShader(kVertexLitTextured));
    material->SetTextureProperty(FastPropertyName("_MainTex"), texture);

    // A quad facing the camera (normals towards it), 3 units in front.
    Mesh* quad = static_cast<Mesh*>(assets.Track(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
    RegisterObjectWithNewInstanceID(quad);
    // The corners lie in the plane z = 0; the node's position moves them to z = 3. The two
    // triangles share the diagonal from corner 0 to corner 2.
    const Vector3f positions[] = {Vector3f(-1, -1, 0), Vector3f(1, -1, 0), Vector3f(1, 1, 0), Vector3f(-1, 1, 0)};
    const Vector3f normals[] = {Vector3f(0, 0, -1), Vector3f(0, 0, -1), Vector3f(0, 0, -1), Vector3f(0, 0, -1)};
    const Vector2f uvs[] = {Vector2f(0, 0), Vector2f(1, 0), Vector2f(1, 1), Vector2f(0, 1)};
    const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    quad->SetVertices(positions, 4);
    quad->SetNormals(normals, 4);
    quad->SetUv(0, uvs, 4);
    quad->SetIndices(0, triangles, 6, 0, 0);

    VisibleNodes nodes;
    // The game object is kept because it has to be destroyed at the end, while the loop works from
    // the entry in nodes.
    Tarnu::GameObject* object = AddMeshRendererNode(*quad, *material, Vector3f(0, 0, 3), nodes)->GetGameObject();

    Tarnu::GameObject* cameraObject = CreateGameObject("camera", "Transform", "Camera", nullptr);
    Camera* camera = static_cast<Camera*>(cameraObject->FindComponentExact(ClassID_Camera));
    Tarnu::GameObject* lightObject = CreateGameObject("light", "Transform", "Light", nullptr);
    Light* light = static_cast<Light*>(lightObject->FindComponentExact(ClassID_Light));
    light->SetType(kLightDirectional);
    // Half intensity leaves headroom: a red channel clamped at 255 would no longer be twice the
    // green.
    light->SetIntensity(0.5f);
    light->SetColor(ColorRGBAf(1, 1, 1, 1));

    // Colour and depth are cleared on each call, so the second picture keeps nothing of the first.
    auto drawCentre = [&]() {
        GfxDevice& device = CurrentGfxDevice();
        device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
        device.LoadProjectionMatrix(camera->GetProjectionMatrix());
        DoRenderLoop(camera->GetRenderLoop(), kRenderPathVertexLit, nodes, false, nullptr, std::string());
        return Pixel(kSize / 2, kSize / 2);
    };
    const HeadlessGLES2Context::RGBA8 lit = drawCentre();
    EXPECT_GT(lit.r, 100) << "the light reaches the quad";
    // The division is an integer one: a red of 127 gives 63, so green may be 60 to 66.
    EXPECT_NEAR(lit.g, lit.r / 2, 3) << "modulating the texture";
    EXPECT_EQ(lit.b, 0);

    light->SetEnabled(false);
    const HeadlessGLES2Context::RGBA8 unlit = drawCentre();
    EXPECT_LT(unlit.r, lit.r - 50) << "without the light only the ambient remains";
    ExpectNoGLError();

    // Track was given the texture and the mesh but not these objects, so they are destroyed by
    // hand. The one ASSERT comes before they are created, so its early return leaves none behind.
    DestroyGameObjectHierarchy(*lightObject);
    DestroyGameObjectHierarchy(*cameraObject);
    DestroyGameObjectHierarchy(*object);
}
} // namespace
