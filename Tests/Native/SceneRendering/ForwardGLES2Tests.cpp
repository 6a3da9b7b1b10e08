// The forward loop on the OpenGL ES 2.0 device over Mesa: a quad facing the camera drawn by its
// base pass with the main directional light and by its additive pass with a point light, read back
// against the light colours the two passes add up to; and a cube over a plane under a shadowed
// directional light, read back against the shadowed region a ray cast of the scene predicts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/RenderLoop.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/MeshRendererNode.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
// An OpenGL ES program whose vertex stage passes the world position on and whose fragment stage
// writes the colour expression (of `world`, the interpolated world position), for the keywords.
std::string GlesProgram(const std::string& colour, const char* keywords = "")
{
    return std::string("SubProgram \"gles \" { ") + keywords + " \"!!GLES\n"
           "#ifdef VERTEX\n"
           "uniform highp mat4 glstate_matrix_mvp; uniform highp mat4 _Object2World; attribute highp vec4 _glesVertex;\n"
           "varying highp vec4 world;\n"
           "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; world = _Object2World * _glesVertex; }\n"
           "#endif\n"
           "#ifdef FRAGMENT\n"
           "uniform lowp vec4 _LightColor0; uniform highp vec4 _WorldSpaceLightPos0; uniform highp mat4 _World2Shadow;\n"
           "uniform highp sampler2D _ShadowMapTexture; varying highp vec4 world;\n"
           "void main() { gl_FragColor = vec4(" +
           colour +
           ", 1.0); }\n"
           "#endif\n\" }";
}

std::string Pass(const char* lightMode, const char* state, const std::string& programs)
{
    return std::string("Pass { Tags { \"LightMode\"=\"") + lightMode + "\" } Cull Off " + state + " Program \"vp\" { " + programs + " } }";
}

class ForwardGLES2Test : public GLES2DeviceTest
{
protected:
    void SetUp() override
    {
        GLES2DeviceTest::SetUp();
        // The window the camera's rectangle (and so the additive lights' scissor) is taken from.
        manager = static_cast<RenderManager*>(ProduceObjectHelper<RenderManager>(kMemBaseObject, CreationModeDefault));
        RegisterObjectWithNewInstanceID(manager);
        ManagerTable::Instance().Set(ManagerContext_RenderManager, manager);
        manager->SetWindowRect(Rectf(0, 0, kSize, kSize));
        quality = static_cast<QualitySettings*>(ProduceObjectHelper<QualitySettings>(kMemBaseObject, CreationModeDefault));
        quality->ResetToDefaults();
        ManagerTable::Instance().Set(ManagerContext_QualitySettings, quality);
        cameraObject = CreateGameObject("camera", "Transform", "Camera", nullptr);
        camera = static_cast<Camera*>(cameraObject->FindComponentExact(ClassID_Camera));
        CreateTempRenderTexturePool();
    }
    void TearDown() override
    {
        for (Tarnu::GameObject* object : objects)
            DestroyGameObjectHierarchy(*object);
        DestroyGameObjectHierarchy(*cameraObject);
        DestroyTempRenderTexturePool();
        ManagerTable::Instance().Set(ManagerContext_QualitySettings, nullptr);
        ManagerTable::Instance().Set(ManagerContext_RenderManager, nullptr);
        DeleteObject(quality);
        DeleteObject(manager);
        // The meshes' buffers go before the device.
        assets.reset();
        GLES2DeviceTest::TearDown();
    }

    Light* NewLight(int type, const Vector3f& position, const ColorRGBAf& color)
    {
        Tarnu::GameObject* gameObject = CreateGameObject("light", "Transform", "Light", nullptr);
        objects.push_back(gameObject);
        Tarnu::GetTransformOf(*gameObject)->SetLocalPosition(position);
        Light* light = static_cast<Light*>(gameObject->FindComponentExact(ClassID_Light));
        light->SetType(type);
        light->SetRange(20.0f);
        light->SetRenderMode(kLightRenderModeImportant);
        light->SetColor(color);
        light->SetEnabled(false);
        light->SetEnabled(true);
        return light;
    }
    Mesh* NewMesh(const std::vector<Vector3f>& positions, const std::vector<uint32_t>& triangles)
    {
        // Registered before it is tracked: the tracking keeps the instance id.
        Mesh* mesh = static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault));
        RegisterObjectWithNewInstanceID(mesh);
        assets->Track(mesh);
        mesh->SetVertices(positions.data(), uint32_t(positions.size()));
        mesh->SetIndices(0, triangles.data(), uint32_t(triangles.size()), 0, 0);
        return mesh;
    }
    MeshRenderer* AddNode(Mesh& mesh, Tarnu::Material& material, const Vector3f& position)
    {
        MeshRenderer* renderer = AddMeshRendererNode(mesh, material, position, nodes);
        objects.push_back(renderer->GetGameObject());
        return renderer;
    }
    // Clears the surface to black and draws the nodes through the camera's forward loop.
    void Draw()
    {
        GfxDevice& device = CurrentGfxDevice();
        device.ApplyViewport(0, 0, kSize, kSize);
        device.ClearTargets(kGfxClearAll, ColorRGBAf(0, 0, 0, 1), 1, 0);
        device.LoadProjectionMatrix(camera->GetProjectionMatrix());
        DoRenderLoop(camera->GetRenderLoop(), kRenderPathForward, nodes, false, nullptr, std::string());
    }

    std::unique_ptr<ShaderAssets> assets = std::make_unique<ShaderAssets>();
    RenderManager* manager = nullptr;
    QualitySettings* quality = nullptr;
    Tarnu::GameObject* cameraObject = nullptr;
    Camera* camera = nullptr;
    std::vector<Tarnu::GameObject*> objects;
    VisibleNodes nodes;
};

