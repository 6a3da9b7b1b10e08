#include <vector>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/Player/Screenshot.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"

namespace
{
// Cameras named after their order of creation, each with a CameraProbe recording its messages,
// registered with a render manager filling a 64 x 64 window.
class RenderManagerTest : public RenderingTest
{
protected:
    void SetUp() override
    {
        RenderingTest::SetUp();
        manager = std::make_unique<ScopedRenderManager>();
        (*manager)->SetWindowRect(Rectf(0.0f, 0.0f, 64.0f, 64.0f));
        CallStatic("CameraProbe", "Take");
    }
    void TearDown() override
    {
        for (Camera* camera : cameras)
            DestroyGameObjectHierarchy(*camera->GetGameObject());
        manager.reset();
        RenderingTest::TearDown();
    }
    Camera* NewCamera(const char* name, float depth)
    {
        Tarnu::GameObject* gameObject = NewGameObject(name);
        AddScript(*gameObject, "CameraProbe");
        Camera* camera = static_cast<Camera*>(AddComponentByName(*gameObject, "Camera", nullptr));
        camera->SetEnabled(false);
        camera->SetDepth(depth);
        camera->SetEnabled(true);
        cameras.push_back(camera);
        return camera;
    }
    // The frame's two passes; the cameras' OnPreRender messages in order.
    std::string RenderFrame()
    {
        (*manager)->RenderOffscreenCameras();
        (*manager)->RenderCameras();
        std::string events = ManagedText(CallStatic("CameraProbe", "Take"));
        std::string order;
        for (size_t at = events.find(":PreRender;"); at != std::string::npos; at = events.find(":PreRender;", at + 1))
        {
            size_t start = events.rfind(';', at);
            order += events.substr(start == std::string::npos ? 0 : start + 1, at - (start == std::string::npos ? 0 : start + 1)) + " ";
        }
        return order;
    }
    void ToggleInPreCull(Camera* camera, bool enable)
    {
        MonoBoolean value = enable ? 1 : 0;
        CallStatic("CameraProbe", "Toggle", {GetOrCreateManagedObject(camera->GetGameObject()), &value});
    }

