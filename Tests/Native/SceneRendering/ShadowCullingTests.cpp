// The camera's shadow record, the light cone and screen rectangle, the shadow-caster planes, the
// caster lists culled with them and the shadow maps they are drawn into.

#include <cmath>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/ShadowCasterCulling.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/Camera/ScreenShadowBlur.h"
#include "Runtime/Camera/ShadowMaps.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Shaders/ShaderKeywords.h"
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
        // NewLevelManager overwrites the slot, so the manager found there is kept for TearDown to
        // put back.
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
        // The former manager returns to the slot before this test's settings are destroyed, so the
        // slot does not point at a dead object.
        ManagerTable::Instance().Set(ManagerContext_QualitySettings, m_SavedQuality);
        DestroyObjectWithChecks(quality, true);
        RenderTest::TearDown();
    }
    // A reference into the current quality level: changes take effect at the next Record.
    QualitySetting& Level() { return quality->m_QualitySettings[quality->m_CurrentQuality]; }
    // Builds a new record from the camera and quality level as they are now. A record taken
    // earlier does not follow later changes, so tests call this again after altering either.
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
    // Shadow distance over far distance: 50 / 100.
    EXPECT_FLOAT_EQ(data.farPlaneScale, 0.5f);
    // Plane 5 is the far plane. The shadow set has it at the shadow distance of 50, the camera's
    // own set at 100.
    EXPECT_NEAR(data.shadowPlanes[5].GetDistanceToPoint(Vector3f(0, 0, 50)), 0.0f, 1e-4f);
    EXPECT_NEAR(data.cameraPlanes[5].GetDistanceToPoint(Vector3f(0, 0, 100)), 0.0f, 1e-4f);
    // Field of view 60: offset 0.4 x (2 / 3).
    const float offset = 0.4f * (1.0f - 60.0f / 180.0f);
    ASSERT_TRUE(data.useSphere);
    // The offset is 0.267, so the centre lies at z 13.3 with radius 36.7. The two add up to 50,
    // and the sphere touches the shadow distance straight ahead.
    EXPECT_NEAR(data.shadowSphereCenter.z, offset * 50.0f, 1e-4f);
    EXPECT_NEAR(data.shadowSphereRadius, (1.0f - offset) * 50.0f, 1e-4f);

    // Without the sphere the range test is the far plane at the shadow distance.
    Level().shadowProjection = 0;
    data = Record();
    EXPECT_FALSE(data.useSphere);
    // This box is about 57 away from the camera, yet in range: a plane measures depth, and its
    // nearest face is at z 48.5. The next box begins at 51.5, beyond the plane.
    EXPECT_TRUE(IsInShadowRange(data, AABB(Vector3f(30, 0, 49), Vector3f(0.5f, 0.5f, 0.5f))));
    EXPECT_FALSE(IsInShadowRange(data, AABB(Vector3f(0, 0, 52), Vector3f(0.5f, 0.5f, 0.5f))));

    // A field of view of 180 or more: the sphere sits on the camera, as large as the distance.
    Level().shadowProjection = 1;
    camera->SetFov(179.0f);
    // Just below the limit the formula still applies: 0.4 x (1 - 179 / 180) = 0.0022. At 200 it
    // would turn negative, so the offset is held at 0.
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
    // The record is taken while the tilted projection is active, yet it must match the plain
    // matrix built from the near and far distances.
    ShadowCullData data = Record();
    Matrix4x4f plain;
    camera->GetProjectionMatrixWithNearFar(camera->GetNear(), camera->GetFar(), plain);
    const Matrix4x4f expected = plain * camera->GetWorldToCameraMatrix();
    // Walks the 16 elements column by column, with i % 4 as the row and i / 4 as the column.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(data.worldToClip.Get(i % 4, i / 4), expected.Get(i % 4, i / 4), 1e-5f) << i;
}