TEST_F(ForwardGLES2Test, AQuadLitByADirectionalAndAPointLight)
{
    // Base: Lambert of the main light for the normal (0, 0, -1); add: the light colour, blended on.
    const std::string base = GlesProgram("_LightColor0.rgb * max(0.0, -_WorldSpaceLightPos0.z)");
    const std::string add = GlesProgram("_LightColor0.rgb * _WorldSpaceLightPos0.w");
    Shader* shader = assets->NewShader("Shader \"Test/Lit\" { SubShader { " + Pass("ForwardBase", "ZTest Always", base) +
                                       Pass("ForwardAdd", "ZTest Always Blend One One", add) + " } }");
    ASSERT_TRUE(shader->HasUsableCode());
    Mesh* quad = NewMesh({Vector3f(-1, -1, 0), Vector3f(1, -1, 0), Vector3f(1, 1, 0), Vector3f(-1, 1, 0)}, {0, 1, 2, 0, 2, 3});
    AddNode(*quad, *assets->NewMaterial(shader), Vector3f(0, 0, 3));
    Light* sun = NewLight(kLightDirectional, Vector3f(0, 0, 0), ColorRGBAf(0.4f, 0.1f, 0.0f, 1.0f));
    Light* lamp = NewLight(kLightPoint, Vector3f(0, 0, 2), ColorRGBAf(0.0f, 0.5f, 0.2f, 1.0f));
    Draw();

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
}

// What a pixel of the shadow scene shows.
enum ShadowSceneClass { kBackground, kLitPlane, kShadowedPlane, kCube, kUnshadowedPlane };

