/*
 * Checks what a camera works out from its fields without drawing a scene. The fixture gives each
 * test one camera and a screen manager of its own, and the tests change a field, then read back
 * what follows from it: the viewport, the aspect, the projection, converted points and whether the
 * camera can render. Further tests follow the camera between a render manager's lists as its
 * target and its game object change, and send it through the serializer and back. The screen
 * manager is shared by the process, so it is replaced before the camera is made and put back after
 * the camera is gone.
 */
#include <cmath>
#include <cstring>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Support/DataRoundTrip.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// A camera on a new game object at the origin, looking down +z (the transform's forward), on a
// 200 x 100 window.
class CameraTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A copy is kept and not the pointer, because the next call puts another manager in its
        // place. Without a current manager null is kept and later set again.
        m_Saved = ScreenManagerPointer() != nullptr ? new ScreenManager(*ScreenManagerPointer()) : nullptr;
        SetScreenManager(new ScreenManager());
        // The size comes before the camera, whose aspect is derived from it: 200 / 100 = 2.
        GetScreenManager().SetSize(200, 100);
        GameObject* gameObject = NewGameObject("Camera");
        camera = static_cast<Camera*>(AddComponentByName(*gameObject, "Camera", nullptr));
        ASSERT_NE(camera, nullptr);
    }
    void TearDown() override
    {
        DestroyGameObjectHierarchy(*camera->GetGameObject());
        SetScreenManager(m_Saved);
    }
    Transform& CameraTransform() { return *Tarnu::GetTransformOf(*camera->GetGameObject()); }

    Camera* camera = nullptr;

private:
    ScreenManager* m_Saved = nullptr;
};

// False as soon as one component is infinite or not a number.
bool IsFinite(const Vector3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(CameraTest, ViewportIsClippedToTheWindowAndGivesTheAspect)
{
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);
    // The rectangle reaches to 1.5 on both axes. Cut at the window's edge it is 100 x 50 pixels
    // from (100, 50), so the aspect is still 2.
    camera->SetNormalizedViewportRect(Rectf(0.5f, 0.5f, 1.0f, 1.0f));
    EXPECT_EQ(camera->GetScreenViewportRect(), Rectf(100.0f, 50.0f, 100.0f, 50.0f));
    EXPECT_EQ(camera->GetPixelViewport(), (RectInt{100, 50, 100, 50}));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 2.0f);

    // The way back from pixels: 50 of 200 is 0.25 and 100 of 100 is 1, and the aspect becomes 50 /
    // 100.
    camera->SetScreenViewportRect(Rectf(0.0f, 0.0f, 50.0f, 100.0f));
    EXPECT_EQ(camera->GetNormalizedViewportRect(), Rectf(0.0f, 0.0f, 0.25f, 1.0f));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5f);
}

TEST_F(CameraTest, ATargetTextureReplacesTheWindow)
{
    RenderTexture* texture = static_cast<RenderTexture*>(ProduceObjectOfClass(ClassID_RenderTexture, 0, kMemBaseObject, CreationModeDefault));
    ASSERT_NE(texture, nullptr);
    texture->SetWidth(256);
    texture->SetHeight(256);
    camera->SetTargetTexture(texture);
    // Half of the texture's width gives 128 x 256 pixels and an aspect of 0.5. The 200 x 100
    // window no longer plays a part.
    camera->SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(camera->GetScreenViewportRect(), Rectf(0.0f, 0.0f, 128.0f, 256.0f));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 0.5f);
    // The camera lets go of the texture before it is destroyed.
    camera->SetTargetTexture(nullptr);
    DestroyObjectWithChecks(texture, true);
}

TEST_F(CameraTest, ConsistencyRaisesTheClipPlanes)
{
    camera->SetNear(0.0f);
    camera->SetFar(-5.0f);
    // The setters take any value, and this call puts them right: the near plane rises to 0.01,
    // then the far plane to 0.01 beyond it.
    camera->CheckConsistency();
    EXPECT_FLOAT_EQ(camera->GetNear(), 0.01f);
    EXPECT_FLOAT_EQ(camera->GetFar(), 0.02f);

    camera->SetOrthographic(true);
    // An orthographic camera may start behind itself, so -3 stays. The far plane still has to lie
    // 0.01 beyond the near one, at -2.99.
    camera->SetNear(-3.0f);
    camera->SetFar(-3.0f);
    camera->SetRenderingPath(7);
    camera->CheckConsistency();
    EXPECT_FLOAT_EQ(camera->GetNear(), -3.0f);
    EXPECT_FLOAT_EQ(camera->GetFar(), -2.99f);
    // The path 7 is out of range and is cut to 2.
    EXPECT_EQ(camera->GetRenderingPath(), 2);
}

