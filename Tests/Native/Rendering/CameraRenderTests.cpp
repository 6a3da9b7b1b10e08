// One camera's render on a recording device: the script messages around drawing, replacement
// shaders, clear flags, the background colour in linear space, the per-camera skybox, a script's
// render of a disabled or inactive camera with the device state put back, and the frame-time
// shader values.

#include <cmath>
#include <memory>
#include <string>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraOverlays.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/Skybox.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"
#include "Tests/Native/Shaders/ShaderAssetSupport.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"
#include "Tests/Native/Support/SteppedClock.h"

namespace
{
// Keeps the colour of each clear.
class ClearRecordingDevice : public RecordingGfxDevice
{
public:
    // The flags of every clear are collected but the colour is that of the last one. The call is
    // passed on so that the base class keeps recording as before.
    void ClearTargets(uint32_t flags, const ColorRGBAf& color, float depth, int stencil) override
    {
        clearFlags.push_back(flags);
        clearColor = color;
        RecordingGfxDevice::ClearTargets(flags, color, depth, stencil);
    }
    std::vector<uint32_t> clearFlags;
    ColorRGBAf clearColor;
};

class CountingOverlays : public CameraOverlays
{
public:
    // Counts the calls and draws nothing, so a test can tell whether the camera reached this
    // stage.
    void RenderLensFlares(Camera&) override { ++flares; }
    void RenderGUILayer(Camera&) override { ++guiLayers; }
    int flares = 0, guiLayers = 0;
};

// A camera named "Probe" with a CameraProbe script, filling a 64 x 64 window of a render manager,
// drawn on a recording device.
class CameraRenderTest : public RenderingTest
{
protected:
    void SetUp() override
    {
        RenderingTest::SetUp();
        // There may be no device yet, in which case null is kept and put back at the end.
        m_SavedDevice = HasCurrentGfxDevice() ? &CurrentGfxDevice() : nullptr;
        // The recording device and the overlays go in before the manager and the camera exist, so
        // that whatever these do is already recorded.
        SetCurrentGfxDevice(&device);
        SetCameraOverlays(&overlays);
        manager = std::make_unique<ScopedRenderManager>();
        (*manager)->SetWindowRect(Rectf(0.0f, 0.0f, 64.0f, 64.0f));
        Tarnu::GameObject* gameObject = NewGameObject("Probe");
        AddScript(*gameObject, "CameraProbe");
        AddScript(*gameObject, "RenderObjectProbe");
        camera = static_cast<Camera*>(AddComponentByName(*gameObject, "Camera", nullptr));
        camera->SetClearFlags(Camera::kClearSolidColor);
        // Take empties the list as it returns it, so this drops the events of the set-up and each
        // test starts with none.
        Events();
    }
    void TearDown() override
    {
        // The steps of SetUp are undone backwards: the camera leaves while its manager and device
        // still exist, and the device is replaced before it is destroyed with the fixture.
        DestroyGameObjectHierarchy(*camera->GetGameObject());
        manager.reset();
        SetCameraOverlays(nullptr);
        SetCurrentGfxDevice(m_SavedDevice);
        RenderingTest::TearDown();
    }
    std::string Events() { return ManagedText(CallStatic("CameraProbe", "Take")); }
    // Targets are drawn before the window, so that what they hold is ready for the cameras on
    // screen. The camera here has no target and is drawn by the second call.
    void RenderFrame()
    {
        (*manager)->RenderOffscreenCameras();
        (*manager)->RenderCameras();
    }

