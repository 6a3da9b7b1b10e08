// Lights culled for a camera and chosen per object: main light, additive, vertex and SH lights.

#include <cmath>
#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightSelection.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

namespace
{
// A camera at the origin looking down +z and an object (a box of half size 1) at (0, 0, 10) on
// layer 0.
class LightSelectionTest : public RenderTest
{
protected:
    // The node is filled by hand instead of by a renderer, so its matrix and two boxes have to
    // agree: world centre (0, 0, 10) is local centre (0, 0, 0) moved by the matrix. A test that
    // changes one box must change the other.
    void SetUp() override
    {
        RenderTest::SetUp();
        camera = NewComponent<Camera>("camera");
        renderer = NewTestRenderer("object");
        node.renderer = renderer;
        node.transform.worldMatrix.MakeTranslation(Vector3f(0, 0, 10));
        node.transform.worldAABB = AABB(Vector3f(0, 0, 10), Vector3f(1, 1, 1));
        node.transform.localAABB = AABB(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
        node.transform.invScale = 1.0f;
        node.transform.transformType = 0;
    }
    // The scene lights end their camera first, while the lights they culled still exist; the base
    // class is torn down last.
    void TearDown() override
    {
        GetSceneLights()->EndCamera();
        for (Light* light : lights)
            DestroyWithGameObject(light);
        DestroyWithGameObject(renderer);
        DestroyWithGameObject(camera);
        RenderTest::TearDown();
    }
    // Creates a light with range 20, so one at the origin still reaches the object at z = 10.
    // Lights are stored in creation order, and tests index into that list.
    Light* NewLight(int type, const Vector3f& position, int mode = kLightRenderModeAuto, float intensity = 1.0f)
    {
        Light* light = NewComponent<Light>("light");
        light->SetType(type);
        light->SetRenderMode(mode);
        light->SetIntensity(intensity);
        light->SetRange(20.0f);
        Tarnu::GetTransformOf(*light->GetGameObject())->SetLocalPosition(position);
        // Switching off and on after the setters makes the light enter the scene with its final
        // type, mode, intensity and position.
        light->SetEnabled(false);
        light->SetEnabled(true);
        lights.push_back(light);
        return light;
    }
    // Culls the lights for the camera, then selects for the one node. The returned reference
    // points into the shared buffer, which the next call clears, so check a block before selecting
    // again. Tests that select more than once call EndCamera in between.
    const ObjectLightingBlock& Select(const ForwardLightOptions& options)
    {
        ShadowCullData data;
        SetupShadowCullData(*camera, Vector3f(0, 0, 0), data);
        GetSceneLights()->CullForCamera(data);
        buffer.clear();
        // Selection returns a byte offset, which becomes an address only once the call is over and
        // the buffer has stopped growing.
        size_t offset = SelectForwardLightsForObject(*GetSceneLights(), node, options, buffer, scratch);
        // Selection must leave the scratch list empty, ready for the next object.
        EXPECT_EQ(scratch.size(), 0u);
        return *reinterpret_cast<const ObjectLightingBlock*>(buffer.data() + offset);
    }

    Camera* camera = nullptr;
    TestRenderer* renderer = nullptr;
    VisibleNode node;
    std::vector<Light*> lights;
    dynamic_array<uint8_t> buffer;
    RankedLights scratch;
};

// Copies the pointer range into a vector so that one comparison checks count, members and order.
// The main light is not part of this list.
std::vector<Light*> Additive(const ObjectLightingBlock& block)
{
    return std::vector<Light*>(block.AdditiveLights(), block.AdditiveLights() + block.additiveCount);
}
std::vector<Light*> Vertex(const ObjectLightingBlock& block)
{
    return std::vector<Light*>(block.VertexLights(), block.VertexLights() + block.vertexCount);
}

TEST_F(LightSelectionTest, DirectionalLightsAsMainAdditiveOrSH)
{
    ForwardLightOptions options;
    // Render mode 2 only: no candidate, and the light goes into the SH.
    Light* unimportant = NewLight(kLightDirectional, Vector3f(0, 0, 0), kLightRenderModeNotImportant);
    EXPECT_EQ(GetSceneLights()->GetMainLight(), nullptr);
    const ObjectLightingBlock& sh = Select(options);
    EXPECT_EQ(sh.mainLight, nullptr);
    EXPECT_EQ(sh.additiveCount + sh.vertexCount, 0);
    EXPECT_GT(sh.sh[0], 0.0f);

    // The candidate does not light the object's layer: the object's own first directional does.
    unimportant->SetRenderMode(kLightRenderModeAuto);
    // Clears bit 0 only, so the light misses layer 0, where the object is, but still lights all
    // other layers.
    unimportant->SetCullingMask(~1u);
    // The light is already enabled, so the scene-wide choice is refreshed explicitly after its
    // mode and mask change.
    GetSceneLights()->UpdateMainLight(*unimportant);
    // Intensity 0.5 against 1.0 keeps the first light as the scene's main light, so the object can
    // only get this one through its own fallback.
    Light* own = NewLight(kLightDirectional, Vector3f(0, 0, 0), kLightRenderModeAuto, 0.5f);
    ASSERT_EQ(GetSceneLights()->GetMainLight(), unimportant);
    GetSceneLights()->EndCamera();
    EXPECT_EQ(Select(options).mainLight, own);

    // A cookie keeps a directional light from being the main light: it is additive.
    GetSceneLights()->EndCamera();
    own->SetCookie(NewTestTexture2D(16, 16));
    const ObjectLightingBlock& cookie = Select(options);
    // The other directional light still masks out the object's layer, so nobody is left to take
    // the main place.
    EXPECT_EQ(cookie.mainLight, nullptr);
    EXPECT_EQ(Additive(cookie), std::vector<Light*>{own});
}

TEST_F(LightSelectionTest, PointLightsBetweenPixelVertexAndSH)
{
    ForwardLightOptions options;
    // With no pixel lights allowed, the automatic lights must all go to vertex or SH, while the
    // important one is still additive: the count does not hold it back.
    options.pixelLightCount = 0;
    Light* important = NewLight(kLightPoint, Vector3f(0, 2, 10), kLightRenderModeImportant);
    std::vector<Light*> automatic;
    // Intensity falls from 1.0 to 0.6 while x grows from 0 to 4, so brightness and distance both
    // rank these lights in creation order. The vertex list below relies on that.
    for (int i = 0; i < 5; ++i)
        automatic.push_back(NewLight(kLightPoint, Vector3f(float(i), 0, 12), kLightRenderModeAuto, 1.0f - 0.1f * i));
    // Off screen (wholly behind the camera) and important: dropped, not demoted.
    Light* behind = NewLight(kLightPoint, Vector3f(0, 0, -10), kLightRenderModeImportant);
    // Range 8 around z = -10 covers z from -18 to -2, which is all behind the camera at the
    // origin.
    behind->SetRange(8.0f);
    // The box now spans z from -12 to 10, so the light behind the camera does reach the object and
    // only its place off screen can exclude it. The local centre is the world centre less the
    // node's translation: -1 - 10 = -11.
    node.transform.worldAABB = AABB(Vector3f(0, 0, -1), Vector3f(10, 10, 11));
    node.transform.localAABB = AABB(Vector3f(0, 0, -11), Vector3f(10, 10, 11));

    const ObjectLightingBlock& block = Select(options);
    EXPECT_EQ(Additive(block), std::vector<Light*>{important});
    RankedLights ranked;
    // Ranking still counts the light behind the camera: 1 important + 5 automatic + 1 behind = 7.
    // It is therefore the later selection step that drops it.
    EXPECT_EQ(RankLightsForObject(*GetSceneLights(), node, 1u, ranked, false), 7);
    EXPECT_EQ(behind->GetScreenRect()[2], 0.0f);
    // The fifth automatic point light goes into the SH.
    EXPECT_EQ(Vertex(block), std::vector<Light*>(automatic.begin(), automatic.begin() + 4));
    // Coefficients are stored three floats each, one per colour channel, so this is the blue part
    // of the z term. It is non-zero because the fifth light is offset from the object along z.
    EXPECT_NE(block.sh[3 * 2 + 2], 0.0f);

    // A lightmapped object gets no vertex or SH lights.
    GetSceneLights()->EndCamera();
    options.lightmapped = true;
    const ObjectLightingBlock& lightmapped = Select(options);
    EXPECT_EQ(lightmapped.vertexCount, 0);
    // Starts at 3 to leave out the constant term of the three channels; only the terms that depend
    // on direction must be zero.
    for (int k = 3; k < kSHCoefficientFloats; ++k)
        EXPECT_EQ(lightmapped.sh[k], 0.0f) << k;

    // A vertex-lit subshader: up to eight vertex lights, no SH, no main light.
    GetSceneLights()->EndCamera();
    // Four more lights make 10 on screen, so the count of 8 below comes from the limit and not
    // from a lack of lights.
    for (int i = 0; i < 4; ++i)
        NewLight(kLightPoint, Vector3f(0, float(i), 9));
    options.lightmapped = false;
    options.vertexLitFallback = true;
    const ObjectLightingBlock& vertexLit = Select(options);
    EXPECT_EQ(vertexLit.vertexCount, 8);
    EXPECT_EQ(vertexLit.additiveCount, 0);
    EXPECT_EQ(vertexLit.sh[0], 0.0f);
}

TEST_F(LightSelectionTest, FadesAcrossThePixelLightCut)
{
    ForwardLightOptions options;
    // The three lights share one position, so only intensity separates them, and the cut falls
    // between 0.8 and 0.7. Such a small gap must give a partial fade.
    options.pixelLightCount = 2;
    NewLight(kLightPoint, Vector3f(0, 0, 11), kLightRenderModeAuto, 1.0f);
    NewLight(kLightPoint, Vector3f(0, 0, 11), kLightRenderModeAuto, 0.8f);
    Light* third = NewLight(kLightPoint, Vector3f(0, 0, 11), kLightRenderModeAuto, 0.7f);
    const ObjectLightingBlock& close = Select(options);
    EXPECT_GT(close.additiveFade, 0.0f);
    EXPECT_LT(close.additiveFade, 1.0f);
    // The faded light also becomes the first vertex light.
    ASSERT_GE(close.vertexCount, 2);
    // Index 0 is taken by the fading light, which is in both lists, so the first light past the
    // cut comes second.
    EXPECT_EQ(Vertex(close)[1], third);

    // Importances 1000 or more apart never fade.
    GetSceneLights()->EndCamera();
    // The changed modes push the importances far apart, so the cut no longer lies between two
    // automatic lights and the fade stays at 1.
    lights[0]->SetRenderMode(kLightRenderModeImportant);
    third->SetRenderMode(kLightRenderModeNotImportant);
    EXPECT_EQ(Select(options).additiveFade, 1.0f);
}

TEST_F(LightSelectionTest, EqualImportancesChooseTheSameLightsEveryRun)
{
    ForwardLightOptions options;
    options.pixelLightCount = 1;
    std::vector<Light*> same;
    // All twenty lights are at distance 1 from the object's centre, alternating left and right,
    // with equal intensity. Only a tie-break can order them, and the expected result is creation
    // order: the first is additive, the next four are vertex lights.
    for (int i = 0; i < 20; ++i)
        same.push_back(NewLight(kLightPoint, Vector3f(i % 2 ? 1.0f : -1.0f, 0, 10)));
    for (int run = 0; run < 3; ++run)
    {
        GetSceneLights()->EndCamera();
        const ObjectLightingBlock& block = Select(options);
        EXPECT_EQ(Additive(block), std::vector<Light*>{same[0]});
        EXPECT_EQ(Vertex(block), std::vector<Light*>(same.begin() + 1, same.begin() + 5));
    }
}

TEST_F(LightSelectionTest, OneDirectionalLightsSHReachesTheShaderValues)
{
    // Pointing down -z from its default rotation: direction (0, 0, -1).
    Light* light = NewLight(kLightDirectional, Vector3f(0, 0, 0), kLightRenderModeNotImportant, 0.5f);
    light->SetColor(ColorRGBAf(1.0f, 0.5f, 0.25f, 1.0f));
    // Starts at zero because AddLightToSH adds to what the array holds.
    float sh[kSHCoefficientFloats] = {};
    AddLightToSH(node, *light, sh, 1.0f);
    UploadSHToShaderParams(sh);

    // The leading 0.5 is the light's intensity; its colour is multiplied in per channel below.
    const float scale = 0.5f * 2.0f * 2.956793f;
    const float color[3] = {1.0f, 0.5f, 0.25f};
    int index = 0;
    const char* const names[3] = {"tarnu_SHAr", "tarnu_SHAg", "tarnu_SHAb"};
    for (int c = 0; c < 3; ++c)
    {
        // Y0 = 0.2820948, Y2 = 0.4886025 z, Y6 = 0.9461747 (z^2 - 1/3) with z = -1.
        const float l0 = color[c] * scale * 0.2820948f;
        const float l2 = color[c] * scale * 0.4886025f * -1.0f;
        const float l6 = color[c] * scale * 0.9461747f * (2.0f / 3.0f);
        ASSERT_TRUE(LookupBuiltinVectorParam(names[c], index));
        const Vector4f& a = device.GetBuiltinParamValues().GetVectorParam(index);
        // The light points along z, so the x and y terms vanish.
        EXPECT_NEAR(a.x, 0.0f, 1e-6f);
        EXPECT_NEAR(a.y, 0.0f, 1e-6f);
        EXPECT_NEAR(a.z, 0.3257350f * l2, 1e-5f);
        // The constant part of the z^2 term is folded into w, which is why l6 is subtracted here.
        EXPECT_NEAR(a.w, 0.2820948f * l0 - 0.0788479f * l6, 1e-5f);
    }
    ASSERT_TRUE(LookupBuiltinVectorParam("tarnu_SHC", index));
    EXPECT_NEAR(device.GetBuiltinParamValues().GetVectorParam(index).w, 1.0f, 1e-6f);
}
}
