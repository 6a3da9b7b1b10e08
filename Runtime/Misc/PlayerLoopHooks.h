#pragma once
// What the frame loop, engine start-up and shutdown, background loading and screenshots ask of
// the subsystems above them: the graphics device, the screen manager, rendering, GUI and fonts,
// audio, animation, procedural materials, web streams and the platform layer. The base versions
// are the engine's own, built with the engine's wiring and installed by InstallEngineHooks: each
// reaches its subsystem directly and does nothing where that subsystem is not running. The shell's
// own (keyboard, input, preferences, displays, frame interval) do nothing or answer for the one
// screen here; the shell installs a subclass that overrides them, and tests install their own to
// watch the sequences. The particle and culling steps are the scene-integration hooks
// (SubsystemHooks). Main thread only, except where marked.

#include <cstdint>

struct LoadProgress;
class Event;

class PlayerLoopHooks
{
public:
    virtual ~PlayerLoopHooks() = default;

    // ---- Procedural materials (these go to the ProceduralMaterialSystem; without one there is
    // nothing to step) ----
    virtual bool HasProceduralMaterialSystem();
    virtual void UpdateProceduralMaterials(bool stopping);
    // Materials of the current load still waiting to be generated.
    virtual bool HasPendingProceduralMaterials();
    // Loading thread: the materials loaded from now on belong to the next load.
    virtual void BeginProceduralMaterialLoad();
    // Loading thread: adds the materials still to generate to the progress and waits for them
    // (ProceduralMaterialSystem::WaitForLoadingMaterials).
    virtual void WaitForLoadingProceduralMaterials(LoadProgress& progress);

    // ---- Screen manager ----
    // These go to the ScreenManager; with none, the screen has no size and nothing applies.
    virtual int GetScreenWidth();
    virtual int GetScreenHeight();
    virtual void SetPointerInside(bool inside);
    virtual void PermitCursorLock(bool permit);
    virtual void ApplyCursorVisibility(bool visible);
    virtual void ApplyCursorLock(bool locked);
    // A queued resolution change and a queued cursor-lock change (ScreenManager::ApplyPendingRequests).
    virtual void ApplyPendingScreenRequests();
    // The scripts' displays, named by the shell's native pointers (null: the main one). Without a
    // shell the one display is the screen, and its rendering resolution stays the screen's.
    virtual void GetDisplaySystemExtent(const void* display, int& width, int& height);
    virtual void SetDisplayRenderingResolution(const void* display, int width, int height);
    // The device's wrappers of a display's colour and depth buffers; null (the back buffer) without a shell.
    virtual void GetDisplayRenderingBuffers(const void* display, void*& color, void*& depth);

    // ---- Graphics device ----
    // These go to the installed GfxDevice; with none, the device is never usable and nothing is
    // drawn (and the frame end still counts as presenting).
    virtual bool PresentsAtFrameEnd();
    virtual void PresentToScreen();
    virtual bool IsDeviceUsable();
    virtual bool IsInsideFrame();
    virtual void MarkFrameBegun();
    virtual void MarkFrameEnded();
    virtual void ResetFrameStatistics();
    virtual void HandleUnusableDevice();
    virtual void BeginStatisticsTiming();
    virtual void IntegratePendingTextureUploads();
    // The framebuffer rectangle into width x height pixels of 8-bit red, green, blue, alpha,
    // bottom row first; false when the read fails or there is no device.
    virtual bool ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* pixels);

    // ---- Streams ----
    // Every downloading web stream makes the files whose bytes have arrived available and becomes
    // ready (TarnuWebStream::UpdateAll).
    virtual void UpdateStreamedDataFiles();

    // ---- Rendering ----
    // RenderScene::EndFrameVisibility (the visibility ageing, RenderScene::AgeVisibility).
    virtual void AgeRenderSceneVisibility();
    virtual void CollectUnusedTempRenderTextures();
    // The RenderManager's off-screen and on-screen passes, when it is loaded.
    virtual void RenderTextureCameras();
    virtual void RenderCameras();
    // The skinned renderers' frame pass.
    virtual void SkinAllMeshes();
    // Physics' pre-render step: the skinned renderers' cloth pass, then the upload of the skinned
    // vertex copies into their vertex buffers.
    virtual void SkinClothMeshes();
    virtual void UploadSkinnedCopies();
    // RenderScene::ClearIntermediateRenderers (the frame's temporaries, ClearFrameTemporaries).
    virtual void ClearRenderSceneFrameTemporaries();

    // ---- GUI and fonts ----
    virtual void CollectUnusedTextLayoutCache();
    // These go to the GUI event dispatcher; without one there is no GUI.
    virtual void DispatchQueuedGUIEvents();
    // Bit 0: the GUI used the mouse.
    virtual int GetGUIMouseUsed();
    virtual void RepaintGUI();
    // Advances the font frame counter that dynamic fonts' repacking keys on.
    virtual void IncrementFontFrameCounter();

    // ---- Audio (the AudioManager, when loaded) ----
    virtual void SetAudioPause(bool paused);
    virtual void AudioFixedUpdate();
    virtual void AudioUpdate();

    // ---- Animation ----
    // The Animator update lists exist (they are the animator manager, AnimatorManager).
    virtual bool HasAnimatorManager();
    // The motion and pose stages of the physics list and of the normal list (the manager's
    // FixedUpdateFirstPhase, FixedUpdateSecondPhase, UpdateFirstPhase and UpdateSecondPhase).
    virtual void AnimatorFixedUpdateFirstPhase();
    virtual void AnimatorFixedUpdateSecondPhase();
    virtual void AnimatorUpdateFirstPhase();
    virtual void AnimatorUpdateSecondPhase();
    // The legacy AnimationManager (ManagerTable slot 8), fixed step or frame.
    virtual void UpdateAnimationManager();

    // ---- Platform layer ----
    // The native-to-script message queue's delivery, and one queued Game Center callback.
    virtual void DeliverScriptMessages();
    virtual void DeliverGameCenterCallback();
    // The mouse events emulated from touches, onto the GUI dispatcher's queue.
    virtual void QueueGUIEvent(const Event& event);
    // The shell's own: nothing to do without one.
    virtual void HideOnScreenKeyboard() {}
    virtual void ResetPlatformInput() {}
    virtual void SavePlayerPrefs() {}
    virtual int GetPlayerPrefInt(const char* key, int defaultValue) { (void)key; return defaultValue; }
    virtual void SetPlayerPrefInt(const char* key, int value) { (void)key; (void)value; }
    // Sends the hardware statistics report to the host.
    virtual void PostHardwareStatsReport(const char* host) { (void)host; }
    // The display link's frame interval in ticks of 60 Hz.
    virtual void SetDisplayFrameInterval(int interval) { (void)interval; }
};

// Installs the hooks (not owned); null restores the engine's own.
void SetPlayerLoopHooks(PlayerLoopHooks* hooks);
// The engine's own hooks (not owned), which the engine's wiring installs (InstallEngineHooks).
void SetEnginePlayerLoopHooks(PlayerLoopHooks* hooks);
PlayerLoopHooks& GetPlayerLoopHooks();
