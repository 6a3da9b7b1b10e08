// The camera's shadow record, the light cone and screen rectangle, and the shadow-caster planes.

#include <cmath>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/Geometry/FrustumUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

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
}
