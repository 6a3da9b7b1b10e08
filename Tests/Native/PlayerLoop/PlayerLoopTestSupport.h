#pragma once
// Shared pieces of the player-loop tests: the engine started once per process through the
// player's own runtime start, one trace that every frame-loop step appends to (subsystem hooks, a
// physics manager, a behaviour, delayed calls), a stepped real-time clock, messages received by
// game objects, and a temporary data folder written through the data writer.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Tests/Native/Support/DataFolderTest.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/SteppedClock.h"

std::vector<std::string>& Trace();
// "<message>:<argument>" for every OnApplicationPause, OnApplicationQuit and OnLevelWasLoaded a
// probe behaviour received, with "@<game object name>".
std::vector<std::string>& ReceivedMessages();

SteppedClock& TestClock();

// Every step appends its name; the device answers as configured.
class TracingLoopHooks : public PlayerLoopHooks
{
public:
    bool deviceUsable = true;
    bool presentsAtFrameEnd = true;
    std::vector<std::string> audioPause;

    bool HasProceduralMaterialSystem() override { return true; }
    void UpdateProceduralMaterials(bool stopping) override { Add(stopping ? "procedural(stopping)" : "procedural"); }
    void SetPointerInside(bool inside) override { Add(inside ? "pointerInside" : "pointerOutside"); }
    bool PresentsAtFrameEnd() override { return presentsAtFrameEnd; }
    bool IsDeviceUsable() override { return deviceUsable; }
    void MarkFrameBegun() override { Add("frameBegun"); }
    void MarkFrameEnded() override { Add("frameEnded"); }
    void PresentToScreen() override { Add("present"); }
    void ResetFrameStatistics() override { Add("resetStatistics"); }
    void HandleUnusableDevice() override { Add("unusableDevice"); }
    void UpdateStreamedDataFiles() override { Add("streams"); }
    void AgeRenderSceneVisibility() override { Add("ageVisibility"); }
    void CollectUnusedTempRenderTextures() override { Add("tempRenderTextures"); }
    void RenderTextureCameras() override { Add("renderTextureCameras"); }
    void RenderCameras() override { Add("renderCameras"); }
    void SkinAllMeshes() override { Add("skin"); }
    void ClearRenderSceneFrameTemporaries() override { Add("clearFrameTemporaries"); }
    void CollectUnusedTextLayoutCache() override { Add("textLayoutCache"); }
    void DispatchQueuedGUIEvents() override { Add("guiEvents"); }
    void RepaintGUI() override { Add("guiRepaint"); }
    void IncrementFontFrameCounter() override { Add("fontFrame"); }
    void SetAudioPause(bool paused) override { audioPause.push_back(paused ? "pause" : "resume"); }
    void AudioFixedUpdate() override { Add("audioFixed"); }
    void AudioUpdate() override { Add("audio"); }
    bool HasAnimatorManager() override { return true; }
    void AnimatorFixedUpdateFirstPhase() override { Add("animatorFixed1"); }
    void AnimatorFixedUpdateSecondPhase() override { Add("animatorFixed2"); }
    void AnimatorUpdateFirstPhase() override { Add("animator1"); }
    void AnimatorUpdateSecondPhase() override { Add("animator2"); }
    void UpdateAnimationManager() override { Add("animation"); }
    void DeliverScriptMessages() override { Add("scriptMessages"); }
    void DeliverGameCenterCallback() override { Add("gameCenter"); }
    void ApplyPendingScreenRequests() override { Add("screenRequests"); }

private:
    void Add(const char* step) { Trace().push_back(step); }
};
TracingLoopHooks& LoopHooks();

// The particle and culling steps of the scene hooks.
class TracingSceneHooks : public SubsystemHooks
{
public:
    void ParticleSystemStartFrameUpdate() override { Trace().push_back("particleStart"); }
    void ParticleSystemFinishFrameUpdate() override { Trace().push_back("particleFinish"); }
    void UpdateAllParticleEmitters() override { Trace().push_back("emitters"); }
    void PrepareSceneForCulling() override { Trace().push_back("cullingPrepare"); }
};

// Stands in the physics manager's slot.
class TracingPhysicsManager : public GlobalGameManager
{
public:
    TracingPhysicsManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}
    void BeforeFixedSteps() override { Trace().push_back("physicsBefore"); }
    void FixedStepUpdate() override { Trace().push_back("physicsStep"); }
    void AfterFixedSteps() override { Trace().push_back("physicsAfter"); }
    void PreRenderUpdate() override { Trace().push_back("physicsPreRender"); }
    void ZeroTimeScaleUpdate() override { Trace().push_back("physicsZeroTimeScale"); }
};

// A behaviour (registered as the class Animation, whose code is elsewhere) that traces its passes and
// records the messages sent to its game object.
class ProbeBehaviour : public Tarnu::Behaviour
{
public:
    ProbeBehaviour(MemoryLabel label, ObjectCreationMode mode);
    int QueryClassID() const override { return ClassID_Animation; }
    void Update() override { Trace().push_back("update"); }
    void FixedUpdate() override { Trace().push_back("fixedUpdate"); }
    void LateUpdate() override { Trace().push_back("lateUpdate"); }
    void AttachToManager() override;
    void DetachFromManager() override;

    // Set by a test: OnApplicationQuit clears the quit request.
    static bool cancelQuit;

private:
    BehaviourListNode m_UpdateNode;
    BehaviourListNode m_FixedNode;
    BehaviourListNode m_LateNode;
};

// An active game object with a Transform and a probe behaviour.
Tarnu::GameObject* NewProbeObject(const char* name);

// A fresh data folder (the working folder) with its own persistent manager; the managers the
// test needs are installed; every object is deleted and the preload manager destroyed afterwards.
class PlayerLoopTest : public DataFolderTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};
