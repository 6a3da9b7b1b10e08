#pragma once
// Settings that affect every texture: the user anisotropy limits and the anisotropic filtering
// mode, and the number of top mip levels that uploads skip (the texture quality). Main thread.

// Anisotropic filtering modes.
enum AnisotropicFilteringMode
{
    kAnisoDisabled = 0,
    kAnisoPerTexture = 1,
    kAnisoForced = 2,
};

// A minimum below 1 or a maximum above 16 is logged and clamped.
void SetUserAnisoLimits(int minimum, int maximum);
void GetUserAnisoLimits(int& minimum, int& maximum);

// Sets the limits of the mode and re-applies every texture's sampler settings; the current mode
// again does nothing unless forced.
void SetAnisotropicFilteringMode(int mode, bool force);
void ApplyAnisotropicFilteringSetting(int mode);
int CurrentAnisotropicFilteringMode();

// A changed count is stored and, with reload, every texture goes to the device again.
void SetTextureMipSkip(int count, bool reload);
int CurrentTextureMipSkip();

// Gives the device every live texture again, in ascending instance-id order.
void ReloadAllTextures();
// Called after every texture went to the device again (a mip-skip change with reload, or
// ReloadAllTextures), for what derives its images from textures; null for none.
typedef void (*TexturesReloadedCallback)();
void SetTexturesReloadedCallback(TexturesReloadedCallback callback);