TEST_F(ShadowCullingTest, SpotConeCornersAndScreenRectangles)
{
    Light* spot = NewComponent<Light>("spot");
    spot->SetType(kLightSpot);
    spot->SetRange(10.0f);
    spot->SetSpotAngle(90.0f);
    // Comes after range and angle, from which the light's derived values are worked out.
    spot->Precalc();
    Matrix4x4f lightToWorld;
    lightToWorld.MakeTranslation(Vector3f(0, 0, 20));
    Vector3f corners[5];
    // Corner 0 is the tip of the cone and the other four bound its far end. Half of 90 degrees has
    // tangent 1, so at range 10 the end is 10 wide to each side, at z 20 + 10 = 30.
    CalculateSpotLightCorners(*spot, lightToWorld, corners);
    EXPECT_EQ(corners[0], Vector3f(0, 0, 20));
    EXPECT_TRUE(CompareApproximately(corners[1], Vector3f(-10, -10, 30), 1e-4f));
    EXPECT_TRUE(CompareApproximately(corners[3], Vector3f(10, 10, 30), 1e-4f));

    const Matrix4x4f& worldToClip = camera->GetWorldToClipMatrix();
    float rect[4];
    CalculateLightScreenRect(worldToClip, *spot, lightToWorld, rect);
    EXPECT_GT(rect[2], 0.0f);
    EXPECT_GT(rect[3], 0.0f);
    // The rectangle is x, y, width, height in screen fractions. The light sits on the view axis,
    // so its horizontal middle is 0.5.
    EXPECT_NEAR(rect[0] + rect[2] * 0.5f, 0.5f, 1e-4f);

    // Wholly behind the near plane, pointing away: an empty rectangle.
    Matrix4x4f behind;
    // The right axis is flipped along with the forward axis, so the matrix stays a rotation and
    // not a mirror image.
    behind.MakeFromPositionAndAxes(Vector3f(0, 0, -5), Vector3f(-1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, -1));
    CalculateLightScreenRect(worldToClip, *spot, behind, rect);
    EXPECT_EQ(rect[2], 0.0f);
    EXPECT_EQ(rect[3], 0.0f);

    // A directional light has no position or extent, so it covers the whole screen even with the
    // matrix that gave the spot an empty rectangle.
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
    // No plane is flagged in this array, so the counts below come from the geometry alone.
    const bool none[6] = {};

    // A point light inside the frustum: the six planes, no edges.
    EXPECT_EQ(CalculateCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, t1, kLightPoint,
                                        Vector3f(0, 0, 10), planes, none),
              6);
    // Just behind the left plane: it stays, moved through the light.
    const Plane& left = data.shadowPlanes[0];
    // Subtracting the signed distance along the normal lands on the plane; the extra 0.005 puts
    // the light that far behind it. The plane is then kept but shifted to pass through the light,
    // so its distance to the light becomes 0.
    const Vector3f nearLeft = Vector3f(0, 0, 10) - left.normal * (left.GetDistanceToPoint(Vector3f(0, 0, 10)) + 0.005f);
    ASSERT_EQ(CalculateCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, t1, kLightPoint, nearLeft,
                                        planes, none),
              6);
    EXPECT_NEAR(planes[0].GetDistanceToPoint(nearLeft), 0.0f, 1e-4f);

    // A directional light along the view: only the far plane faces it, and the four far edges.
    const int count = CalculateCasterCullPlanes(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 1.0f, t1, kLightDirectional,
                                                Vector3f(0, 0, 1), planes, none);
    // One far plane and its four edges. Planes that do not face the light are dropped, because
    // something outside them can still throw a shadow into the view.
    ASSERT_EQ(count, 5);
    // The edge planes start at index 1, after the far plane. A point in the middle of the view
    // must be in front of each, or casters inside the view would be lost.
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
    // Corners 0 and 4 are the near and far ends of the same frustum edge. A plane through this
    // edge and parallel to the light is undefined when the two directions coincide, so the
    // function reports 0 planes.
    const Vector3f edge = Normalize(corners[4] - corners[0]);
    Plane out;
    EXPECT_EQ(AddSilhouetteEdgePlane(data.shadowPlanes, data.clipToWorld, data.cameraPosition, 0, 2, 5, 1.0f, t1, kLightDirectional,
                                     edge, out),
              0);
}

