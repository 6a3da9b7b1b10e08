// The camera's shadow record, the light cone and screen rectangle, the shadow-caster planes and
// the caster lists culled with them.

#include <cmath>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/ShadowCasterCulling.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "External/vorsel/Library/IntShader.h"
#include "Runtime/Geometry/FrustumUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"

namespace
{
// A camera at the origin looking down +z (near 1, far 100) with a quality level whose shadow
// distance is 50.
class ShadowCullingTest : public RenderTest
{
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        m_SavedQuality = GetGameManager(ManagerContext_QualitySettings);
        quality = static_cast<QualitySettings*>(NewLevelManager(ClassID_QualitySettings, ManagerContext_QualitySettings));
        Level().shadowDistance = 50.0f;
        camera = NewComponent<Camera>("camera");
        camera->SetNear(1.0f);
        camera->SetFar(100.0f);
        camera->SetAspect(1.0f);
    }
    void TearDown() override
    {
        DestroyWithGameObject(camera);
        ManagerTable::Instance().Set(ManagerContext_QualitySettings, m_SavedQuality);
        DestroyObjectWithChecks(quality, true);
        RenderTest::TearDown();
    }
    QualitySetting& Level() { return quality->m_QualitySettings[quality->m_CurrentQuality]; }
    ShadowCullData Record()
    {
        ShadowCullData data;
        SetupShadowCullData(*camera, Vector3f(0, 0, 0), data);
        return data;
    }

    Camera* camera = nullptr;
    QualitySettings* quality = nullptr;

private:
    GameManager* m_SavedQuality = nullptr;
};

TEST_F(ShadowCullingTest, TheRecordHoldsTheShadowDistanceFarPlaneAndSphere)
{
    ShadowCullData data = Record();
    ASSERT_TRUE(data.castsShadows);
    EXPECT_EQ(data.viewDir, Vector3f(0, 0, 1));
    EXPECT_FLOAT_EQ(data.shadowDistance, 50.0f);
    EXPECT_FLOAT_EQ(data.farPlaneScale, 0.5f);
    EXPECT_NEAR(data.shadowPlanes[5].GetDistanceToPoint(Vector3f(0, 0, 50)), 0.0f, 1e-4f);
    EXPECT_NEAR(data.cameraPlanes[5].GetDistanceToPoint(Vector3f(0, 0, 100)), 0.0f, 1e-4f);
    // Field of view 60: offset 0.4 x (2 / 3).
    const float offset = 0.4f * (1.0f - 60.0f / 180.0f);
    ASSERT_TRUE(data.useSphere);
    EXPECT_NEAR(data.shadowSphereCenter.z, offset * 50.0f, 1e-4f);
    EXPECT_NEAR(data.shadowSphereRadius, (1.0f - offset) * 50.0f, 1e-4f);

    // Without the sphere the range test is the far plane at the shadow distance.
    Level().shadowProjection = 0;
    data = Record();
    EXPECT_FALSE(data.useSphere);
    EXPECT_TRUE(IsInShadowRange(data, AABB(Vector3f(30, 0, 49), Vector3f(0.5f, 0.5f, 0.5f))));
    EXPECT_FALSE(IsInShadowRange(data, AABB(Vector3f(0, 0, 52), Vector3f(0.5f, 0.5f, 0.5f))));

    // A field of view of 180 or more: the sphere sits on the camera, as large as the distance.
    Level().shadowProjection = 1;
    camera->SetFov(179.0f);
    EXPECT_NEAR(ShadowSphereOffset(*camera), 0.4f / 180.0f, 1e-6f);
    camera->SetFov(200.0f);
    Vector3f center;
    float radius = 0.0f;
    ASSERT_TRUE(CalculateShadowSphere(*camera, center, radius));
    EXPECT_EQ(center, Vector3f(0, 0, 0));
    EXPECT_FLOAT_EQ(radius, 50.0f);
}

TEST_F(ShadowCullingTest, AnObliqueProjectionIsReplacedByThePlainOne)
{
    Matrix4x4f oblique;
    camera->GetProjectionMatrixWithNearFar(1.0f, 100.0f, oblique);
    oblique.Get(2, 0) += 0.3f; // tilts the near and far planes
    camera->SetProjectionMatrix(oblique);
    ShadowCullData data = Record();
    Matrix4x4f plain;
    camera->GetProjectionMatrixWithNearFar(camera->GetNear(), camera->GetFar(), plain);
    const Matrix4x4f expected = plain * camera->GetWorldToCameraMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(data.worldToClip.Get(i % 4, i / 4), expected.Get(i % 4, i / 4), 1e-5f) << i;
}

