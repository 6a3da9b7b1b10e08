/*
 * Runs one engine frame as a fixed sequence and measures its phases. PlayerLoop advances time,
 * runs the fixed steps that are due, then the behaviour, animation, particle and skinning passes,
 * and finally draws, with delayed calls flushed between passes. Two flags link frames together:
 * gFrameAwaitingPresent carries a drawn but unpresented image into the next frame, and
 * gPresentedOnce forces the first present. The timing counters are file-level state, zeroed near
 * the start of a frame, so reading them between frames gives the previous frame's totals.
 */
#include "Runtime/Misc/Player/PlayerLoop.h"

#include <cmath>
#include <ctime>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/BehaviourManager.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/NavMeshManager.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Misc/SoftwareCursor.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/MemorySystem.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
bool gInPlayerLoop = false;
bool gPresentedOnce = false;
bool gFrameAwaitingPresent = false;
PlayerLoopTimings gTimings = {};
uint64_t gRenderThreadCpuNanoseconds = 0;

uint64_t ThreadCpuNanoseconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Widening before the multiplication keeps the product in 64 bits: 2 seconds and 500
    // nanoseconds give 2000000500.
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

// Adds the clock's advance between construction and destruction to one counter.
template<uint64_t (*Now)()>
class ClockedStep
{
public:
    // The counter is held by reference, so it must outlive the step, and it is added to rather
    // than set: two particle spans of 30 and 20 ticks leave 50.
    explicit ClockedStep(uint64_t& counter) : m_Counter(counter), m_Start(Now()) {}
    ~ClockedStep() { m_Counter += Now() - m_Start; }
    // Copying is deleted because a copy's destructor would add the same span a second time.
    ClockedStep(const ClockedStep&) = delete;
    ClockedStep& operator=(const ClockedStep&) = delete;

private:
    uint64_t& m_Counter;
    uint64_t m_Start;
};
// On the platform's absolute-time clock.
using TimedStep = ClockedStep<GetMachAbsoluteTime>;
// On the calling thread's CPU clock.
using ThreadCpuStep = ClockedStep<ThreadCpuNanoseconds>;

void UpdateDelayedCalls(int modes)
{
    // End-of-frame calls run inside RenderAndPresent's own step, so their ticks count in both
    // delayedCallTicks and renderTicks.
    TimedStep timed(gTimings.delayedCallTicks);
    if (DelayedCallManager* delayedCalls = DelayedCallManagerInstance())
        delayedCalls->Update(modes);
}

GameManager* FindPhysicsManager()
{
    return FindGameManager(ManagerContext_PhysicsManager);
}

void SendManagedMouseEvents(PlayerLoopHooks& hooks)
{
    ScriptingManager* scripting = GetScriptingManagerPtr();
    ScriptMethodHandle* method = scripting != nullptr ? scripting->GetCommonClasses().doSendMouseEvents : nullptr;
    if (method == nullptr)
        return;
    ScriptingInvocation invocation(method);
    invocation.Arguments().PushInt(hooks.GetGUIMouseUsed() & 1);
    invocation.Arguments().PushInt(1);
    invocation.Run();
}

void RunFixedSteps(bool playing, PlayerLoopHooks& hooks)
{
    TimeManager* time = TimeManagerInstance();
    uint32_t steps = 0;
    // NextFixedStep decides how many steps are due, possibly none. Steps are still taken and
    // counted while the game is not playing; only their work is skipped.
    while (time != nullptr && time->NextFixedStep())
    {
        if (playing)
        {
            GameManager* physics = FindPhysicsManager();
            // Called once per frame, ahead of the first step: with three steps due, only step 0
            // makes this call. A frame without steps skips it, while PlayerLoop calls
            // AfterFixedSteps in a playing frame either way.
            if (steps == 0 && physics != nullptr)
                physics->BeforeFixedSteps();
            hooks.AudioFixedUpdate();
            {
                TimedStep timed(gTimings.fixedBehaviourTicks);
                GetFixedBehaviourManager().Update();
            }
            // The animator is split around physics: motion before the step, pose after it. Each
            // phase needs its own HasAnimatorManager test, as the hooks use the update lists
            // without checking them.
            if (hooks.HasAnimatorManager())
                hooks.AnimatorFixedUpdateFirstPhase();
            {
                TimedStep timed(gTimings.animationTicks);
                hooks.UpdateAnimationManager();
            }
            if (physics != nullptr)
            {
                TimedStep timed(gTimings.physicsStepTicks);
                physics->FixedStepUpdate();
            }
            if (hooks.HasAnimatorManager())
                hooks.AnimatorFixedUpdateSecondPhase();
            UpdateDelayedCalls(kRunAfterFixedStep);
        }
        ++steps;
    }
    gTimings.fixedStepCount = steps;
}