// The second pass carries the ShadowCaster light mode, which makes a material count as a caster;
// the RenderType tag is what the replacement test matches on.
const char kCasterShader[] = "Shader \"Caster\" { SubShader { Tags { \"RenderType\" = \"Opaque\" } Pass { Color (1,1,1,1) } "
                             "Pass { Name \"ShadowCaster\" Tags { \"LightMode\" = \"ShadowCaster\" } Color (1,1,1,1) } } }";
// Has neither a caster pass nor a RenderType tag, so it serves both as a material that casts
// nothing and as one that a tagged replacement skips.
const char kPlainShader[] = "Shader \"Plain\" { SubShader { Pass { Color (1,1,1,1) } } }";

// Unit boxes with materials in the scene registry, culled as shadow casters of a light.
class ShadowCasterTest : public ShadowCullingTest
{
protected:
    void SetUp() override
    {
        ShadowCullingTest::SetUp();
        // Switched on before the shaders are parsed and off again in TearDown, because the device
        // is shared between tests.
        device.grantCombinerSets = true;
        caster = assets.NewMaterial(assets.NewShader(kCasterShader));
        plain = assets.NewMaterial(assets.NewShader(kPlainShader));
        // The context writes into the fixture's own lists, so the tests read results from casters
        // and parts directly.
        context.casters = &casters;
        context.parts = &parts;
        context.layerMask = 0xffffffffu;
    }
    void TearDown() override
    {
        // Renderers and lights go before the base TearDown, which shuts down the shader system
        // their materials depend on.
        for (TestRenderer* renderer : renderers)
            DestroyWithGameObject(renderer);
        for (Light* light : lights)
            DestroyWithGameObject(light);
        device.grantCombinerSets = false;
        ShadowCullingTest::TearDown();
    }
    // A null material is allowed and leaves its slot without one, as the first directional test
    // uses.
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
        // A new renderer is merely queued; this call enters it into the scene, where the culling
        // can find it.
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
        // Runs once type, range and angle are set, since the light's derived values come from
        // them.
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
    // Takes a new record but does not empty casters and parts, so a test that culls twice clears
    // both lists in between.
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
    // Layer 6 is cut off at distance 5: the box at (0, -2, 10) is about 10.2 away and drops out,
    // the one at (0, -2, 3) is about 3.6 away and stays. The other layers have 0, which sets no
    // limit here.
    distances[6] = 5.0f;
    camera->SetLayerCullDistances(distances);
    // Three slots, of which one can cast: the plain shader has no caster pass and the last slot is
    // empty.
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
    // Every layer except 5, the layer of the masked-out box.
    context.layerMask = ~(1u << 5);

    Cull(*LightAt(kLightDirectional, Vector3f(0, 0, -20)));
    EXPECT_TRUE(Casts(visible));
    EXPECT_TRUE(Casts(behind)) << "outside the view, it can still shadow it";
    EXPECT_TRUE(Casts(withinLayerDistance));
    for (TestRenderer* rejected : {noShadows, lightmapped, maskedOut, beyondLayerDistance, noCasterPass})
        EXPECT_FALSE(Casts(rejected)) << rejected->GetInstanceID();

    ASSERT_EQ(casters.size(), 3u);
    const ShadowCaster& first = casters[0];
    // Casters come in the order the boxes were made, which the index 0 relies on.
    EXPECT_EQ(first.node->renderer, visible);
    // A caster owns the parts from beginPart up to but not including endPart, so the difference is
    // its count.
    EXPECT_EQ(first.endPart - first.beginPart, 1) << "only the material with a caster pass";
    EXPECT_EQ(first.cascadeMask, 1u);
    EXPECT_EQ(parts[first.beginPart].material, caster);
    EXPECT_EQ(parts[first.beginPart].subShaderIndex, 0);
    // The box behind the camera is a caster but is not seen: the bounds span the two in view.
    EXPECT_FLOAT_EQ(context.casterBounds.GetMin().z, 2.0f);
    // The boxes in view stand at z 3 and 10 with half size 1, giving 2 to 11. Including the one
    // behind the camera would have pulled the minimum down to -6 and spread the shadow map over
    // unseen space.
    EXPECT_FLOAT_EQ(context.casterBounds.GetMax().z, 11.0f);
}

