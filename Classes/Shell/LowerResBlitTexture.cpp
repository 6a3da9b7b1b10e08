#include "Classes/Shell/LowerResBlitTexture.h"

LowerResBlitTexture::LowerResBlitTexture(MemoryLabel label, ObjectCreationMode mode) : Texture(label, mode)
{
    // The id the device gave is not used: the texture id is the wrapped name.
    Texture::ReleaseDeviceResources();
}

LowerResBlitTexture::~LowerResBlitTexture()
{
    // The wrapped name belongs to the rendering surface.
    m_TextureID = TextureID();
}

LowerResBlitTexture* LowerResBlitTexture::Create()
{
    auto* texture = static_cast<LowerResBlitTexture*>(ProduceObjectHelper<LowerResBlitTexture>(kMemTexture, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    texture->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    texture->SetHideFlags(kHideAndDontSaveFlags);
    return texture;
}

void LowerResBlitTexture::SetTexture(unsigned name, int width, int height)
{
    m_TextureID = TextureID(static_cast<int32_t>(name));
    m_Width = width;
    m_Height = height;
    m_TexelSize = Vector2f(1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
}

bool LowerResBlitTexture::ReleaseDeviceResources()
{
    m_TextureID = TextureID();
    return Texture::ReleaseDeviceResources();
}
