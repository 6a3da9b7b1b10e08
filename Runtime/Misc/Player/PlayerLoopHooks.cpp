/*
 * Forwards the frame loop's hook calls to the subsystems that do the work. Managers are looked up
 * at call time and nothing is cached, so one that appears or goes away between calls is noticed.
 * Where a manager may be absent, the hook usually does nothing or returns a neutral value, which
 * lets the loop run without it. The animator phases differ: the caller must ask HasAnimatorManager
 * first. Device hooks test HasCurrentGfxDevice before they touch CurrentGfxDevice.
 */
#include "Runtime/Misc/PlayerLoopHooks.h"

#include "Classes/GameCenter/GameCenterCallbackQueue.h"
#include "Classes/ScriptMessages/ScriptMessageQueue.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Animation/AnimatorUpdateLists.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Filters/Misc/DynamicFontFreeType.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Streaming/TarnuWebStream.h"

void PlayerLoopHooks::UpdateStreamedDataFiles()
{
    TarnuWebStream::UpdateAll();
}

bool PlayerLoopHooks::HasProceduralMaterialSystem()
{
    return ProceduralMaterialSystemInstance() != nullptr;
}

void PlayerLoopHooks::UpdateProceduralMaterials(bool stopping)
{
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->Update(stopping ? 1 : 0);
}

bool PlayerLoopHooks::HasPendingProceduralMaterials()
{
    ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance();
    // Without a system nothing is pending, so a caller waiting for generation to finish does not
    // wait forever.
    return system != nullptr && !system->IsGenerationDone();
}

void PlayerLoopHooks::BeginProceduralMaterialLoad()
{
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->BeginLoadGeneration();
}

void PlayerLoopHooks::WaitForLoadingProceduralMaterials(LoadProgress& progress)
{
    // Without a system this returns at once and leaves the progress object untouched.
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->WaitForGeneration(&progress);
}

void PlayerLoopHooks::SetAudioPause(bool paused)
{
    if (AudioManager* manager = AudioManagerInstance())
        manager->SetPause(paused);
}

void PlayerLoopHooks::AudioFixedUpdate()
{
    if (AudioManager* manager = AudioManagerInstance())
        manager->FixedUpdate();
}

void PlayerLoopHooks::AudioUpdate()
{
    if (AudioManager* manager = AudioManagerInstance())
        manager->Update();
}

void PlayerLoopHooks::DeliverScriptMessages()
{
    ::DeliverScriptMessages(ScriptMessageQueueInstance());
}

void PlayerLoopHooks::DeliverGameCenterCallback()
{
    PumpGameCenterCallback();
}

void PlayerLoopHooks::RenderTextureCameras()
{
    if (RenderManager* manager = RenderManagerInstance())
        manager->RenderOffscreenCameras();
}

void PlayerLoopHooks::SkinAllMeshes() { SkinnedMeshRenderer::SkinAllMeshes(true); }
// The same skinning call as SkinAllMeshes, with its flag off.
void PlayerLoopHooks::SkinClothMeshes() { SkinnedMeshRenderer::SkinAllMeshes(false); }
void PlayerLoopHooks::UploadSkinnedCopies() { SkinnedMeshRenderer::UploadSkinnedCopies(); }

void PlayerLoopHooks::RenderCameras()
{
    if (RenderManager* manager = RenderManagerInstance())
        manager->RenderCameras();
}

bool PlayerLoopHooks::HasAnimatorManager()
{
    return AnimatorUpdateLists::Get() != nullptr;
}

// These four phases dereference Get() directly, so HasAnimatorManager must have returned true just
// before; otherwise the call goes through a null pointer.
void PlayerLoopHooks::AnimatorFixedUpdateFirstPhase() { AnimatorUpdateLists::Get()->FixedUpdateMotion(); }
void PlayerLoopHooks::AnimatorFixedUpdateSecondPhase() { AnimatorUpdateLists::Get()->FixedUpdatePose(); }
void PlayerLoopHooks::AnimatorUpdateFirstPhase() { AnimatorUpdateLists::Get()->UpdateMotion(); }
void PlayerLoopHooks::AnimatorUpdateSecondPhase() { AnimatorUpdateLists::Get()->UpdatePose(); }

void PlayerLoopHooks::UpdateAnimationManager()
{
    if (AnimationManager* manager = AnimationManagerInstance())
        manager->Update();
}

// The call needs its leading ::, because the bare name would find this method first and recurse
// without end. The same holds for IntegratePendingTextureUploads.
void PlayerLoopHooks::IncrementFontFrameCounter()
{
    ::IncrementFontFrameCounter();
}

void PlayerLoopHooks::DispatchQueuedGUIEvents()
{
    if (GUIEventDispatcher* dispatcher = GetGUIEventDispatcherPtr())
        dispatcher->DispatchQueuedEvents();
}

void PlayerLoopHooks::QueueGUIEvent(const Event& event)
{
    // Without a dispatcher the event is dropped, not kept for later.
    if (GUIEventDispatcher* dispatcher = GetGUIEventDispatcherPtr())
        dispatcher->QueueEvent(event);
}

int PlayerLoopHooks::GetGUIMouseUsed()
{
    GUIEventDispatcher* dispatcher = GetGUIEventDispatcherPtr();
    // The && binds before the ?:, so the result is 1 only when a dispatcher exists and reports the
    // mouse as used.
    return dispatcher != nullptr && dispatcher->GetMouseUsed() ? 1 : 0;
}