TEST_F(ShadowCasterTest, PointAndSpotLightsKeepWhatTheirVolumeReaches)
{
    TestRenderer* near = BoxAt(Vector3f(0, 0, 12), {caster});
    TestRenderer* far = BoxAt(Vector3f(12, 0, 12), {caster});
    // The light at z 10 reaches 3 units. The near box spans z 11 to 13 and is touched; the far box
    // starts at x 11 and is out of reach.
    Cull(*LightAt(kLightPoint, Vector3f(0, 0, 10), 3.0f));
    EXPECT_TRUE(Casts(near));
    EXPECT_FALSE(Casts(far)) << "in view, but out of the light's range";

    // Cull leaves the earlier results in place, so both lists are emptied before the second light.
    casters.clear();
    parts.clear();
    TestRenderer* outsideCone = BoxAt(Vector3f(5, 0, 10), {caster});
    // The range of 20 covers the depth of all three boxes, so the cone decides. Half of 30 degrees
    // gives 10 x tan 15 = 2.7 at z 10, and the box at x 5 begins at 4.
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
    // Both subshaders must have survived parsing, or an index of 1 below would not mean the opaque
    // one.
    ASSERT_EQ(replacement->GetIntShader()->subShaders.size(), 2u);
    TestRenderer* tagged = BoxAt(Vector3f(0, 0, 10), {caster});
    TestRenderer* untagged = BoxAt(Vector3f(2, 0, 10), {plain});
    context.replacement.shader = replacement;
    context.replacement.tagID = ShaderTagId("RenderType").id;
    context.replacement.tagSet = true;
    // The caster material's tag is Opaque, which matches the replacement's second subshader and
    // its caster pass. The part then names the replacement shader and not the material's own.
    Cull(*LightAt(kLightDirectional, Vector3f(0, 0, -20)));
    ASSERT_TRUE(Casts(tagged));
    EXPECT_FALSE(Casts(untagged)) << "a material without the tag is skipped";
    EXPECT_EQ(parts[0].shader, replacement);
    EXPECT_EQ(parts[0].subShaderIndex, 1);

    // Without a tag every material draws with the replacement's first subshader.
    casters.clear();
    parts.clear();
    context.replacement.tagSet = false;
    // Uses the light of the first cull again, so the tag setting is the one thing that differs.
    Cull(*lights[0]);
    // One part for each box: the untagged one now takes part too.
    ASSERT_EQ(parts.size(), 2u);
    for (const ShadowCasterPart& part : parts)
        EXPECT_EQ(part.subShaderIndex, 0);
}
}

// ---- Shadow maps: the casters above drawn into a map fitted to the camera ----

