/*
 * Manages a texture's device id and the list of texture environments that point at it. Setters
 * that change a sampler-related value go through ApplySamplerSettings, which updates the device
 * and then passes the mip bias to the list. Texture and environment point at each other, and
 * adding, removing and detaching keep both sides in step.
 */
#include "Runtime/Graphics/Texture.h"

#include "Runtime/GfxDevice/GfxDevice.h"
#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Misc/SettingsHooks.h"

Texture::Texture(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode), m_TexEnvUsers(kMemDynamicArray)
{
    // Textures are made on the loading thread too; the id counter is atomic. Without a device
    // (batch mode) a texture has no device name.
    if (HasCurrentGfxDevice())
        m_TextureID = CurrentGfxDeviceForTextureIds().AllocateTextureId();
}

Texture::~Texture()
{
    // The qualified name states which version runs: in a base destructor the subclass part is
    // already gone, so subclasses must release their own resources in their own destructors.
    Texture::ReleaseDeviceResources();
}

void Texture::InitializeClass()
{
    SettingsHooks& hooks = GetSettingsHooks();
    hooks.applyAnisotropicFilteringSetting = ApplyAnisotropicFilteringSetting;
    hooks.setTextureMipSkip = SetTextureMipSkip;
}

void Texture::CleanupClass()
{
    SettingsHooks& hooks = GetSettingsHooks();
    hooks.applyAnisotropicFilteringSetting = nullptr;
    hooks.setTextureMipSkip = nullptr;
}

bool Texture::ReleaseDeviceResources()
{
    if (m_TextureID.IsValid() && HasCurrentGfxDevice())
        CurrentGfxDeviceForTextureIds().ReleaseTextureId(m_TextureID);
    // Clearing the id makes a repeated call harmless, which matters because a subclass destructor
    // may run this before ~Texture does.
    m_TextureID = TextureID();
    // Detaching walks the list, so it must come before the list is replaced.
    DetachTexEnvUsers();
    m_TexEnvUsers = dynamic_array<TexEnv*>(kMemDynamicArray);
    return true;
}

void Texture::CheckConsistency()
{
    NamedObject::CheckConsistency();
    m_TextureSettings.Clamp();
}

void Texture::ResetToDefaults()
{
    NamedObject::ResetToDefaults();
    m_LightmapFormat = 0;
    m_ColorSpace = 0;
}

void Texture::ApplySamplerSettings()
{
    // The device's sampler operation takes no colour-space flag.
    m_TextureSettings.ApplyToTexture(m_TextureID, TextureDimension(GetDimension()), HasMipLevels());
    NotifyMipBiasChanged();
}

void Texture::ChangeFilterMode(int mode)
{
    if (m_TextureSettings.m_FilterMode == mode)
        return;
    m_TextureSettings.m_FilterMode = mode;
    ApplySamplerSettings();
}

void Texture::ChangeWrapMode(int mode)
{
    if (m_TextureSettings.m_WrapMode == mode)
        return;
    m_TextureSettings.m_WrapMode = mode;
    ApplySamplerSettings();
}

void Texture::SetLightmapFormat(int format)
{
    if (m_LightmapFormat == format)
        return;
    m_LightmapFormat = format;
    ApplySamplerSettings();
}

void Texture::SetStoredColorSpace(int colorSpace)
{
    if (m_ColorSpace == colorSpace)
        return;
    m_ColorSpace = colorSpace;
    ApplySamplerSettings();
}

void Texture::AddTexEnvUser(TexEnv* texEnv)
{
    // Any earlier link is overwritten without leaving the other texture's list, so the environment
    // must be detached beforehand. It receives no mip bias or UV scale until the next
    // notification.
    texEnv->m_Texture = this;
    texEnv->m_TextureUserIndex = int(m_TexEnvUsers.size());
    m_TexEnvUsers.push_back(texEnv);
}

void Texture::RemoveTexEnvUser(TexEnv* texEnv, int index)
{
    // An index that does not lead back to this environment is ignored, so a stale one cannot
    // remove somebody else.
    if (index < 0 || size_t(index) >= m_TexEnvUsers.size() || m_TexEnvUsers[index] != texEnv)
        return;
    // The last entry fills the gap, so removal takes constant time but does not keep the order:
    // removing A from A, B, C leaves C, B, with C's index now 0.
    TexEnv* moved = m_TexEnvUsers.back();
    m_TexEnvUsers[index] = moved;
    moved->m_Texture = this;
    moved->m_TextureUserIndex = index;
    m_TexEnvUsers.pop_back();
    // This must follow the writes to moved, because when the last entry is removed both pointers
    // name the same environment.
    texEnv->m_Texture = nullptr;
    texEnv->m_TextureUserIndex = 0;
}

void Texture::NotifyMipBiasChanged()
{
    for (TexEnv* texEnv : m_TexEnvUsers)
        texEnv->SetMipBias(m_TextureSettings.m_MipBias);
}

void Texture::NotifyUVScaleChanged()
{
    for (TexEnv* texEnv : m_TexEnvUsers)
        texEnv->SetUVScale(m_UVScale.x, m_UVScale.y);
}

void Texture::DetachTexEnvUsers()
{
    for (TexEnv* texEnv : m_TexEnvUsers)
    {
        texEnv->m_Texture = nullptr;
        texEnv->m_TextureUserIndex = 0;
    }
}
