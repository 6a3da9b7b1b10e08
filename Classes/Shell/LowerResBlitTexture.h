#pragma once
// A 2D texture over a GL texture name it does not own (the lower-resolution render target), with
// the size and texel size set for each blit, so that the target can be drawn through a material.

#include "Runtime/Graphics/Texture.h"

class LowerResBlitTexture : public Texture
{
public:
    LowerResBlitTexture(MemoryLabel label, ObjectCreationMode mode);
    ~LowerResBlitTexture() override;

    // Made once: registered, reset, awakened as made from code and hidden.
    static LowerResBlitTexture* Create();
    void SetTexture(unsigned name, int width, int height);

    bool ReleaseDeviceResources() override;
    int GetDimension() const override { return kTexDim2D; }
    bool ExtractImage(PixelImageView&, int) const override { return false; }
    int GetImageWidth() const override { return m_Width; }
    int GetImageHeight() const override { return m_Height; }
    bool HasMipLevels() const override { return false; }
    int MipLevelCount() const override { return 1; }
    // The target's sampling is set where it is made; nothing goes to the device.
    void ApplySamplerSettings() override {}
    void ReloadToDevice() override {}

private:
    int m_Width = 0;
    int m_Height = 0;
};