TEST(ShadowMapSizing, SplitsCountsSizesAndTheMemoryBudget)
{
    float distances[5] = {}, fractions[5] = {};
    CalculateCascadeSplits(1.0f, 50.0f, 2, distances, fractions);
    EXPECT_FLOAT_EQ(distances[0], 1.0f);
    // Each slice is twice as deep as the one before. Two cascades split in the ratio 1 to 2, so
    // the first ends a third of the way from 1 to 50, at 17.33.
    EXPECT_FLOAT_EQ(distances[1], 1.0f + 49.0f / 3.0f);
    EXPECT_FLOAT_EQ(distances[2], 50.0f);
    EXPECT_FLOAT_EQ(fractions[1], 1.0f / 3.0f);
    CalculateCascadeSplits(0.0f, 15.0f, 4, distances, fractions);
    // Four cascades split 1, 2, 4, 8. Over 0 to 15 the boundaries are 1, 3, 7 and 15, and the
    // third is 7.
    EXPECT_FLOAT_EQ(distances[3], 7.0f);
    // Counts that no split exists for, including negative ones, fall back to a single cascade.
    for (int value : {0, 1, 3, 5, -2})
        EXPECT_EQ(ShadowCascadeCountOf(value), 1) << value;
    EXPECT_EQ(ShadowCascadeCountOf(4), 4);

    struct Case
    {
        int type;
        float extent;
        int viewport, shift;
        bool large;
        int expected;
    };
    const Case cases[] = {
        {kLightSpot, 100.0f, 0, 0, false, 256},       // NextPow2(200)
        {kLightSpot, 100.0f, 0, 3, false, 32},        // 256 >> 3
        {kLightSpot, 2.0f, 0, 0, false, 16},          // raised to the minimum
        {kLightSpot, 5000.0f, 0, 0, false, 1024},     // capped
        {kLightSpot, 5000.0f, 0, 0, true, 2048},      // capped higher with plenty of memory
        {kLightDirectional, 0.0f, 480, 0, false, 2048}, // NextPow2(1824) capped
        {kLightDirectional, 0.0f, 100, 1, false, 256},  // NextPow2(380) >> 1
        {kLightPoint, 300.0f, 0, 0, false, 512},
        {kLightPoint, 300.0f, 0, 4, false, 32},
        {kLightArea, 300.0f, 0, 3, false, 128},
    };
    // For a directional light the viewport decides and not the extent: it is multiplied by 3.8
    // before rounding up, so 480 gives 1824 and 100 gives 380. The quality shift is applied after
    // rounding and capping, as 256 >> 3 = 32 shows.
    for (const Case& c : cases)
        EXPECT_EQ(CalculateShadowMapSize(c.type, c.extent, c.viewport, c.shift, c.large, 4096, 4096), c.expected)
            << c.type << " " << c.extent << " " << c.shift;
    // The same light got 2048 above; the smaller device limit wins.
    EXPECT_EQ(CalculateShadowMapSize(kLightDirectional, 0.0f, 480, 0, false, 512, 4096), 512) << "the render-texture limit";

    // A budget just above the size of a 64 x 64 map halves 256 twice.
    const int budget = EstimateRenderTextureMemory(64, 64, 1, kRTFormatDepth, kDepthFormat16, kTexDim2D, false) / 1024 + 1;
    int width = 256, height = 256;
    ASSERT_TRUE(FitShadowMapToBudget(width, height, kRTFormatDepth, false, budget));
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 64);
    // The function changes the sizes in place, so they are reset before each call.
    width = height = 256;
    EXPECT_TRUE(FitShadowMapToBudget(width, height, kRTFormatDepth, false, 1000));
    EXPECT_EQ(width, 256) << "fits at once";
    width = height = 256;
    // Nothing fits a budget of 0, so the size keeps halving until it drops under 5 and the
    // function gives up with false; the sizes then hold the rejected value.
    EXPECT_FALSE(FitShadowMapToBudget(width, height, kRTFormatDepth, false, 0)) << "below 5 texels nothing is drawn";
    EXPECT_LT(width, 5);
}