TEST_F(CameraTest, AScriptAspectSurvivesResizesUntilReset)
{
    camera->SetAspect(3.0f);
    GetScreenManager().SetSize(100, 100);
    // Setting the rectangle makes the camera look at its aspect again. The window is square by
    // now, so without the script's value this would give 1.
    camera->SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 3.0f);
    // From here the aspect follows the window again: 100 / 100, then 300 / 100 after the next
    // resize.
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.0f);
    GetScreenManager().SetSize(300, 100);
    camera->SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 3.0f);
    // A zero-height viewport gives 1.
    camera->SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera->GetAspect(), 1.0f);
}

TEST_F(CameraTest, ACustomProjectionHoldsUntilReset)
{
    Matrix4x4f custom;
    custom.MakePerspective(40.0f, 1.5f, 2.0f, 50.0f);
    camera->SetProjectionMatrix(custom);
    // Set while the custom matrix is in force, so it must not show yet. It takes effect after the
    // reset below.
    camera->SetFov(90.0f);
    // Compared byte by byte: the matrix has to come back as it was given, not rebuilt from the
    // fields.
    EXPECT_EQ(std::memcmp(camera->GetProjectionMatrix().GetPtr(), custom.GetPtr(), sizeof(float) * 16), 0);
    // Both planes are recovered from the matrix and not from the fields. The far one suffers more
    // from rounding, which its wider tolerance allows for.
    EXPECT_NEAR(camera->GetProjectionNear(), 2.0f, 1e-4f);
    EXPECT_NEAR(camera->GetProjectionFar(), 50.0f, 1e-2f);

    Matrix4x4f ortho;
    // The near plane of -1 lies behind the camera, which an orthographic matrix allows, and it has
    // to come back with its sign.
    ortho.MakeOrtho(-4.0f, 4.0f, -2.0f, 2.0f, -1.0f, 7.0f);
    camera->SetProjectionMatrix(ortho);
    EXPECT_NEAR(camera->GetProjectionNear(), -1.0f, 1e-5f);
    EXPECT_NEAR(camera->GetProjectionFar(), 7.0f, 1e-5f);

    // A skewed matrix: the fields.
    Matrix4x4f skewed = custom;
    // An entry off the diagonal means that the planes cannot be read as from a plain perspective
    // matrix, so the near and far fields are reported.
    skewed.Get(0, 1) = 0.25f;
    camera->SetProjectionMatrix(skewed);
    EXPECT_FLOAT_EQ(camera->GetProjectionNear(), camera->GetNear());
    EXPECT_FLOAT_EQ(camera->GetProjectionFar(), camera->GetFar());

    camera->ResetProjectionMatrix();
    Matrix4x4f expected;
    expected.MakePerspective(90.0f, camera->GetAspect(), camera->GetNear(), camera->GetFar());
    EXPECT_EQ(std::memcmp(camera->GetProjectionMatrix().GetPtr(), expected.GetPtr(), sizeof(float) * 16), 0);
    Matrix4x4f withNear;
    // The planes passed in stand in for the camera's own, while the field of view and the aspect
    // are still the camera's.
    camera->GetProjectionMatrixWithNearFar(1.0f, 10.0f, withNear);
    expected.MakePerspective(90.0f, camera->GetAspect(), 1.0f, 10.0f);
    EXPECT_EQ(std::memcmp(withNear.GetPtr(), expected.GetPtr(), sizeof(float) * 16), 0);
}

TEST_F(CameraTest, ProjectAndUnprojectRoundTrip)
{
    // A moved and turned camera, so that a mix-up of axes or a missing view transform cannot
    // cancel out.
    CameraTransform().SetLocalPosition(Vector3f(1.0f, 2.0f, -3.0f));
    CameraTransform().SetLocalEulerAngles(Vector3f(10.0f, 30.0f, 0.0f));
    const Vector3f points[] = { {1.0f, 2.0f, 10.0f}, {4.0f, -1.0f, 20.0f}, {-3.0f, 5.0f, 40.0f}, {6.0f, 3.0f, 2.0f} };
    for (bool orthographic : {false, true})
    {
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(10.0f);
        for (const Vector3f& point : points)
        {
            bool projected = false, unprojected = false;
            Vector3f screen = camera->WorldToScreenPoint(point, &projected);
            // The way back needs the depth that the projection left in z. Without it a screen
            // position stands for a whole ray.
            Vector3f back = camera->ScreenToWorldPoint(screen, &unprojected);
            // Both calls report whether they succeeded, so a zero point from a failure is not
            // taken for a result.
            ASSERT_TRUE(projected && unprojected) << orthographic;
            EXPECT_NEAR(back.x, point.x, 1e-3f) << orthographic;
            EXPECT_NEAR(back.y, point.y, 1e-3f) << orthographic;
            EXPECT_NEAR(back.z, point.z, 1e-3f) << orthographic;
            Vector3f viewport = camera->WorldToViewportPoint(point);
            Vector3f fromViewport = camera->ViewportToWorldPoint(viewport);
            EXPECT_NEAR(fromViewport.x, point.x, 1e-3f) << orthographic;
        }
    }
    // The centre of the screen, looking along the camera's forward.
    camera->SetOrthographic(false);
    // (100, 50) is the middle of the 200 x 100 window, so the ray runs along the forward axis, and
    // the dot product of two equal unit vectors is 1.
    Ray ray = camera->ScreenPointToRay(Vector2f(100.0f, 50.0f));
    Vector3f forward = CameraTransform().TransformDirection(Vector3f(0.0f, 0.0f, 1.0f));
    EXPECT_NEAR(Dot(ray.GetDirection(), forward), 1.0f, 1e-4f);
    EXPECT_GT(camera->GetViewportWorldWidthAtFarPlane(), 0.0f);
}