    std::unique_ptr<ScopedRenderManager> manager;
    std::vector<Camera*> cameras;
};

TEST_F(RenderManagerTest, CamerasRenderByDepthAndEqualDepthsInEnableOrder)
{
    NewCamera("A", 0.0f);
    NewCamera("B", 0.0f);
    NewCamera("C", -1.0f);
    NewCamera("D", 0.0f);
    EXPECT_EQ(RenderFrame(), "C A B D ");
    EXPECT_EQ((*manager)->GetCurrentCamera(), cameras[3]);
}

TEST_F(RenderManagerTest, TheWindowRectFollowsTheScreensSize)
{
    ScreenManager screen;
    screen.SetSize(48, 32);
    EXPECT_EQ(Rectf(0.0f, 0.0f, 48.0f, 32.0f), (*manager)->GetWindowRect());
}

TEST_F(RenderManagerTest, ChangesDuringRenderingTakeEffectAfterThePass)
{
    NewCamera("First", 0.0f);
    Camera* late = NewCamera("Late", 1.0f);
    late->SetEnabled(false);
    Camera* skipped = NewCamera("Skipped", 2.0f);

    // Enabled by the first camera's OnPreCull: not in this pass, in the next one.
    ToggleInPreCull(late, true);
    EXPECT_EQ(RenderFrame(), "First Skipped ");
    EXPECT_EQ(RenderFrame(), "First Late Skipped ");

    // Disabled before its turn: skipped in this pass and out of the list afterwards.
    ToggleInPreCull(skipped, false);
    EXPECT_EQ(RenderFrame(), "First Late ");
    EXPECT_EQ((*manager)->GetOnscreenCameras().size(), 2u);

    // A camera disabled by its own OnPreCull is culled but not rendered.
    ToggleInPreCull(late, false);
    (*manager)->RenderCameras();
    EXPECT_EQ(ManagedText(CallStatic("CameraProbe", "Take")), "First:PreCull;First:PreRender;First:PostRender;");
}

TEST_F(RenderManagerTest, TargetTexturesMoveCamerasToTheOffscreenPassWhichRendersFirst)
{
    NewCamera("Screen", -5.0f);
    Camera* offscreen = NewCamera("Texture", 5.0f);
    RenderTexture* texture = static_cast<RenderTexture*>(ProduceObjectOfClass(ClassID_RenderTexture, 0, kMemBaseObject, CreationModeDefault));
    texture->SetWidth(16);
    texture->SetHeight(16);
    offscreen->SetTargetTexture(texture);
    EXPECT_EQ((*manager)->GetOffscreenCameras().size(), 1u);
    EXPECT_EQ(RenderFrame(), "Texture Screen ");

    // The off-screen pass leaves the pixel viewport of the on-screen state.
    (*manager)->SetCurrentViewport(RectInt{1, 2, 3, 4});
    (*manager)->RenderOffscreenCameras();
    EXPECT_EQ((*manager)->GetCurrentViewport(), (RectInt{1, 2, 3, 4}));
    CallStatic("CameraProbe", "Take");

    offscreen->SetTargetTexture(nullptr);
    EXPECT_TRUE((*manager)->GetOffscreenCameras().empty());
    EXPECT_EQ(RenderFrame(), "Screen Texture ");
    DestroyObjectWithChecks(texture, true);
}

TEST_F(RenderManagerTest, ARendererDestroyedInTheOffscreenPassWithNoOnscreenCameraIsGoneBeforeTheNextFrame)
{
    Camera* offscreen = NewCamera("Texture", 0.0f);
    RenderTexture* texture = static_cast<RenderTexture*>(ProduceObjectOfClass(ClassID_RenderTexture, 0, kMemBaseObject, CreationModeDefault));
    texture->SetWidth(16);
    texture->SetHeight(16);
    offscreen->SetTargetTexture(texture);
    TestRenderer* doomed = NewRendererObject("Doomed");
    AddScript(*doomed->GetGameObject(), "DestroyWhenSeen");
    Tarnu::GetTransformOf(*doomed->GetGameObject())->SetLocalPosition(Vector3f(0.0f, 0.0f, 10.0f));
    const int id = doomed->GetInstanceID();
    UpdateQueuedRenderers();
    ASSERT_EQ(GetRenderScene().GetNodeCount(), 1);

    EXPECT_EQ(RenderFrame(), "Texture ");
    EXPECT_EQ(FindObjectWithInstanceID(id), nullptr);
    EXPECT_EQ(GetRenderScene().GetNodeCount(), 0) << "the queued removal is applied after the off-screen camera";
    EXPECT_EQ(RenderFrame(), "Texture ");
    offscreen->SetTargetTexture(nullptr);
    DestroyObjectWithChecks(texture, true);
}

TEST_F(RenderManagerTest, ScreenshotHooksReachTheListedCamerasViewportsAndProjections)
{
    Camera* screen = NewCamera("Screen", 0.0f);
    Camera* offscreen = NewCamera("Texture", -1.0f);
    RenderTexture* texture = static_cast<RenderTexture*>(ProduceObjectOfClass(ClassID_RenderTexture, 0, kMemBaseObject, CreationModeDefault));
    texture->SetWidth(16);
    texture->SetHeight(16);
    offscreen->SetTargetTexture(texture);
    ScreenshotHooks hooks;
    EXPECT_EQ(hooks.GetCameraIDs(), (std::vector<int>{screen->GetInstanceID(), offscreen->GetInstanceID()}));
    EXPECT_FLOAT_EQ(hooks.GetWindowRect().width, 64.0f);
    const int id = screen->GetInstanceID();
    hooks.SetNormalizedViewportRect(id, ScreenshotRect{0.0f, 0.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(hooks.GetScreenViewportRect(id).width, 32.0f);

    float matrix[16];
    hooks.GetProjectionMatrix(id, matrix);
    const float original = matrix[8];
    matrix[8] += 0.25f;
    hooks.SetProjectionMatrix(id, matrix);
    EXPECT_FLOAT_EQ(screen->GetProjectionMatrix().Get(0, 2), original + 0.25f);
    EXPECT_FALSE(screen->IsImplicitProjection());
    hooks.ResetProjectionMatrix(id);
    EXPECT_FLOAT_EQ(screen->GetProjectionMatrix().Get(0, 2), original);
    EXPECT_FALSE(hooks.IsOrthographic(id));
    EXPECT_FALSE(hooks.CameraExists(0));
    offscreen->SetTargetTexture(nullptr);
    DestroyObjectWithChecks(texture, true);
}

TEST_F(RenderManagerTest, RemovingTheCurrentCameraMakesTheFirstOnscreenCameraCurrent)
{
    Camera* a = NewCamera("A", 0.0f);
    Camera* b = NewCamera("B", 1.0f);
    (*manager)->SetCurrentCamera(b);
    b->SetEnabled(false);
    EXPECT_EQ((*manager)->GetCurrentCamera(), a);
    a->SetEnabled(false);
    EXPECT_EQ((*manager)->GetCurrentCamera(), nullptr);
}

TEST_F(RenderManagerTest, WindowRectChangesTheAspectOfOnscreenCamerasOnly)
{
    Camera* screen = NewCamera("Screen", 0.0f);
    Camera* offscreen = NewCamera("Texture", 0.0f);
    RenderTexture* texture = static_cast<RenderTexture*>(ProduceObjectOfClass(ClassID_RenderTexture, 0, kMemBaseObject, CreationModeDefault));
    texture->SetWidth(16);
    texture->SetHeight(16);
    offscreen->SetTargetTexture(texture);
    offscreen->SetAspect(3.0f);
    offscreen->ResetAspect();
    const float textureAspect = offscreen->GetAspect();
    (*manager)->SetWindowRect(Rectf(0.0f, 0.0f, 200.0f, 100.0f));
    EXPECT_FLOAT_EQ(screen->GetAspect(), 2.0f);
    EXPECT_FLOAT_EQ(offscreen->GetAspect(), textureAspect);
    offscreen->SetTargetTexture(nullptr);
    DestroyObjectWithChecks(texture, true);
}

class CountingRenderable : public Renderable
{
public:
    void RenderRenderable(bool) override { ++calls; }
    int calls = 0;
};

TEST(RenderManagerRenderables, OneRenderableAtTwoQueuesIsListedAtBothAndRemovedFromBoth)
{
    ScopedRenderManager manager;
    CountingRenderable halo, other;
    manager->AddRenderable(3000, &halo);
    manager->AddRenderable(2000, &other);
    manager->AddRenderable(1000, &halo);
    std::vector<int> queues;
    for (const auto& entry : manager->GetRenderables())
    {
        entry.second->RenderRenderable(false);
        queues.push_back(entry.first);
    }
    EXPECT_EQ(queues, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(halo.calls, 2);
    manager->RemoveRenderable(&halo);
    ASSERT_EQ(manager->GetRenderables().size(), 1u);
    EXPECT_EQ(manager->GetRenderables().begin()->second, &other);
}
}