// Shadow-capable capabilities on the recording device. The test camera has no screen, so a
// directional light's map is the smallest, 32 texels.
class ShadowMapTest : public ShadowCasterTest
{
protected:
    void SetUp() override
    {
        ShadowCasterTest::SetUp();
        // Made after the base SetUp and released before the base TearDown, so the changed
        // capabilities and the texture pool exist just for the body of the test.
        caps = std::make_unique<ScopedShadowCaps>();
        Level().shadowResolution = 3;
        Level().shadowProjection = 0;
        // The part of the scene that shadows fall on, around the caster most tests place at z 10.
        // Without such bounds no map is drawn.
        receivers = MinMaxBox(Vector3f(-5, -5, 8), Vector3f(5, 5, 12));
    }
    void TearDown() override
    {
        // One test switches the shared device to another renderer; this returns it to the OpenGL
        // ES 2.0 kind the others expect.
        device.SetRenderer(kGfxRendererOpenGLES20);
        // Checked before the capabilities are reset, because that destroys the pool. A count above
        // 0 means that a test or the code under test kept a texture.
        EXPECT_EQ(GetTempRenderTexturePool()->HandedOutCount(), 0u);
        caps.reset();
        ShadowCasterTest::TearDown();
    }
    // The map of the light, given back to the pool; its size, or (0, 0) when none was drawn.
    std::pair<int, int> Render(Light& light, bool excludeLightmapped = false)
    {
        // Recorded anew for each render, so changes to the camera or quality level between two
        // renders are seen.
        render.cullData = Record();
        RenderTexture* map = RenderShadowMap(render, receivers, excludeLightmapped, light, matrices);
        if (map == nullptr)
            return {0, 0};
        // The size is read before the release, after which the map belongs to the pool and may be
        // handed out again.
        const std::pair<int, int> size(map->GetWidth(), map->GetHeight());
        GetTempRenderTexturePool()->Release(map);
        return size;
    }

    ShadowRenderData render;
    MinMaxBox receivers;
    Matrix4x4f matrices[kMaxShadowCascades];
    std::unique_ptr<ScopedShadowCaps> caps;
};

TEST_F(ShadowMapTest, NoMapWithoutReceiversCastersOrCubeMaps)
{
    BoxAt(Vector3f(0, 0, 10), {caster});
    Light& sun = *LightAt(kLightDirectional, Vector3f(0, 0, -20));
    // A default-made box is empty, which stands for a view with nothing to receive shadows.
    receivers = MinMaxBox();
    EXPECT_EQ(Render(sun), std::make_pair(0, 0));
    // The early exit comes before a texture is acquired; a map taken and then given back would
    // show up here as a free one.
    EXPECT_EQ(GetTempRenderTexturePool()->FreeCount(), 0u) << "empty receivers take nothing from the pool";

    receivers = MinMaxBox(Vector3f(-5, -5, 8), Vector3f(5, 5, 12));
    Light& point = *LightAt(kLightPoint, Vector3f(0, 0, 8), 5.0f);
    // A point light needs a cube map, so with this capability off there is no map even though
    // caster and receivers are present.
    gGraphicsCaps.hasRenderToCubemap = false;
    EXPECT_EQ(Render(point), std::make_pair(0, 0));
    gGraphicsCaps.hasRenderToCubemap = true;
    EXPECT_NE(Render(point), std::make_pair(0, 0));
    EXPECT_GE(device.CountOf("ClearTargets"), 6) << "six cube faces";
}

TEST_F(ShadowMapTest, ALightmappedCasterIsLeftOutWhenExcluded)
{
    BoxAt(Vector3f(0, 0, 10), {caster})->SetLightmapIndex(2);
    Light& sun = *LightAt(kLightDirectional, Vector3f(0, 0, -20));
    // This is the sole caster, so leaving it out means that there is nothing to draw and no map.
    // The next line shows that the same scene gives a map when lightmapped casters count.
    EXPECT_EQ(Render(sun, true), std::make_pair(0, 0));
    EXPECT_EQ(Render(sun, false), std::make_pair(32, 32));
}

