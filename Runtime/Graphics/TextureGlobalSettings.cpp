/*
 * Keeps the process-wide anisotropy limits, filtering mode and mip skip, and passes changes on to
 * the live textures. The mode and mip-skip setters store the new value before they walk the
 * textures, so a texture that reads the settings while being updated sees the new ones. After a
 * full reload the registered callback runs last, once the textures have been told to reload.
 */
#include "Runtime/Graphics/TextureGlobalSettings.h"

#include <algorithm>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Utilities/Log.h"

namespace
{
constexpr int kForcedMinAniso = 9;
constexpr int kForcedMaxAniso = 16;
constexpr int kMaxUserAniso = 16;

int gUserMinAniso = 1;
int gUserMaxAniso = 16;
int gAnisoMode = kAnisoPerTexture;
int gTextureMipSkip = 0;
TexturesReloadedCallback gTexturesReloaded = nullptr;

dynamic_array<Object*> LiveTextures()
{
    dynamic_array<Object*> textures(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_Texture, &textures, 1);
    return textures;
}
}

void SetUserAnisoLimits(int minimum, int maximum)
{
    gUserMinAniso = minimum;
    gUserMaxAniso = maximum;
    // A bad limit is reported and then clamped, so that no level of 0 reaches the device.
    if (gUserMinAniso < 1)
    {
        LogErrorString("gUserMinAniso < 1");
        gUserMinAniso = 1;
    }
    if (gUserMaxAniso > kMaxUserAniso)
    {
        LogErrorString("gUserMaxAniso > 16");
        gUserMaxAniso = kMaxUserAniso;
    }
}

void GetUserAnisoLimits(int& minimum, int& maximum)
{
    minimum = gUserMinAniso;
    maximum = gUserMaxAniso;
}

void SetAnisotropicFilteringMode(int mode, bool force)
{
    if (mode == gAnisoMode && !force)
        return;
    // The mode is stored as given, and a value other than disabled or forced takes the last
    // branch, with limits 1 to 16.
    gAnisoMode = mode;
    if (mode == kAnisoDisabled)
        SetUserAnisoLimits(1, 1);
    else if (mode == kAnisoForced)
        SetUserAnisoLimits(kForcedMinAniso, kForcedMaxAniso);
    else
        SetUserAnisoLimits(1, kMaxUserAniso);
    for (Object* texture : LiveTextures())
        static_cast<Texture*>(texture)->ApplySamplerSettings();
}

void ApplyAnisotropicFilteringSetting(int mode)
{
    SetAnisotropicFilteringMode(mode, false);
}

int CurrentAnisotropicFilteringMode()
{
    return gAnisoMode;
}

void SetTextureMipSkip(int count, bool reload)
{
    if (count == gTextureMipSkip)
        return;
    gTextureMipSkip = count;
    // Without reload the count is only stored, and the callback is not called either.
    if (!reload)
        return;
    // Ids are resolved one at a time, so a texture that no longer resolves by its turn is skipped
    // instead of being reached through a stale pointer.
    dynamic_array<int> ids(kMemDynamicArray);
    Object::FindAllDerivedObjects(ClassID_Texture, &ids, 0);
    for (int id : ids)
    {
        if (Texture* texture = CastResolvedObject<Texture>(ResolveInstanceID(id)))
            texture->ReloadToDevice();
    }
    if (gTexturesReloaded != nullptr)
        gTexturesReloaded();
}

int CurrentTextureMipSkip()
{
    return gTextureMipSkip;
}

void ReloadAllTextures()
{
    for (Object* texture : LiveTextures())
        static_cast<Texture*>(texture)->ReloadToDevice();
    if (gTexturesReloaded != nullptr)
        gTexturesReloaded();
}

void SetTexturesReloadedCallback(TexturesReloadedCallback callback)
{
    gTexturesReloaded = callback;
}