void PlayerLoopHooks::RepaintGUI()
{
    if (GUIEventDispatcher* dispatcher = GetGUIEventDispatcherPtr())
        dispatcher->Repaint();
}

void PlayerLoopHooks::CollectUnusedTextLayoutCache()
{
    GetTextLayoutCache().CollectGarbage();
}

bool PlayerLoopHooks::PresentsAtFrameEnd()
{
    // No device counts as presenting at frame end, so PlayerLoop skips the late present at its
    // start, and the present at the end does nothing in PresentToScreen.
    return !HasCurrentGfxDevice() || CurrentGfxDevice().PresentsAtFrameEnd();
}

void PlayerLoopHooks::PresentToScreen()
{
    if (!HasCurrentGfxDevice())
        return;
    GfxDevice& device = CurrentGfxDevice();
    // The statistics are kept before the present because PresentFrame resets them right after it.
    device.GetFrameStats().KeepPresentedFrame();
    device.PresentToScreen();
}

bool PlayerLoopHooks::ReadPixelsRGBA8(int x, int y, int width, int height, uint8_t* pixels)
{
    // Without a device the result is false and the buffer is not written. RGBA8 takes four bytes
    // per pixel, so a 64 by 32 read needs room for at least 8192 bytes.
    return HasCurrentGfxDevice() && CurrentGfxDevice().ReadPixelsRGBA8(x, y, width, height, pixels);
}

bool PlayerLoopHooks::IsDeviceUsable()
{
    // A missing device reads as unusable, which makes RenderFrame skip its drawing and PlayerLoop
    // skip skinning and the physics pre-render update.
    return HasCurrentGfxDevice() && CurrentGfxDevice().IsDeviceUsable();
}

bool PlayerLoopHooks::IsInsideFrame()
{
    return HasCurrentGfxDevice() && CurrentGfxDevice().IsInsideFrame();
}

void PlayerLoopHooks::MarkFrameBegun()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().MarkFrameBegun();
}

void PlayerLoopHooks::MarkFrameEnded()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().MarkFrameEnded();
}

void PlayerLoopHooks::ResetFrameStatistics()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().ResetFrameStatistics();
}

void PlayerLoopHooks::HandleUnusableDevice()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().HandleUnusableDevice();
}

void PlayerLoopHooks::BeginStatisticsTiming()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().BeginStatisticsTiming();
}

void PlayerLoopHooks::IntegratePendingTextureUploads()
{
    ::IntegratePendingTextureUploads();
}

void PlayerLoopHooks::CollectUnusedTempRenderTextures()
{
    if (TempRenderTexturePool* pool = GetTempRenderTexturePool())
        pool->CollectUnused();
}

// The display argument is ignored: whichever display is passed, the answer is the main screen's
// size, or 0 by 0 without a screen manager.
void PlayerLoopHooks::GetDisplaySystemExtent(const void*, int& width, int& height)
{
    width = GetScreenWidth();
    height = GetScreenHeight();
}

// Deliberately empty body: a requested rendering resolution has no effect here.
void PlayerLoopHooks::SetDisplayRenderingResolution(const void*, int, int) {}

void PlayerLoopHooks::GetDisplayRenderingBuffers(const void*, void*& color, void*& depth)
{
    // Both outputs are set to null, so callers must be ready to get no buffers.
    color = depth = nullptr;
}

int PlayerLoopHooks::GetScreenWidth()
{
    ScreenManager* screen = ScreenManagerPointer();
    return screen != nullptr ? screen->GetWidth() : 0;
}

int PlayerLoopHooks::GetScreenHeight()
{
    ScreenManager* screen = ScreenManagerPointer();
    return screen != nullptr ? screen->GetHeight() : 0;
}

void PlayerLoopHooks::SetPointerInside(bool inside)
{
    if (ScreenManager* screen = ScreenManagerPointer())
        screen->SetCursorInsideWindow(inside);
}

void PlayerLoopHooks::PermitCursorLock(bool permit)
{
    // The permission is separate from the lock itself: a background pause only withdraws the
    // permission, while quitting also calls ApplyCursorLock(false).
    if (ScreenManager* screen = ScreenManagerPointer())
        screen->PermitCursorLock(permit);
}

void PlayerLoopHooks::ApplyCursorVisibility(bool visible)
{
    if (ScreenManager* screen = ScreenManagerPointer())
        screen->SetShowCursor(visible);
}

void PlayerLoopHooks::ApplyCursorLock(bool locked)
{
    if (ScreenManager* screen = ScreenManagerPointer())
        screen->SetLockCursor(locked);
}

void PlayerLoopHooks::ApplyPendingScreenRequests()
{
    // PlayerLoop calls this after rendering, so the screen manager's update falls between the
    // drawing of one frame and the next.
    if (ScreenManager* screen = ScreenManagerPointer())
        screen->Update();
}

void PlayerLoopHooks::AgeRenderSceneVisibility()
{
    // Called early in PlayerLoop, before this frame's cameras draw, so it closes the visibility of
    // the frame before.
    if (RenderScene* scene = RenderScenePointer())
        scene->EndFrameVisibility();
}

void PlayerLoopHooks::ClearRenderSceneFrameTemporaries()
{
    // PlayerLoop calls this even when it did not render, so one-frame renderers do not pile up
    // while rendering is off.
    if (RenderScene* scene = RenderScenePointer())
        scene->ClearIntermediateRenderers();
}