TEST_F(ShadowMapTest, OneCascadeIsInsetAndItsCentreSnapsToTexels)
{
    BoxAt(Vector3f(0, 0, 10), {caster});
    Light& sun = *LightAt(kLightDirectional, Vector3f(0, 0, -20));
    // Tilted, so that the light's axes differ from the world's and the snapping has to happen
    // along the light's own.
    GetTransformOf(*sun.GetGameObject())->SetLocalEulerAngles(Vector3f(30, 20, 0));
    Level().shadowCascades = 4;
    ASSERT_EQ(Render(sun), std::make_pair(32, 32));
    EXPECT_EQ(render.cascades.cascadeCount, 1) << "the OpenGL ES 2.0 device draws one cascade";
    int viewport[4];
    device.ReadViewport(viewport);
    // The 32 texel map is drawn with a border of one texel left free on each side: 32 - 2 = 30.
    EXPECT_EQ(std::vector<int>(viewport, viewport + 4), (std::vector<int>{1, 1, 30, 30}));

    // The map's centre (0.5, 0.5) carried back to the world lies on whole texels along the
    // light's right and up axes.
    Matrix4x4f shadowToWorld;
    // The matrix takes world positions to map coordinates from 0 to 1, so its inverse carries
    // points of the map back to the world.
    ASSERT_TRUE(InvertMatrixGeneral(matrices[0], shadowToWorld));
    Vector3f center;
    ASSERT_TRUE(shadowToWorld.PerspectiveMultiplyPoint3(Vector3f(0.5f, 0.5f, 0.5f), center));
    Vector3f halfX, halfY;
    shadowToWorld.PerspectiveMultiplyPoint3(Vector3f(1.0f, 0.5f, 0.5f), halfX);
    shadowToWorld.PerspectiveMultiplyPoint3(Vector3f(0.5f, 1.0f, 0.5f), halfY);
    const Matrix4x4f lightToWorld = GetTransformOf(*sun.GetGameObject())->GetLocalToWorldMatrixNoScale();
    // From the centre to the edge is half the map, so twice that length over 32 texels is the
    // world size of one texel.
    const float texelX = 2.0f * Magnitude(halfX - center) / 32.0f, texelY = 2.0f * Magnitude(halfY - center) / 32.0f;
    // The centre's position along each light axis, counted in texels. A whole number means that
    // the map moves in texel steps as the camera moves, which keeps shadow edges from crawling;
    // 0.02 of a texel is left for rounding.
    const float alongX = Dot(center, lightToWorld.GetAxisX()) / texelX, alongY = Dot(center, lightToWorld.GetAxisY()) / texelY;
    EXPECT_NEAR(alongX, std::round(alongX), 0.02f);
    EXPECT_NEAR(alongY, std::round(alongY), 0.02f);
}

TEST_F(ShadowMapTest, TwoCascadesShareAWideAtlasAndPublishTheirSplits)
{
    // This renderer kind draws more than one cascade, unlike the OpenGL ES 2.0 kind of the test
    // above.
    device.SetRenderer(kGfxRendererOpenGLES);
    BoxAt(Vector3f(0, 0, 10), {caster});
    Light& sun = *LightAt(kLightDirectional, Vector3f(0, 0, -20));
    Level().shadowCascades = 2;
    // Receivers reaching into the second cascade's slice (17.3 to 50), so that it is drawn too.
    receivers = MinMaxBox(Vector3f(-5, -5, 8), Vector3f(5, 5, 40));
    // Two square tiles of 16 side by side, so the atlas is twice as wide as it is high.
    ASSERT_EQ(Render(sun), std::make_pair(32, 16));
    ASSERT_EQ(render.cascades.cascadeCount, 2);
    const float n = 1.0f, s = 50.0f;
    // Boundaries 1, 17.33 and 50, then two entries past the last cascade, each 1.1 times the one
    // before: 55 and 60.5. They give the unused cascades a slice beyond the shadow distance.
    const float expected[5] = {n, n + (s - n) / 3.0f, s, 1.1f * s, 1.21f * s};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(render.cascades.splitDistances[i], expected[i], 1e-4f) << i;
    SetCascadeShaderParams(matrices, render.cascades.splitDistances, render.cascades.splitSpheres);
    int nearIndex = -1, farIndex = -1;
    ASSERT_TRUE(LookupBuiltinVectorParam("_LightSplitsNear", nearIndex));
    ASSERT_TRUE(LookupBuiltinVectorParam("_LightSplitsFar", farIndex));
    const BuiltinShaderParamValues& values = device.GetBuiltinParamValues();
    // Component i holds where cascade i begins, and the far vector where it ends, so the far
    // values are the same list moved on by one.
    EXPECT_EQ(values.GetVectorParam(nearIndex), Vector4f(expected[0], expected[1], expected[2], expected[3]));
    EXPECT_EQ(values.GetVectorParam(farIndex), Vector4f(expected[1], expected[2], expected[3], expected[4]));
    int viewport[4];
    device.ReadViewport(viewport);
    // The last viewport set is that of the second cascade. With several tiles the one texel border
    // is not taken off, so the tile keeps its full 16.
    EXPECT_EQ(std::vector<int>(viewport, viewport + 4), (std::vector<int>{16, 0, 16, 16})) << "the second tile, whole";

    // Seen by an orthographic camera the light has one cascade whatever the quality level says.
    camera->SetOrthographic(true);
    EXPECT_EQ(Render(sun), std::make_pair(32, 32));
    EXPECT_EQ(render.cascades.cascadeCount, 1);
}