void RunFrameAnimation(PlayerLoopHooks& hooks)
{
    {
        TimedStep timed(gTimings.animationTicks);
        if (hooks.HasAnimatorManager())
            hooks.AnimatorUpdateFirstPhase();
        hooks.UpdateAnimationManager();
    }
    if (hooks.HasAnimatorManager())
        hooks.AnimatorUpdateSecondPhase();
    if (GameManager* network = FindGameManager(ManagerContext_NetworkManager))
        network->PostUpdateStep();
    if (GameManager* masterServer = FindGameManager(ManagerContext_MasterServerInterface))
        masterServer->PostUpdateStep();
}

void RenderAndPresent(bool batchMode, bool presentsAtFrameEnd, PlayerLoopHooks& hooks)
{
    TimedStep timed(gTimings.renderTicks);
    ThreadCpuStep cpu(gRenderThreadCpuNanoseconds);
    if (batchMode)
    {
        // Batch mode draws nothing, but the end-of-frame delayed calls still have to run.
        UpdateDelayedCalls(kEndOfFrame);
        return;
    }
    RenderFrame(false);
    // The end-of-frame calls come after drawing and before the frame is marked ended and
    // presented, so they run while the new image is still unpresented.
    UpdateDelayedCalls(kEndOfFrame);
    hooks.MarkFrameEnded();
    PresentFrameIfNeeded(presentsAtFrameEnd);
}
}

int PlayerLoop(bool batchMode, bool performRendering)
{
    if (gInPlayerLoop)
    {
        LogErrorString("PlayerLoop called recursively!");
        return 1;
    }
    // Cleared only at the bottom of the function; a return added in between would make later calls
    // be refused as recursive.
    gInPlayerLoop = true;

    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    SubsystemHooks& sceneHooks = GetSubsystemHooks();
    if (hooks.HasProceduralMaterialSystem())
        hooks.UpdateProceduralMaterials(false);

    if (!batchMode)
        UpdatePointerInsideScreen();
    bool presentsAtFrameEnd = hooks.PresentsAtFrameEnd();
    // Sampled once, so a change of the playing state during the frame takes effect in the next
    // one.
    bool playing = IsGamePlaying();
    if (!presentsAtFrameEnd)
    {
        // With late presenting, the image drawn in the previous frame is shown before this frame's
        // work begins. The statistics are then reset here instead of at the frame's end, even when
        // nothing was waiting.
        if (!batchMode && gFrameAwaitingPresent)
            PresentFrame();
        hooks.ResetFrameStatistics();
    }
    // After the last frame's late present: this frame's counters start here and stay after its end.
    gTimings = PlayerLoopTimings();
    gRenderThreadCpuNanoseconds = 0;

    // Records that managed finalizers gave up since the last frame.
    GetMainThreadReleaseQueue().Drain();
    TimeManager* time = TimeManagerInstance();
    if (time != nullptr)
        time->Update();
    hooks.UpdateStreamedDataFiles();
    GetPreloadManager().FrameStep();
    hooks.AgeRenderSceneVisibility();
    hooks.CollectUnusedTempRenderTextures();
    hooks.CollectUnusedTextLayoutCache();
    InputManager* input = InputManagerInstance();
    if (playing && input != nullptr)
        input->ProcessInput();
    UpdateDelayedCalls(kRunStartOfFrame);

    // A time scale closer to zero than one millionth counts as stopped: 0.0000005 qualifies,
    // 0.00001 does not.
    if (time != nullptr && std::fabs(time->GetTimeScale()) < 1e-6f)
    {
        if (GameManager* physics = FindPhysicsManager())
            physics->ZeroTimeScaleUpdate();
    }
    RunFixedSteps(playing, hooks);
    if (playing)
    {
        if (GameManager* physics = FindPhysicsManager())
            physics->AfterFixedSteps();
    }

    bool textFieldBefore = input != nullptr && input->GetTextFieldInput();
    hooks.DispatchQueuedGUIEvents();
    BuildSettings* buildSettings = BuildSettingsInstance();
    if (playing && buildSettings != nullptr && buildSettings->GetUsesOnMouseEvents())
        SendManagedMouseEvents(hooks);
    if (INavMeshManager* navigation = NavMeshManagerInterface())
        navigation->Update();

    {
        TimedStep timed(gTimings.behaviourTicks);
        GetBehaviourManager().Update();
    }
    UpdateDelayedCalls(kRunDynamicFrameRate);
    if (playing)
        RunFrameAnimation(hooks);
    {
        // Particle work starts here and is finished after the late behaviours, audio and emitters,
        // ahead of the culling preparation.
        TimedStep timed(gTimings.particleTicks);
        sceneHooks.ParticleSystemStartFrameUpdate();
    }
    {
        TimedStep timed(gTimings.behaviourTicks);
        GetLateBehaviourManager().Update();
    }
    // The same mode is flushed a second time, after the late behaviours, so calls that have become
    // due since the first flush need not wait for the next frame.
    UpdateDelayedCalls(kRunDynamicFrameRate);
    hooks.AudioUpdate();
    {
        TimedStep timed(gTimings.particleTicks);
        sceneHooks.UpdateAllParticleEmitters();
    }
    if (playing && performRendering && hooks.IsDeviceUsable())
    {
        if (GameManager* physics = FindPhysicsManager())
            physics->PreRenderUpdate();
    }
    {
        TimedStep timed(gTimings.particleTicks);
        sceneHooks.ParticleSystemFinishFrameUpdate();
    }
    sceneHooks.PrepareSceneForCulling();
    {
        TimedStep timed(gTimings.skinningTicks);
        if (performRendering && hooks.IsDeviceUsable())
            hooks.SkinAllMeshes();
    }
    hooks.DeliverScriptMessages();
    GetUpdateManager().Update();

    // With rendering off, the end-of-frame delayed calls are not flushed either, since
    // RenderAndPresent does that.
    if (performRendering)
        RenderAndPresent(batchMode, presentsAtFrameEnd, hooks);

    hooks.ClearRenderSceneFrameTemporaries();
    hooks.ApplyPendingScreenRequests();
    if (input != nullptr)
        input->NextFrame();
    hooks.IncrementFontFrameCounter();
    // True only in a frame during which text input was switched on: off before the GUI events, on
    // now. The input state is thus reset once at the change, not in each frame the field stays
    // active.
    if (input != nullptr && !textFieldBefore && input->GetTextFieldInput())
        input->ResetInputState();
    GetMemorySystem().QueryTempAllocatorUsage();
    hooks.DeliverGameCenterCallback();
    if (presentsAtFrameEnd)
        hooks.ResetFrameStatistics();

    gInPlayerLoop = false;
    return 1;
}