TEST_F(ShadowCullingTest, SpotConeCornersAndScreenRectangles)
{
    Light* spot = NewComponent<Light>("spot");
    spot->SetType(kLightSpot);
    spot->SetRange(10.0f);
    spot->SetSpotAngle(90.0f);
    spot->Precalc();
    Matrix4x4f lightToWorld;
    lightToWorld.MakeTranslation(Vector3f(0, 0, 20));
    Vector3f corners[5];
    CalculateSpotLightCorners(*spot, lightToWorld, corners);
    EXPECT_EQ(corners[0], Vector3f(0, 0, 20));
    EXPECT_TRUE(CompareApproximately(corners[1], Vector3f(-10, -10, 30), 1e-4f));
    EXPECT_TRUE(CompareApproximately(corners[3], Vector3f(10, 10, 30), 1e-4f));

    const Matrix4x4f& worldToClip = camera->GetWorldToClipMatrix();
    float rect[4];
    CalculateLightScreenRect(worldToClip, *spot, lightToWorld, rect);
    EXPECT_GT(rect[2], 0.0f);
    EXPECT_GT(rect[3], 0.0f);
    EXPECT_NEAR(rect[0] + rect[2] * 0.5f, 0.5f, 1e-4f);

    // Wholly behind the near plane, pointing away: an empty rectangle.
    Matrix4x4f behind;
    behind.MakeFromPositionAndAxes(Vector3f(0, 0, -5), Vector3f(-1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, -1));
    CalculateLightScreenRect(worldToClip, *spot, behind, rect);
    EXPECT_EQ(rect[2], 0.0f);
    EXPECT_EQ(rect[3], 0.0f);

    spot->SetType(kLightDirectional);
    CalculateLightScreenRect(worldToClip, *spot, behind, rect);
    EXPECT_EQ(rect[2], 1.0f);
    EXPECT_EQ(rect[3], 1.0f);
    DestroyWithGameObject(spot);
}

TEST_F(ShadowCullingTest, CasterPlanesFollowTheLight)
{
    ShadowCullData data = Record();
    const float t1 = data.farPlaneScale;
    Plane planes[kMaxCasterCullPlanes];
    const bool none[6] = {};

    // A point light inside the frustum: the six planes, no edges.
    EXPECT_EQ(CalculateCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, t1, kLightPoint,
                                        Vector3f(0, 0, 10), planes, none),
              6);
    // Just behind the left plane: it stays, moved through the light.
    const Plane& left = data.shadowPlanes[0];
    const Vector3f nearLeft = Vector3f(0, 0, 10) - left.normal * (left.GetDistanceToPoint(Vector3f(0, 0, 10)) + 0.005f);
    ASSERT_EQ(CalculateCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, t1, kLightPoint, nearLeft,
                                        planes, none),
              6);
    EXPECT_NEAR(planes[0].GetDistanceToPoint(nearLeft), 0.0f, 1e-4f);

    // A directional light along the view: only the far plane faces it, and the four far edges.
    const int count = CalculateCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, t1, kLightDirectional,
                                                Vector3f(0, 0, 1), planes, none);
    ASSERT_EQ(count, 5);
    for (int i = 1; i < count; ++i)
        EXPECT_GE(planes[i].GetDistanceToPoint(Vector3f(0, 0, 25)), 0.0f) << i;

    // Parallel to the left plane: that plane does not face the light (only the far one does); the
    // edges where facing changes add planes.
    // (the left plane's normal has no y; this direction is exactly perpendicular to it)
    const Vector3f along(-left.normal.z, 0.0f, left.normal.x);
    const int parallel = CalculateCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, t1,
                                                   kLightDirectional, along, planes, none);
    EXPECT_GT(parallel, 1);
    EXPECT_TRUE(CompareApproximately(planes[0].normal, data.shadowPlanes[5].normal, 1e-6f));

    // A light along the edge where the left and bottom planes meet: that edge gives no plane.
    Vector3f corners[8];
    FrustumCornersFromMatrix(data.clipToWorld, corners);
    const Vector3f edge = Normalize(corners[4] - corners[0]);
    Plane out;
    EXPECT_EQ(AddSilhouetteEdgePlane(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 0, 2, 5, 1.0f, t1, kLightDirectional,
                                     edge, out),
              0);
}