TEST_F(ShadowMapTest, TheBlurScalesWithTheViewportAndWithoutItsShadersKeepsTheCollectedTexture)
{
    // The scale is the pixel count over 307200 (640 x 480), held between 1 and 2: 76800 gives
    // 0.25, 786432 gives 2.56 and 480000 gives 1.5625.
    EXPECT_FLOAT_EQ(ScreenShadowBlurScale(320, 240), 1.0f) << "0.25 is raised to 1";
    EXPECT_FLOAT_EQ(ScreenShadowBlurScale(1024, 768), 2.0f) << "2.56 is capped";
    EXPECT_FLOAT_EQ(ScreenShadowBlurScale(800, 600), 1.5625f);
    RenderTexture* collected = GetTempRenderTexturePool()->Acquire(32, 32, kDepthFormatNone, kRTFormatARGB32, 0, kTempReadWriteLinear);
    ASSERT_NE(collected, nullptr);
    // The same texture comes back, so there is one texture to release. If the blur had made a new
    // one, the pool count in TearDown would have to balance differently.
    EXPECT_EQ(BlurScreenShadows(collected, 100.0f, 4.0f, 1.0f), collected) << "no blur shader in this system";
    GetTempRenderTexturePool()->Release(collected);
}

TEST_F(ShadowMapTest, KeywordsFollowTheLightAndTheDevice)
{
    auto on = [](const char* name) { return CurrentShaderKeywords.IsEnabled(ShaderKeywords::LookupOrAdd(name)); };
    // Keywords are global, so the test starts from a known state and does not rely on what earlier
    // tests left on.
    SetNoShadowKeywords();
    EXPECT_TRUE(on("SHADOWS_OFF"));
    SetShadowKeywords(kLightPoint, kLightShadowsSoft, false, true);
    EXPECT_TRUE(on("SHADOWS_CUBE") && on("SHADOWS_SOFT"));
    // Setting the shadow keywords also turns off those that do not apply, beginning with
    // SHADOWS_OFF from the call before.
    EXPECT_FALSE(on("SHADOWS_OFF") || on("SHADOWS_DEPTH") || on("SHADOWS_SPLIT_SPHERES"));
    // The sphere projection and native shadow maps are turned on for the directional cases; each
    // has a keyword of its own below.
    Level().shadowProjection = 1;
    gGraphicsCaps.hasNativeShadowMap = true;
    SetShadowKeywords(kLightDirectional, kLightShadowsHard, false, true);
    EXPECT_TRUE(on("SHADOWS_DEPTH") && on("SHADOWS_NATIVE") && on("SHADOWS_SPLIT_SPHERES"));
    // Cube and soft were on after the point light, so this shows that nothing carries over from
    // one light to the next.
    EXPECT_FALSE(on("SHADOWS_CUBE") || on("SHADOWS_SOFT"));
    SetShadowKeywords(kLightDirectional, kLightShadowsSoft, true, false);
    EXPECT_TRUE(on("SHADOWS_SCREEN"));
    EXPECT_FALSE(on("SHADOWS_NATIVE")) << "the collector samples the map, not the receivers";
    // Also leaves the global keywords without shadows for the tests that follow.
    SetNoShadowKeywords();
    EXPECT_TRUE(on("SHADOWS_OFF"));
    EXPECT_FALSE(on("SHADOWS_SCREEN"));
}
