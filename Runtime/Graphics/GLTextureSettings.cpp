#include "Runtime/Graphics/GLTextureSettings.h"

#include <algorithm>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"

void GLTextureSettings::Reset()
{
    m_FilterMode = kTexFilterBilinear;
    m_Aniso = 1;
    m_MipBias = 0.0f;
    m_WrapMode = kTexWrapRepeat;
}

void GLTextureSettings::Clamp()
{
    m_FilterMode = std::clamp(m_FilterMode, int(kTexFilterPoint), int(kTexFilterTrilinear));
    m_WrapMode = std::clamp(m_WrapMode, int(kTexWrapRepeat), int(kTexWrapClamp));
}

int GLTextureSettings::EffectiveAnisotropy() const
{
    if (m_FilterMode == kTexFilterPoint || m_Aniso == 0)
        return 1;
    int minimum, maximum;
    GetUserAnisoLimits(minimum, maximum);
    return m_Aniso < minimum ? minimum : std::min(m_Aniso, maximum);
}

void GLTextureSettings::ApplyToTexture(TextureID texture, TextureDimension dimension, bool hasMipMaps) const
{
    // The device caps the level by its own maximum.
    CurrentGfxDevice().ApplySamplerSettings(texture, dimension, m_FilterMode, m_WrapMode, EffectiveAnisotropy(),
                                            hasMipMaps);
}