    ClearRecordingDevice device;
    CountingOverlays overlays;
    std::unique_ptr<ScopedRenderManager> manager;
    Camera* camera = nullptr;

private:
    GfxDevice* m_SavedDevice = nullptr;
};

TEST_F(CameraRenderTest, MessagesSurroundTheDrawUnlessAReplacementShaderIsPassedIn)
{
    RenderFrame();
    EXPECT_EQ(Events(), "Probe:PreCull;Probe:PreRender;Probe:PostRender;Probe:RenderObject;");
    EXPECT_EQ(overlays.flares, 1);
    EXPECT_EQ(overlays.guiLayers, 1);
    EXPECT_EQ(device.clearFlags.size(), 1u);

    ShaderAssets assets;
    Shader* replacement = assets.NewShader("Shader \"Replace\" { SubShader { Pass { } } }");
    // A shader passed in as an argument makes this a bare draw: no messages, flares or GUI layer,
    // so the counts below stay at 1.
    camera->Render(Camera::kRenderFlagSetTarget, replacement, "RenderType");
    EXPECT_EQ(Events(), "") << "no Pre/PostRender and no OnRenderObject";
    EXPECT_EQ(overlays.flares, 1);
    EXPECT_EQ(overlays.guiLayers, 1);
    // The mark that a render is under way has to be taken back on this shorter path too.
    EXPECT_FALSE(camera->IsCurrentlyRendering());

    // The camera's own replacement shader keeps the messages and the GUI layer, but draws no
    // flares or OnRenderObject callbacks.
    camera->SetReplacementShader(PPtr<Shader>(replacement), "RenderType");
    camera->Render(Camera::kRenderFlagSetTarget, nullptr, std::string());
    // Render does not cull, so PreCull is missing here although the messages are on. The frame
    // loop and StandaloneRender do send it.
    EXPECT_EQ(Events(), "Probe:PreRender;Probe:PostRender;");
    EXPECT_EQ(overlays.flares, 1);
    EXPECT_EQ(overlays.guiLayers, 2);
}

TEST_F(CameraRenderTest, ClearFlagsChooseWhatIsClearedAndNothingClearsNothing)
{
    struct Case { int flags; uint32_t cleared; };
    const Case cases[] = {
        {Camera::kClearSkybox, kGfxClearAll}, // no skybox material: the colour too
        {Camera::kClearSolidColor, kGfxClearAll},
        {Camera::kClearDepthOnly, kGfxClearDepth | kGfxClearStencil},
        {7, kGfxClearAll},
    };
    for (const Case& c : cases)
    {
        // Emptied in each round, so the size checked below is the number of clears in one frame.
        device.clearFlags.clear();
        camera->SetClearFlags(c.flags);
        RenderFrame();
        ASSERT_EQ(device.clearFlags.size(), 1u) << c.flags;
        EXPECT_EQ(device.clearFlags[0], c.cleared) << c.flags;
    }
    // Without image filters a camera clearing nothing draws straight into the back buffer.
    device.clearFlags.clear();
    camera->SetClearFlags(Camera::kClearNothing);
    RenderFrame();
    EXPECT_TRUE(device.clearFlags.empty());
    EXPECT_TRUE(camera->MustRenderToBackbuffer(false));
    EXPECT_FALSE(camera->MustRenderToBackbuffer(true)) << "an opaque filter stage draws into its own texture";
    EXPECT_EQ(camera->GetCurrentTargetTexture(), nullptr);
}

TEST_F(CameraRenderTest, TheBackgroundIsClearedInLinearSpaceWhenTheProjectIsLinear)
{
    // The values cover both parts of the sRGB curve: 0.5 lies on the power part, 0.02 on the
    // straight part near black, and 1 maps to itself.
    camera->SetBackgroundColor(ColorRGBAf(0.5f, 0.02f, 1.0f, 0.25f));
    RenderFrame();
    EXPECT_FLOAT_EQ(device.clearColor.r, 0.5f);

    // The colour space is shared by the whole process, so it is kept here and put back at the end.
    const int saved = ActiveColorSpace();
    SetActiveColorSpace(kLinearColorSpace);
    RenderFrame();
    // 0.5 becomes about 0.214, and 0.02 / 12.92 is about 0.0015.
    EXPECT_NEAR(device.clearColor.r, std::pow((0.5f + 0.055f) / 1.055f, 2.4f), 1e-6f);
    EXPECT_NEAR(device.clearColor.g, 0.02f / 12.92f, 1e-7f);
    EXPECT_FLOAT_EQ(device.clearColor.b, 1.0f);
    EXPECT_FLOAT_EQ(device.clearColor.a, 0.25f) << "alpha stays";
    SetActiveColorSpace(saved);
}

TEST_F(CameraRenderTest, AnEnabledSkyboxComponentGivesTheCameraItsOwnSky)
{
    ShaderAssets assets;
    Tarnu::Material* sky = assets.NewMaterial(assets.NewShader("Shader \"Sky\" { SubShader { Pass { } } }"));
    EXPECT_EQ(camera->GetSkyboxMaterial(), nullptr);
    Skybox* skybox = static_cast<Skybox*>(AddComponentByName(*camera->GetGameObject(), "Skybox", nullptr));
    ASSERT_NE(skybox, nullptr);
    // The component is found through the camera's own game object, so setting its material is
    // enough and the camera needs no call.
    skybox->SetMaterial(sky);
    EXPECT_EQ(camera->GetSkyboxMaterial(), sky);
    camera->SetClearFlags(Camera::kClearSkybox);
    // The sky paints the colour: a skybox clear is then depth and stencil only.
    RenderFrame();
    ASSERT_EQ(device.clearFlags.size(), 1u);
    EXPECT_EQ(device.clearFlags[0], kGfxClearDepth | kGfxClearStencil);
    // A disabled component counts as absent, although it still holds its material.
    skybox->SetEnabled(false);
    EXPECT_EQ(camera->GetSkyboxMaterial(), nullptr);
}

TEST_F(CameraRenderTest, AScriptRendersADisabledOrInactiveCameraAndPutsTheDeviceBack)
{
    // Disabled by its own OnPreCull: the frame renders nothing more, a script's render still does.
    MonoBoolean off = 0;
    // Mono takes a value type by its address and an object as itself, hence the ampersand on the
    // flag alone.
    CallStatic("CameraProbe", "Toggle", {GetOrCreateManagedObject(camera->GetGameObject()), &off});
    RenderFrame();
    EXPECT_EQ(Events(), "Probe:PreCull;");
    ASSERT_FALSE(camera->GetEnabled());

    TestRenderer* renderer = NewRendererObject("Seen");
    Tarnu::GetTransformOf(*renderer->GetGameObject())->SetLocalPosition(Vector3f(0, 0, 10));
    // Moving the object leaves its renderer queued. The scene has to take in the new place before
    // the cull below can find it.
    UpdateQueuedRenderers();
    // Odd numbers that no camera would set, so finding them again after the render proves that
    // they were put back.
    device.ApplyViewport(1, 2, 3, 4);
    Matrix4x4f view;
    view.MakeTranslation(Vector3f(5, 6, 7));
    device.LoadViewMatrix(view);
    // This call does its own cull, which is why PreCull is among the events and the node list is
    // filled without a call to Cull.
    camera->StandaloneRender(Camera::kRenderFlagSetTarget, nullptr, std::string());
    EXPECT_EQ(Events(), "Probe:PreCull;Probe:PreRender;Probe:PostRender;Probe:RenderObject;");
    EXPECT_EQ(camera->GetVisibleNodes().size(), 1u);
    // The one GUI layer is from this render: the frame above stopped after PreCull.
    EXPECT_EQ(overlays.guiLayers, 1) << "explicit renders draw the GUI layer of a disabled camera";
    int viewport[4];
    device.ReadViewport(viewport);
    EXPECT_EQ(viewport[0], 1);
    EXPECT_EQ(viewport[3], 4);
    EXPECT_EQ(device.ReadViewMatrix().GetPosition(), Vector3f(5, 6, 7));

    // Flag 8 leaves the camera's own state.
    camera->StandaloneRender(Camera::kRenderFlagSetTarget | Camera::kRenderFlagDontRestoreState, nullptr, std::string());
    device.ReadViewport(viewport);
    // 64 is the width of the window, left by the camera in place of the 3 set before.
    EXPECT_EQ(viewport[2], 64);

    // An inactive game object culls nothing in the frame loop but does in a script's render.
    camera->SetEnabled(true);
    camera->GetGameObject()->SetActiveRecursively(false);
    camera->Cull();
    // The cull also has to drop the node left by the render before, or an inactive camera would go
    // on drawing an old list.
    EXPECT_TRUE(camera->GetVisibleNodes().empty());
    camera->StandaloneRender(Camera::kRenderFlagSetTarget, nullptr, std::string());
    EXPECT_EQ(camera->GetVisibleNodes().size(), 1u);
    DestroyRendererObject(renderer);
}

TEST_F(CameraRenderTest, FrameTimeValuesAreClampedBetween5MillisecondsAnd200)
{
    SteppedClock clock;
    // The clock is installed before the time manager is made, so that each of the manager's
    // readings comes from the steps below.
    SetRealtimeClock(&clock);
    TimeManager* time = static_cast<TimeManager*>(ProduceObjectOfClass(ClassID_TimeManager, 0, kMemBaseObject, CreationModeDefault));
    GameManager* saved = GetGameManager(ManagerContext_TimeManager);
    ManagerTable::Instance().Set(ManagerContext_TimeManager, time);
    // With a maximum of one second the time manager passes the 0.5 step through uncut, so the
    // limit seen below is the camera's.
    time->SetMaximumTimestep(1.0f);
    time->ResetClocks();
    // The first frame and the reset step give nominal times.
    time->Update();
    time->Update();
    int index = 0;
    // The lookup also fills in the index with which the value is read back below.
    ASSERT_TRUE(LookupBuiltinVectorParam("tarnu_DeltaTime", index));
    struct Case { double step; float dt, inverse; };
    // 0.5 is cut to 0.2, whose inverse is 5, and 0.001 is raised to 0.005, whose inverse is 200.
    // The inverse is taken after clamping, so a tiny step cannot make it huge.
    for (const Case& c : {Case{0.5, 0.2f, 5.0f}, Case{0.001, 0.005f, 200.0f}})
    {
        clock.Advance(c.step);
        time->Update();
        // The time manager keeps the true step. The clamping concerns the shader value alone.
        ASSERT_NEAR(time->GetDeltaTime(), c.step, 1e-6) << c.step;
        camera->SetCameraShaderProps();
        const Vector4f value = device.GetBuiltinParamValues().GetVectorParam(index);
        EXPECT_FLOAT_EQ(value.x, c.dt) << c.step;
        EXPECT_NEAR(value.y, c.inverse, 1e-3f) << c.step;
    }
    // The saved manager goes back into the table before this one is deleted, and the clock is
    // taken out before it leaves the scope.
    ManagerTable::Instance().Set(ManagerContext_TimeManager, saved);
    DeleteObject(time);
    SetRealtimeClock(nullptr);
}
}
