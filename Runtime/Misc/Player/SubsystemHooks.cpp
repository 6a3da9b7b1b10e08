/*
 * Carries out the steps that scene integration, start-up and shutdown need by forwarding them to
 * the graphics, particle, GUI, shader and lightmap code. Steps that use the graphics device, the
 * render manager or the texture pool first test that it exists and otherwise do nothing. The
 * software cursor's methods share one saved set of matrices and belong in a fixed order: save,
 * load the pixel matrix, draw, restore.
 */
#include "Runtime/Misc/SubsystemHooks.h"

#include <memory>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Filters/GUI/DrawGUITexture.h"
#include "Runtime/Filters/GUI/GUITexture.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/IMGUI/GUIEventDispatcher.h"
#include "Runtime/IMGUI/GUILayoutCaches.h"
#include "Runtime/IMGUI/TextLayoutCache.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/ParticleSystem/Legacy/ParticleEmitter.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
// The device matrices the software cursor saved around its drawing.
std::unique_ptr<SavedDeviceMatrices> gCursorMatrices;

// Returns null for other objects, so the lightmap index methods can accept any object and choose
// their own fallback.
Renderer* AsRenderer(Object& object)
{
    return ClassRegistry::IsDerivedFrom(object.GetClassID(), ClassID_Renderer) ? static_cast<Renderer*>(&object) : nullptr;
}
}

bool SubsystemHooks::HasGfxDevice()
{
    return HasCurrentGfxDevice();
}

void SubsystemHooks::FinishAllGfxWork()
{
    // The device is handed out as a reference, which cannot express "none", so its existence is
    // tested before it is fetched.
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().FinishAllWork();
}

void SubsystemHooks::InvalidateGfxStateCache()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().InvalidateStateCache();
}

void SubsystemHooks::ScreenSizeChanged(int width, int height)
{
    // The window rectangle starts at the origin: a change to 1024 x 768 sets (0, 0, 1024, 768).
    if (RenderManager* manager = RenderManagerInstance())
        manager->SetWindowRect(Rectf(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)));
}

void SubsystemHooks::ParticleSystemStartFrameUpdate()
{
    ParticleSystem::StartFrameUpdate();
}

void SubsystemHooks::ParticleSystemFinishFrameUpdate()
{
    ParticleSystem::FinishFrameUpdate();
}

void SubsystemHooks::UpdateAllParticleEmitters()
{
    ParticleEmitter::UpdateAllEmitters();
}

// Several methods here share their name with the free function they call. The :: in the body is
// required, because the plain name would find the member again and recurse.
void SubsystemHooks::CreateTempRenderTexturePool()
{
    ::CreateTempRenderTexturePool();
}

void SubsystemHooks::ReleaseAllRenderTextureSurfaces()
{
    RenderTexture::ReleaseAllSurfaces();
}

void SubsystemHooks::DestroyAllTempRenderTextures()
{
    // This destroys the pool's textures while the pool itself remains;
    // DestroyTempRenderTexturePool is the call that removes the pool.
    if (TempRenderTexturePool* pool = GetTempRenderTexturePool())
        pool->DestroyAll();
}

void SubsystemHooks::DestroyTempRenderTexturePool()
{
    ::DestroyTempRenderTexturePool();
}

void SubsystemHooks::GetTextureDataSize(Object& texture, int& width, int& height)
{
    // Both outputs are zeroed before the class check, so an object that is not a texture reports 0
    // x 0 and the caller never reads unset values.
    width = height = 0;
    if (!ClassRegistry::IsDerivedFrom(texture.GetClassID(), ClassID_Texture))
        return;
    width = static_cast<Texture&>(texture).GetImageWidth();
    height = static_cast<Texture&>(texture).GetImageHeight();
}

void SubsystemHooks::InitializeShaderGlobals()
{
    VorselInitialize();
}

void SubsystemHooks::ResetShaderStateCache()
{
    // The shader state is reset by way of the device's state cache, so without a device this does
    // nothing.
    InvalidateGfxStateCache();
}