const char kCasterShader[] = "Shader \"Caster\" { SubShader { Tags { \"RenderType\" = \"Opaque\" } Pass { Color (1,1,1,1) } "
                             "Pass { Name \"ShadowCaster\" Tags { \"LightMode\" = \"ShadowCaster\" } Color (1,1,1,1) } } }";
const char kPlainShader[] = "Shader \"Plain\" { SubShader { Pass { Color (1,1,1,1) } } }";

// Unit boxes with materials in the scene registry, culled as shadow casters of a light.
class ShadowCasterTest : public ShadowCullingTest
{
protected:
    void SetUp() override
    {
        ShadowCullingTest::SetUp();
        device.grantCombinerSets = true;
        caster = assets.NewMaterial(assets.NewShader(kCasterShader));
        plain = assets.NewMaterial(assets.NewShader(kPlainShader));
        context.casters = &casters;
        context.parts = &parts;
        context.layerMask = 0xffffffffu;
    }
    void TearDown() override
    {
        for (TestRenderer* renderer : renderers)
            DestroyWithGameObject(renderer);
        for (Light* light : lights)
            DestroyWithGameObject(light);
        device.grantCombinerSets = false;
        ShadowCullingTest::TearDown();
    }
    TestRenderer* BoxAt(const Vector3f& position, std::initializer_list<Tarnu::Material*> materials, int layer = 0)
    {
        TestRenderer* renderer = NewTestRenderer("caster");
        renderer->GetGameObject()->SetLayer(layer);
        GetTransformOf(*renderer->GetGameObject())->SetLocalPosition(position);
        renderer->SetMaterialCount(int(materials.size()));
        int slot = 0;
        for (Tarnu::Material* material : materials)
            renderer->StoreMaterialAt(PPtr<Tarnu::Material>(material), slot++);
        renderers.push_back(renderer);
        UpdateQueuedRenderers();
        return renderer;
    }
    // A light of the type at the position looking down +z.
    Light* LightAt(int type, const Vector3f& position, float range = 10.0f)
    {
        Light* light = NewComponent<Light>("light");
        light->SetType(type);
        light->SetRange(range);
        light->SetSpotAngle(30.0f);
        GetTransformOf(*light->GetGameObject())->SetLocalPosition(position);
        light->Precalc();
        lights.push_back(light);
        return light;
    }
    bool Casts(const TestRenderer* renderer) const
    {
        for (const ShadowCaster& c : casters)
        {
            if (c.node->renderer == renderer)
                return true;
        }
        return false;
    }
    void Cull(const Light& light)
    {
        data = Record();
        CullShadowCasters(light, data, context);
    }

    ShaderAssets assets;
    Tarnu::Material* caster = nullptr;
    Tarnu::Material* plain = nullptr;
    std::vector<TestRenderer*> renderers;
    std::vector<Light*> lights;
    ShadowCullData data;
    ShadowCasters casters{kMemDynamicArray};
    ShadowCasterParts parts{kMemDynamicArray};
    ShadowCasterCullContext context;
};

