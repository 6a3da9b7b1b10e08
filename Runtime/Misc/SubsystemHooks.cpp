#include "Runtime/Misc/SubsystemHooks.h"

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
SubsystemHooks gEmptyHooks;
SubsystemHooks* gHooks = &gEmptyHooks;
}

void SetSubsystemHooks(SubsystemHooks* hooks)
{
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

SubsystemHooks& GetSubsystemHooks()
{
    return *gHooks;
}

bool SubsystemHooks::HasGfxDevice()
{
    return HasCurrentGfxDevice();
}

void SubsystemHooks::FinishAllGfxWork()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().FinishAllWork();
}

void SubsystemHooks::InvalidateGfxStateCache()
{
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().InvalidateStateCache();
}

void SubsystemHooks::ParticleSystemStartFrameUpdate()
{
    ParticleSystem::StartFrameUpdate();
}

void SubsystemHooks::ParticleSystemFinishFrameUpdate()
{
    ParticleSystem::FinishFrameUpdate();
}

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
    if (TempRenderTexturePool* pool = GetTempRenderTexturePool())
        pool->DestroyAll();
}

void SubsystemHooks::DestroyTempRenderTexturePool()
{
    ::DestroyTempRenderTexturePool();
}

void SubsystemHooks::GetTextureDataSize(Object& texture, int& width, int& height)
{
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
    InvalidateGfxStateCache();
}

void SubsystemHooks::CreateFallbackErrorShader()
{
    FallbackErrorShader();
}

void SubsystemHooks::ReloadAllShaders()
{
    ::ReloadAllShaders();
}

void SubsystemHooks::CleanupShaderGlobals()
{
    CleanupShaders();
}