// The entry distance of the ray into the box, or a negative value when it misses.
float RayBoxEntry(const Vector3f& origin, const Vector3f& direction, const Vector3f& lower, const Vector3f& upper)
{
    float enter = 0.0f, leave = 1e30f;
    for (int axis = 0; axis < 3; ++axis)
    {
        if (std::fabs(direction[axis]) < 1e-9f)
        {
            if (origin[axis] < lower[axis] || origin[axis] > upper[axis])
                return -1.0f;
            continue;
        }
        float a = (lower[axis] - origin[axis]) / direction[axis], b = (upper[axis] - origin[axis]) / direction[axis];
        if (a > b)
            std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    return enter <= leave ? enter : -1.0f;
}

TEST_F(ForwardGLES2Test, ACubeOverAPlaneShadowsTheRegionTheLightCannotSee)
{
    gGraphicsCaps.hasNativeShadowMap = false;
    QualitySetting& level = quality->m_QualitySettings[quality->m_CurrentQuality];
    level.shadows = 1;
    level.shadowResolution = 3;
    level.shadowDistance = 10.0f;

    // The plane writes 0.8 red where the map's depth is not nearer the light than its own, 0.2
    // where it is; without shadow keywords it writes 0.5. The cube is blue and casts.
    const char* kReceived =
        "vec3(texture2D(_ShadowMapTexture, (_World2Shadow * world).xy).r < (_World2Shadow * world).z ? 0.2 : 0.8, 0.0, 0.0)";
    const std::string received = GlesProgram(kReceived, "Keywords { \"SHADOWS_SCREEN\" }") +
                                 GlesProgram("vec3(0.5, 0.0, 0.0)", "Keywords { \"SHADOWS_OFF\" }");
    Shader* plane = assets->NewShader("Shader \"Test/Receiver\" { SubShader { " + Pass("ForwardBase", "", received) + " } }");
    Shader* cube = assets->NewShader("Shader \"Test/Caster\" { SubShader { " + Pass("ForwardBase", "", GlesProgram("vec3(0.0, 0.0, 1.0)")) +
                                     " Pass { Name \"ShadowCaster\" Tags { \"LightMode\"=\"ShadowCaster\" } Cull Off Program \"vp\" { " +
                                     GlesProgram("vec3(1.0)") + " } } } }");
    ASSERT_TRUE(plane->HasUsableCode());
    ASSERT_TRUE(cube->HasUsableCode());

    const float kPlaneHalf = 4.0f;
    const Vector3f kCubeCentre(0.0f, 1.0f, 0.0f), kCubeHalf(0.5f, 0.5f, 0.5f);
    Mesh* planeMesh = NewMesh({Vector3f(-kPlaneHalf, 0, -kPlaneHalf), Vector3f(kPlaneHalf, 0, -kPlaneHalf),
                               Vector3f(kPlaneHalf, 0, kPlaneHalf), Vector3f(-kPlaneHalf, 0, kPlaneHalf)},
                              {0, 1, 2, 0, 2, 3});
    std::vector<Vector3f> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(Vector3f((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f));
    Mesh* cubeMesh = NewMesh(corners, {0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                       2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5});
    AddNode(*planeMesh, *assets->NewMaterial(plane), Vector3f(0, 0, 0))->SetCastShadows(false);
    AddNode(*cubeMesh, *assets->NewMaterial(cube), kCubeCentre);
    UpdateQueuedRenderers();

    // The camera above the cube looking straight down; the light slanting in from -x and -z.
    Tarnu::Transform& cameraTransform = *Tarnu::GetTransformOf(*cameraObject);
    cameraTransform.SetLocalPosition(Vector3f(0.3f, 6.0f, 0.2f));
    Quaternionf down;
    ASSERT_TRUE(LookRotationToQuaternion(Vector3f(0, -1, 0), Vector3f(0, 0, 1), down));
    cameraTransform.SetLocalRotation(down);
    const Vector3f towardsGround = Normalize(Vector3f(1.0f, -1.0f, 0.5f));
    Light* sun = NewLight(kLightDirectional, Vector3f(0, 5, 0), ColorRGBAf(1, 1, 1, 1));
    sun->GetWritableShadows().m_Type = kLightShadowsHard;
    Quaternionf slant;
    ASSERT_TRUE(LookRotationToQuaternion(towardsGround, Vector3f(0, 1, 0), slant));
    Tarnu::GetTransformOf(*sun->GetGameObject())->SetLocalRotation(slant);

    // Each pixel centre cast into the scene: the cube, else the plane, lit unless the way back
    // to the light meets the cube.
    Matrix4x4f clipToWorld;
    ASSERT_TRUE(InvertMatrixGeneral(camera->GetProjectionMatrix() * camera->GetWorldToCameraMatrix(), clipToWorld));
    const Vector3f cubeLower = kCubeCentre - kCubeHalf, cubeUpper = kCubeCentre + kCubeHalf;
    auto classify = [&](float px, float py) {
        const float x = px / kSize * 2.0f - 1.0f, y = py / kSize * 2.0f - 1.0f;
        Vector3f nearPoint, farPoint;
        clipToWorld.PerspectiveMultiplyPoint3(Vector3f(x, y, -1.0f), nearPoint);
        clipToWorld.PerspectiveMultiplyPoint3(Vector3f(x, y, 1.0f), farPoint);
        const Vector3f direction = Normalize(farPoint - nearPoint);
        if (RayBoxEntry(nearPoint, direction, cubeLower, cubeUpper) >= 0.0f)
            return kCube;
        const Vector3f ground = nearPoint + direction * (-nearPoint.y / direction.y);
        if (std::fabs(ground.x) > kPlaneHalf || std::fabs(ground.z) > kPlaneHalf)
            return kBackground;
        return RayBoxEntry(ground, -towardsGround, cubeLower, cubeUpper) >= 0.0f ? kShadowedPlane : kLitPlane;
    };
    auto seen = [](const HeadlessGLES2Context::RGBA8& pixel) {
        if (pixel.b > 128)
            return kCube;
        return pixel.r > 160 ? kLitPlane : pixel.r > 100 ? kUnshadowedPlane : pixel.r > 25 ? kShadowedPlane : kBackground;
    };

    // Close fit, stable fit and the fit to the frustum slice each frame the map their own way.
    for (int projection : {0, 1, 2})
    {
        SCOPED_TRACE(testing::Message() << "shadow projection " << projection);
        level.shadowProjection = projection;
        Draw();
        ExpectNoGLError();
        EXPECT_EQ(GetTempRenderTexturePool()->HandedOutCount(), 0u) << "the map goes back to the pool";
        // Pixels within one pixel of a boundary of the prediction are left out: the map's texels
        // and the rasteriser may put the edge either side.
        int shadowed = 0, compared = 0, wrong = 0;
        std::string rows;
        for (int y = kSize - 1; y >= 0; --y)
        {
            for (int x = 0; x < kSize; ++x)
            {
                const ShadowSceneClass expected = classify(x + 0.5f, y + 0.5f);
                bool edge = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        edge = edge || classify(x + 0.5f + dx, y + 0.5f + dy) != expected;
                const ShadowSceneClass actual = seen(Pixel(x, y));
                rows += ".o#C-"[actual];
                if (edge)
                    continue;
                ++compared;
                shadowed += expected == kShadowedPlane ? 1 : 0;
                wrong += actual != expected ? 1 : 0;
            }
            rows += '\n';
        }
        EXPECT_GT(shadowed, 80) << "the fixture leaves a shadow in view";
        EXPECT_GT(compared, kSize * kSize / 2);
        EXPECT_EQ(wrong, 0) << "what was drawn (. background, o lit, # shadowed, C cube, - drawn without shadows):\n" << rows;
    }
}
} // namespace