void SubsystemHooks::CreateFallbackErrorShader()
{
    FallbackErrorShader();
}

void SubsystemHooks::CreateGUIState()
{
    InitializeGUI();
}

void SubsystemHooks::DestroyGUIState()
{
    CleanupGUI();
}

void SubsystemHooks::ClearTextLayoutCache()
{
    GetTextLayoutCache().Clear();
}

void SubsystemHooks::ClearGUILayoutCaches()
{
    ::ClearGUILayoutCaches();
}

void SubsystemHooks::ReloadAllTextures()
{
    ::ReloadAllTextures();
}

void SubsystemHooks::ReloadAllShaders()
{
    ::ReloadAllShaders();
}

void SubsystemHooks::CollectManagedHeap()
{
    CollectScriptingHeap();
}

void SubsystemHooks::CleanupShaderGlobals()
{
    CleanupShaders();
}

int SubsystemHooks::GetLightmapsMode(Object& lightmapSettings)
{
    // Unlike the texture and renderer methods, the lightmap settings methods cast without checking
    // the class, so the caller must pass a LightmapSettings object.
    return static_cast<LightmapSettings&>(lightmapSettings).GetLightmapsMode();
}

int SubsystemHooks::GetLightmapCount(Object& lightmapSettings)
{
    return static_cast<int>(static_cast<LightmapSettings&>(lightmapSettings).GetLightmaps().size());
}

void SubsystemHooks::AppendLightmaps(Object& current, Object& loaded)
{
    // The entries are read through a const reference and passed on as pointer and count, so the
    // loaded settings keep their own list.
    const std::vector<LightmapData>& entries = static_cast<LightmapSettings&>(loaded).GetLightmaps();
    static_cast<LightmapSettings&>(current).AppendLightmaps(entries.data(), static_cast<int>(entries.size()));
}

void SubsystemHooks::FlushCulling()
{
    FlushAllCullers();
}

void SubsystemHooks::CreateScreenManager()
{
    ::CreateScreenManager();
}

void SubsystemHooks::DestroyScreenManager()
{
    ::DestroyScreenManager();
}

void SubsystemHooks::PrepareSceneForCulling()
{
    ::PrepareSceneForCulling();
}

int SubsystemHooks::GetLightmapIndex(Object& renderer)
{
    Renderer* component = AsRenderer(renderer);
    // The answer is 255 both for an object that is not a renderer and for a renderer without an
    // index, so the caller cannot tell these cases apart.
    return component != nullptr && component->HasLightmapIndex() ? component->GetLightmapIndex() : 255;
}

void SubsystemHooks::SetLightmapIndex(Object& renderer, int index)
{
    // Objects that are not renderers are ignored. HasLightmapIndex is not consulted here, so a
    // renderer that had no index can be given one.
    if (Renderer* component = AsRenderer(renderer))
        component->SetLightmapIndexInt(index);
}

void SubsystemHooks::SaveDeviceMatrices()
{
    // There is room for one saved set, so each save needs its restore before the next. A second
    // save would build the new object first and only then destroy the old one.
    if (HasCurrentGfxDevice())
        gCursorMatrices = std::make_unique<SavedDeviceMatrices>();
}

void SubsystemHooks::LoadFullWindowPixelMatrix()
{
    if (HasCurrentGfxDevice())
        ::LoadFullWindowPixelMatrix();
}

void SubsystemHooks::DrawGUITextureWhole(const Rectf& rect, Object& texture, const ColorRGBAf& color)
{
    // An object of another class draws nothing; the check is what permits the cast below.
    if (!ClassRegistry::IsDerivedFrom(texture.GetClassID(), ClassID_Texture))
        return;
    ::DrawGUITextureWhole(rect, static_cast<Texture*>(&texture), GUIColorToBytes(color), nullptr);
}

void SubsystemHooks::RestoreDeviceMatrices()
{
    // Destroying the object is what puts the matrices back. If no device existed at the save, the
    // pointer is empty and the reset does nothing.
    gCursorMatrices.reset();
}