TEST_F(CameraTest, APointInTheCameraPlaneGivesTheZeroPoint)
{
    bool ok = true;
    // The camera is at the origin looking along z, so this point has depth 0. A perspective divide
    // is impossible there, and the call reports failure with a defined point.
    Vector3f screen = camera->WorldToScreenPoint(Vector3f(5.0f, 0.0f, 0.0f), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(screen, Vector3f(0.0f, 0.0f, 0.0f));
}

TEST_F(CameraTest, ASingularProjectionMakesTheCameraInvalidWithoutNaNs)
{
    EXPECT_TRUE(camera->IsValidToRender());
    Matrix4x4f singular;
    singular.MakeZero();
    // With a single entry set the matrix has no inverse, so nothing can be unprojected through it.
    singular.Get(0, 0) = 1.0f;
    camera->SetProjectionMatrix(singular);
    EXPECT_FALSE(camera->IsValidToRender());
    bool ok = true;
    Vector3f world = camera->ScreenToWorldPoint(Vector3f(10.0f, 10.0f, 5.0f), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(world, Vector3f(0.0f, 0.0f, 0.0f));
    // Checked to be finite and not for a value: the result must be free of NaN even though the
    // call fails.
    Vector3f screen = camera->WorldToScreenPoint(Vector3f(0.0f, 0.0f, 5.0f), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(IsFinite(screen));
    Ray ray = camera->ScreenPointToRay(Vector2f(3.0f, 4.0f));
    // Without an inverse the ray falls back to the forward direction, so callers still get one of
    // unit length.
    EXPECT_EQ(ray.GetDirection(), Vector3f(0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(IsFinite(camera->ViewportToWorldPoint(Vector3f(0.5f, 0.5f, 1.0f))));

    camera->ResetProjectionMatrix();
    EXPECT_TRUE(camera->IsValidToRender());
    // The projection is valid again by now, so the viewport without width is what makes the camera
    // unfit to render.
    camera->SetNormalizedViewportRect(Rectf(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(camera->IsValidToRender());
}

bool Lists(const RenderManager::CameraIDs& ids, const Camera* camera)
{
    // The lists hold instance IDs and not pointers. The camera has to be the one entry, so a
    // double registration fails too.
    return ids.size() == 1 && ids[0] == camera->GetInstanceID();
}

TEST_F(CameraTest, NewTargetsMoveTheCameraBetweenTheManagersLists)
{
    ScopedRenderManager manager;
    // The camera was made in SetUp, before this manager existed, so it has to be added by hand.
    manager->AddCamera(*camera);
    RenderTexture* texture = static_cast<RenderTexture*>(ProduceObjectOfClass(ClassID_RenderTexture, 0, kMemBaseObject, CreationModeDefault));
    texture->SetWidth(64);
    texture->SetHeight(64);
    // The camera moves to the other list by itself when its target changes, and it may not stay in
    // both.
    camera->SetTargetTexture(texture);
    EXPECT_TRUE(Lists(manager->GetOffscreenCameras(), camera));
    EXPECT_TRUE(manager->GetOnscreenCameras().empty());

    // The current camera with a target stays current when it keeps one.
    manager->SetCurrentCamera(camera);
    RenderSurfaceBase color;
    camera->SetTargetBuffers(TextureID(), RenderSurfaceHandle(&color), RenderSurfaceHandle(), texture);
    EXPECT_EQ(manager->GetCurrentCamera(), camera);
    // The surface lives on the stack of this test, so the camera's handle to it is cleared while
    // it still exists.
    camera->SetTargetBuffers(TextureID(), RenderSurfaceHandle(), RenderSurfaceHandle(), nullptr);

    camera->SetTargetTexture(nullptr);
    EXPECT_TRUE(Lists(manager->GetOnscreenCameras(), camera));
    EXPECT_TRUE(manager->GetOffscreenCameras().empty());
    // Deactivating the game object takes the camera off the list, and activating it brings it back
    // to the list that fits its target.
    camera->GetGameObject()->DeactivateSelf(0);
    EXPECT_TRUE(manager->GetOnscreenCameras().empty());
    camera->GetGameObject()->ActivateSelf();
    EXPECT_TRUE(Lists(manager->GetOnscreenCameras(), camera));
    // The camera outlives the manager, which ends with this test, so it is taken off the list
    // first.
    camera->GetGameObject()->DeactivateSelf(0);
    DestroyObjectWithChecks(texture, true);
}

TEST_F(CameraTest, TheOldOrthographicFieldNameIsAccepted)
{
    // The table is asked with the class and the present field name, and gives the older names
    // under which data may still hold the field.
    const TransferNameConversions::OldFieldNames* names = GetAllowedOldFieldNames("Camera", "orthographic");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->count("is ortho graphic"), 1u);
}

// The data writer's objects hold what objects made from code hold: an undescribed transform is
// the identity (a zero scale would hide its renderers), and a reset camera sees every layer again.
TEST_F(CameraTest, ResetAndUndescribedFieldsGiveTheDefaults)
{
    camera->SetCullingMask(0x1);
    camera->ResetToDefaults();
    // All 32 layer bits are set.
    EXPECT_EQ(camera->GetCullingMask(), 0xFFFFFFFFu);

    // An object without a single field, so each value read has to come from the defaults.
    Object* read = ReadFromDescription("object 1 Transform\nend\n");
    ASSERT_NE(read, nullptr);
    const Transform& transform = static_cast<Transform&>(*read);
    EXPECT_EQ(transform.GetLocalScale(), Vector3f::one);
    EXPECT_EQ(transform.GetLocalRotation(), Quaternionf::identity());
    DestroyObjectWithChecks(read, true);
}

TEST_F(CameraTest, DataWrittenReadAndWrittenAgainIsByteIdentical)
{
    // Most values are unlike common camera settings, so a field that was skipped while reading
    // would show up below.
    std::vector<uint8_t> file = BuildFromDescription(R"(
object 1 Camera
  m_Enabled = 1
  m_ClearFlags = 2
  m_BackGroundColor = { r = 0.25, g = 0.5, b = 0.75, a = 1 }
  m_NormalizedViewPortRect = { x = 0.1, y = 0.2, width = 0.5, height = 0.6 }
  "near clip plane" = 0.5
  "far clip plane" = 250
  "field of view" = 45
  orthographic = true
  "orthographic size" = 12
  m_Depth = -1
  m_CullingMask.m_Bits = 0x00FF
  m_RenderingPath = 1
  m_HDR = true
end
)");
    Camera* read = static_cast<Camera*>(ReadLocalIDOne(file));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetClearFlags(), 2);
    EXPECT_FLOAT_EQ(read->GetBackgroundColor().g, 0.5f);
    EXPECT_EQ(read->GetNormalizedViewportRect(), Rectf(0.1f, 0.2f, 0.5f, 0.6f));
    EXPECT_FLOAT_EQ(read->GetNear(), 0.5f);
    EXPECT_FLOAT_EQ(read->GetFar(), 250.0f);
    EXPECT_FLOAT_EQ(read->GetFov(), 45.0f);
    EXPECT_TRUE(read->GetOrthographic());
    EXPECT_FLOAT_EQ(read->GetOrthographicSize(), 12.0f);
    EXPECT_FLOAT_EQ(read->GetDepth(), -1.0f);
    EXPECT_EQ(read->GetCullingMask(), 0xFFu);
    EXPECT_EQ(read->GetRenderingPath(), 1);
    EXPECT_TRUE(read->GetHDR());
    // The comparison of the whole file also covers what has no check of its own above, such as the
    // order of the fields and the padding.
    EXPECT_EQ(WriteAsLocalIDOne(*read), file);
    DestroyObjectWithChecks(read, true);

    // Truncated files are refused or read short, never past their end.
    for (size_t length = 0; length < file.size(); length += 7)
    {
        std::vector<uint8_t> truncated(file.begin(), file.begin() + length);
        // A null result means that the file was refused. An object that was read short is still a
        // full object and has to be destroyed.
        if (Object* object = ReadLocalIDOne(truncated))
            DestroyObjectWithChecks(object, true);
    }
}
}
