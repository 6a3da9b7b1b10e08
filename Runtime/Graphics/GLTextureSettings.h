#pragma once
// A texture's sampler settings: filter, anisotropy, mip bias and wrap mode.

#include "Runtime/GfxDevice/GfxDeviceTypes.h"

enum TextureFilterMode
{
    kTexFilterPoint = 0,
    kTexFilterBilinear = 1,
    kTexFilterTrilinear = 2,
};

enum TextureWrapMode
{
    kTexWrapRepeat = 0,
    kTexWrapClamp = 1,
};

struct GLTextureSettings
{
    int m_FilterMode;
    int m_Aniso;       // requested anisotropy level
    float m_MipBias;   // handed to the texture environments
    int m_WrapMode;

    static constexpr bool kSerializeAsPlainData = true;
    static const char* GetTypeString() { return "GLTextureSettings"; }

    GLTextureSettings() { Reset(); }
    // Bilinear, anisotropy 1, no mip bias, repeat.
    void Reset();
    // Filter and wrap modes into their ranges; anisotropy and mip bias stay as they are.
    void Clamp();
    // Anisotropy 1 for point filtering or a level of 0, else the level within the user limits.
    int EffectiveAnisotropy() const;
    // Hands the settings to the current device.
    void ApplyToTexture(TextureID texture, TextureDimension dimension, bool hasMipMaps) const;

    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_FilterMode, "m_FilterMode");
        transfer.Transfer(m_Aniso, "m_Aniso");
        transfer.Transfer(m_MipBias, "m_MipBias");
        transfer.Transfer(m_WrapMode, "m_WrapMode");
    }
};