TEST_F(ShadowCasterTest, DirectionalCastersAreFilteredAndOnlyVisibleOnesGrowTheBounds)
{
    float distances[Camera::kLayerCount] = {};
    distances[6] = 5.0f;
    camera->SetLayerCullDistances(distances);
    TestRenderer* visible = BoxAt(Vector3f(0, 0, 10), {caster, plain, nullptr});
    TestRenderer* behind = BoxAt(Vector3f(0, 0, -5), {caster});
    TestRenderer* noShadows = BoxAt(Vector3f(2, 0, 10), {caster});
    noShadows->SetCastShadows(false);
    TestRenderer* lightmapped = BoxAt(Vector3f(-2, 0, 10), {caster});
    lightmapped->SetLightmapIndex(3);
    TestRenderer* maskedOut = BoxAt(Vector3f(0, 2, 10), {caster}, 5);
    TestRenderer* beyondLayerDistance = BoxAt(Vector3f(0, -2, 10), {caster}, 6);
    TestRenderer* withinLayerDistance = BoxAt(Vector3f(0, -2, 3), {caster}, 6);
    TestRenderer* noCasterPass = BoxAt(Vector3f(1, 1, 10), {plain});
    context.excludeLightmapped = true;
    context.layerMask = ~(1u << 5);

    Cull(*LightAt(kLightDirectional, Vector3f(0, 0, -20)));
    EXPECT_TRUE(Casts(visible));
    EXPECT_TRUE(Casts(behind)) << "outside the view, it can still shadow it";
    EXPECT_TRUE(Casts(withinLayerDistance));
    for (TestRenderer* rejected : {noShadows, lightmapped, maskedOut, beyondLayerDistance, noCasterPass})
        EXPECT_FALSE(Casts(rejected)) << rejected->GetInstanceID();

    ASSERT_EQ(casters.size(), 3u);
    const ShadowCaster& first = casters[0];
    EXPECT_EQ(first.node->renderer, visible);
    EXPECT_EQ(first.endPart - first.beginPart, 1) << "only the material with a caster pass";
    EXPECT_EQ(first.cascadeMask, 1u);
    EXPECT_EQ(parts[first.beginPart].material, caster);
    EXPECT_EQ(parts[first.beginPart].subShaderIndex, 0);
    // The box behind the camera is a caster but is not seen: the bounds span the two in view.
    EXPECT_FLOAT_EQ(context.casterBounds.GetMin().z, 2.0f);
    EXPECT_FLOAT_EQ(context.casterBounds.GetMax().z, 11.0f);
}

TEST_F(ShadowCasterTest, PointAndSpotLightsKeepWhatTheirVolumeReaches)
{
    TestRenderer* near = BoxAt(Vector3f(0, 0, 12), {caster});
    TestRenderer* far = BoxAt(Vector3f(12, 0, 12), {caster});
    Cull(*LightAt(kLightPoint, Vector3f(0, 0, 10), 3.0f));
    EXPECT_TRUE(Casts(near));
    EXPECT_FALSE(Casts(far)) << "in view, but out of the light's range";

    casters.clear();
    parts.clear();
    TestRenderer* outsideCone = BoxAt(Vector3f(5, 0, 10), {caster});
    Cull(*LightAt(kLightSpot, Vector3f(0, 0, 0), 20.0f));
    EXPECT_TRUE(Casts(near));
    EXPECT_FALSE(Casts(outsideCone)) << "a 30 degree cone is 2.7 wide at 10";
    EXPECT_FALSE(Casts(far));
}

TEST_F(ShadowCasterTest, AReplacementShaderCastsThroughTheSubShaderOfTheMaterialsTag)
{
    Shader* replacement = assets.NewShader(
        "Shader \"Replace\" { SubShader { Tags { \"RenderType\" = \"Transparent\" } Pass { Color (1,1,1,1) } } "
        "SubShader { Tags { \"RenderType\" = \"Opaque\" } Pass { Color (1,1,1,1) } "
        "Pass { Tags { \"LightMode\" = \"ShadowCaster\" } Color (1,1,1,1) } } }");
    ASSERT_EQ(replacement->GetIntShader()->subShaders.size(), 2u);
    TestRenderer* tagged = BoxAt(Vector3f(0, 0, 10), {caster});
    TestRenderer* untagged = BoxAt(Vector3f(2, 0, 10), {plain});
    context.replacement.shader = replacement;
    context.replacement.tagID = ShaderTagId("RenderType").id;
    context.replacement.tagSet = true;
    Cull(*LightAt(kLightDirectional, Vector3f(0, 0, -20)));
    ASSERT_TRUE(Casts(tagged));
    EXPECT_FALSE(Casts(untagged)) << "a material without the tag is skipped";
    EXPECT_EQ(parts[0].shader, replacement);
    EXPECT_EQ(parts[0].subShaderIndex, 1);

    // Without a tag every material draws with the replacement's first subshader.
    casters.clear();
    parts.clear();
    context.replacement.tagSet = false;
    Cull(*lights[0]);
    ASSERT_EQ(parts.size(), 2u);
    for (const ShadowCasterPart& part : parts)
        EXPECT_EQ(part.subShaderIndex, 0);
}
}
