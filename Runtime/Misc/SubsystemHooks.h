#pragma once
// The operations of later subsystems (graphics device, render textures, shaders, rendering, GUI,
// fonts, particles, lightmaps, the managed runtime, input) that engine start, scene integration,
// clean-up and the software cursor call at fixed points. The base versions are the player's: they
// reach the subsystems directly (doing nothing where one is not running); tests install their own
// to watch the sequences. Main thread only.

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Rect.h"

class Object;

class SubsystemHooks
{
public:
    virtual ~SubsystemHooks() = default;

    // Engine start.
    virtual void CreateTempRenderTexturePool();
    virtual void CreateScreenManager();
    virtual void CreateGUIState();
    // VorselInitialize.
    virtual void InitializeShaderGlobals();
    virtual void CreateFallbackErrorShader();

    // Scene integration.
    // Every camera's culler emptied before a level's objects are destroyed.
    virtual void FlushCulling();
    virtual void ClearTextLayoutCache();
    // The managed GUI layout caches and control state objects, after a level load.
    virtual void ClearGUILayoutCaches();
    virtual void ReleaseAllRenderTextureSurfaces();
    // After the GL context was replaced: every live texture uploaded again, every shader re-parsed.
    virtual void ReloadAllTextures();
    virtual void ReloadAllShaders();
    // The current device forgets its cached GL state.
    virtual void InvalidateGfxStateCache();
    // The screen's new size in pixels: the render manager's window rectangle follows it.
    virtual void ScreenSizeChanged(int width, int height);
    // A full collection of the managed heap (its oldest generation), once the runtime runs.
    virtual void CollectManagedHeap();
    // The particle systems' frame update: their jobs start after the Update pass and are finished
    // before the scene is prepared for culling.
    virtual void ParticleSystemStartFrameUpdate();
    virtual void ParticleSystemFinishFrameUpdate();
    virtual void UpdateAllParticleEmitters();
    virtual void PrepareSceneForCulling();

    // Lightmaps of a LightmapSettings object and of renderers.
    virtual int GetLightmapsMode(Object& lightmapSettings);
    virtual int GetLightmapCount(Object& lightmapSettings);
    virtual void AppendLightmaps(Object& current, Object& loaded);
    // The stored index of a Renderer (255 none).
    virtual int GetLightmapIndex(Object& renderer);
    virtual void SetLightmapIndex(Object& renderer, int index);

    // Clean-up.
    // The installed GfxDevice: whether there is one, and waiting for its GPU work.
    virtual bool HasGfxDevice();
    virtual void FinishAllGfxWork();
    virtual void DestroyAllTempRenderTextures();
    // The device forgets its cached state (InvalidateGfxStateCache).
    virtual void ResetShaderStateCache();
    virtual void WaitForScreenshotThread() {}
    // The error shader, then VorselCleanup.
    virtual void CleanupShaderGlobals();
    virtual void DestroyTempRenderTexturePool();
    virtual void DestroyGUIState();
    virtual void DestroyScreenManager();

    // Drawing the software cursor.
    virtual bool IsCursorShown() { return true; }
    virtual void GetMousePosition(float& x, float& y) { x = 0.0f; y = 0.0f; }
    // The texture's data size in pixels.
    virtual void GetTextureDataSize(Object& texture, int& width, int& height);
    virtual void SaveDeviceMatrices();
    virtual void LoadFullWindowPixelMatrix();
    // Draws the texture (a Texture) whole into the rectangle with the GUI texture material.
    virtual void DrawGUITextureWhole(const Rectf& rect, Object& texture, const ColorRGBAf& color);
    virtual void RestoreDeviceMatrices();
};

// Installs the hooks (not owned); null restores the engine's own.
void SetSubsystemHooks(SubsystemHooks* hooks);
// The engine's own hooks (not owned), which the engine's wiring installs (InstallEngineHooks).
void SetEngineSubsystemHooks(SubsystemHooks* hooks);
SubsystemHooks& GetSubsystemHooks();
