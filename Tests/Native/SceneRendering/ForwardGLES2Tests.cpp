// The forward loop on the OpenGL ES 2.0 device over Mesa: a quad facing the camera drawn by its
// base pass with the main directional light and by its additive pass with a point light, read back
// against the light colours the two passes add up to.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/MeshRendererNode.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// Base: Lambert of the main light for the normal (0, 0, -1); add: the light colour, blended on.
std::string LitPass(const char* lightMode, const char* state, const char* colour)
{
    return std::string("Pass { Tags { \"LightMode\"=\"") + lightMode + "\" } Cull Off ZTest Always " + state +
           " Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
           "#ifdef VERTEX\n"
           "uniform highp mat4 glstate_matrix_mvp; attribute highp vec4 _glesVertex;\n"
           "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n"
           "#endif\n"
           "#ifdef FRAGMENT\n"
           "uniform lowp vec4 _LightColor0; uniform highp vec4 _WorldSpaceLightPos0;\n"
           "void main() { gl_FragColor = vec4(" +
           colour +
           ", 1.0); }\n"
           "#endif\n\" } } }";
}

class ForwardGLES2Test : public GLES2DeviceTest
{
};

TEST_F(ForwardGLES2Test, AQuadLitByADirectionalAndAPointLight)
{
    ShaderAssets assets;
    Shader* shader = assets.NewShader("Shader \"Test/Lit\" { SubShader { " +
                                      LitPass("ForwardBase", "", "_LightColor0.rgb * max(0.0, -_WorldSpaceLightPos0.z)") +
                                      LitPass("ForwardAdd", "Blend One One", "_LightColor0.rgb * _WorldSpaceLightPos0.w") + " } }");
    ASSERT_TRUE(shader->HasUsableCode());
    Tarnu::Material* material = assets.NewMaterial(shader);

    Mesh* quad = static_cast<Mesh*>(assets.Track(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
    RegisterObjectWithNewInstanceID(quad);
    const Vector3f positions[] = {Vector3f(-1, -1, 0), Vector3f(1, -1, 0), Vector3f(1, 1, 0), Vector3f(-1, 1, 0)};
    const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    quad->SetVertices(positions, 4);
    quad->SetIndices(0, triangles, 6, 0, 0);
    VisibleNodes nodes;
    Tarnu::GameObject* object = AddMeshRendererNode(*quad, *material, Vector3f(0, 0, 3), nodes)->GetGameObject();

    // The window the camera's rectangle (and so the additive lights' scissor) is taken from.
    RenderManager* manager = static_cast<RenderManager*>(ProduceObjectHelper<RenderManager>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(manager);
    ManagerTable::Instance().Set(ManagerContext_RenderManager, manager);
    manager->SetWindowRect(Rectf(0, 0, kSize, kSize));
    Tarnu::GameObject* cameraObject = CreateGameObject("camera", "Transform", "Camera", nullptr);
    Camera* camera = static_cast<Camera*>(cameraObject->FindComponentExact(ClassID_Camera));
    auto newLight = [](int type, const Vector3f& position, const ColorRGBAf& color) {
        Tarnu::GameObject* gameObject = CreateGameObject("light", "Transform", "Light", nullptr);
        Tarnu::GetTransformOf(*gameObject)->SetLocalPosition(position);
        Light* light = static_cast<Light*>(gameObject->FindComponentExact(ClassID_Light));
        light->SetType(type);
        light->SetRange(20.0f);
        light->SetRenderMode(kLightRenderModeImportant);
        light->SetColor(color);
        light->SetEnabled(false);
        light->SetEnabled(true);
        return light;
    };
    Light* sun = newLight(kLightDirectional, Vector3f(0, 0, 0), ColorRGBAf(0.4f, 0.1f, 0.0f, 1.0f));
    Light* lamp = newLight(kLightPoint, Vector3f(0, 0, 2), ColorRGBAf(0.0f, 0.5f, 0.2f, 1.0f));

    GfxDevice& device = CurrentGfxDevice();
    device.ApplyViewport(0, 0, kSize, kSize);
    device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
    device.LoadProjectionMatrix(camera->GetProjectionMatrix());
    DoRenderLoop(camera->GetRenderLoop(), kRenderPathForward, nodes, false, nullptr, std::string());

    const ColorRGBAf expected = sun->GetFinalColor() + lamp->GetFinalColor();
    const HeadlessGLES2Context::RGBA8 centre = Pixel(kSize / 2, kSize / 2);
    auto toByte = [](float value) { return int(std::lround(std::min(1.0f, value) * 255.0f)); };
    EXPECT_GT(toByte(sun->GetFinalColor().r), 50);
    EXPECT_GT(toByte(lamp->GetFinalColor().g), 50);
    EXPECT_NEAR(centre.r, toByte(expected.r), 3);
    EXPECT_NEAR(centre.g, toByte(expected.g), 3);
    EXPECT_NEAR(centre.b, toByte(expected.b), 3);
    EXPECT_EQ(Pixel(1, 1).g, 0) << "outside the quad";
    ExpectNoGLError();

    DestroyGameObjectHierarchy(*sun->GetGameObject());
    DestroyGameObjectHierarchy(*lamp->GetGameObject());
    DestroyGameObjectHierarchy(*cameraObject);
    DestroyGameObjectHierarchy(*object);
    ManagerTable::Instance().Set(ManagerContext_RenderManager, nullptr);
    DeleteObject(manager);
}
} // namespace