void RenderFrame(bool presentNow)
{
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    if (!hooks.IsInsideFrame())
        hooks.MarkFrameBegun();
    // Returning here leaves gFrameAwaitingPresent as it was, so a skipped frame does not register
    // an image to present.
    if (!hooks.IsDeviceUsable())
    {
        LogString("Skipped rendering frame because GfxDevice is in invalid state (device lost)");
        hooks.HandleUnusableDevice();
        return;
    }
    // Offscreen cameras go first so that the screen cameras can use their textures; the GUI and
    // then the cursor are drawn over the result.
    hooks.RenderTextureCameras();
    hooks.RenderCameras();
    hooks.RepaintGUI();
    DrawSoftwareCursor();
    gFrameAwaitingPresent = true;
    if (presentNow)
    {
        hooks.MarkFrameEnded();
        hooks.PresentToScreen();
        gFrameAwaitingPresent = false;
    }
}

void PresentFrame()
{
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.PresentToScreen();
    gFrameAwaitingPresent = false;
    hooks.ResetFrameStatistics();
}

void PresentFrameIfNeeded(bool presentsAtFrameEnd)
{
    // On a device that presents late, frame 1 is still presented at its own end, while frame 2
    // waits until frame 3 starts.
    if (presentsAtFrameEnd || !gPresentedOnce)
        PresentFrame();
    gPresentedOnce = true;
}

void UpdatePointerInsideScreen()
{
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    InputManager* input = InputManagerInstance();
    if (input == nullptr)
        return;
    const Vector2f& pointer = input->GetMousePosition();
    float width = static_cast<float>(hooks.GetScreenWidth());
    float height = static_cast<float>(hooks.GetScreenHeight());
    // The edges are inclusive: on a screen 320 wide, x = 320 is inside and 321 is not. Without a
    // screen manager both sizes are 0 and only the point (0, 0) is inside.
    bool inside = pointer.x >= 0.0f && pointer.x <= width && pointer.y >= 0.0f && pointer.y <= height;
    hooks.SetPointerInside(inside);
}

uint64_t GetRenderingThreadCpuNanoseconds()
{
    return gRenderThreadCpuNanoseconds;
}

PlayerLoopTimings* GetPlayerLoopTimings()
{
    // Hands out the live counters, not a copy: they change while a frame runs, and writing through
    // the pointer alters them.
    return &gTimings;
}
