#pragma once
// Texture: the abstract base of every texture asset. It owns the texture's id on the graphics
// device, its sampler settings, texel size and UV scale, and the texture environments that point
// at it (told when the mip bias or UV scale changes).

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Graphics/GLTextureSettings.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Utilities/dynamic_array.h"

class PixelImageView;
class TexEnv;

class Texture : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_Texture;

    // Default sampler settings, UV scale and texel size 1, and a texture id from the device.
    Texture(MemoryLabel label, ObjectCreationMode mode);
    ~Texture() override;

    // Installs the texture-quality hooks of the settings managers (and removes them).
    static void InitializeClass();
    static void CleanupClass();

    // Gives the texture id back, detaches every texture environment and frees the user list.
    // Subclasses free their own device objects first and then run this.
    bool ReleaseDeviceResources() override;
    void CheckConsistency() override;
    void ResetToDefaults() override;
    bool QueryClassFlag() const override { return true; }
    int QueryClassID() const override { return kClassID; }

    // 2 two-dimensional, 3 volume, 4 cube.
    virtual int GetDimension() const = 0;
    // Copies the pixels of one image into the caller's view.
    virtual bool ExtractImage(PixelImageView& image, int imageIndex) const = 0;
    // A device texture holding the image at its exact, unpadded size.
    virtual TextureID GetExactSizeTextureId() const { return m_TextureID; }
    virtual int GetImageWidth() const = 0;
    virtual int GetImageHeight() const = 0;
    // Size of the device texture.
    virtual int GetGLWidth() const { return GetImageWidth(); }
    virtual int GetGLHeight() const { return GetImageHeight(); }
    virtual bool HasMipLevels() const = 0;
    virtual int MipLevelCount() const = 0;
    // The sampler settings to the device, then the mip bias to the texture environments.
    virtual void ApplySamplerSettings();
    // Gives the device the texture again (lost GPU objects, changed texture quality).
    virtual void ReloadToDevice() = 0;

    TextureID GetTextureID() const { return m_TextureID; }
    const GLTextureSettings& GetSettings() const { return m_TextureSettings; }
    GLTextureSettings& GetSettings() { return m_TextureSettings; }
    const Vector2f& GetTexelSize() const { return m_TexelSize; }
    const Vector2f& GetUVScale() const { return m_UVScale; }
    int GetLightmapFormat() const { return m_LightmapFormat; }
    int GetStoredColorSpace() const { return m_ColorSpace; }

    // Each of these stores a changed value and re-applies the sampler settings.
    void ChangeFilterMode(int mode);
    void ChangeWrapMode(int mode);
    void SetLightmapFormat(int format);
    void SetStoredColorSpace(int colorSpace);
    void SetStoredColorSpaceNoApply(int colorSpace) { m_ColorSpace = colorSpace; }

    // The texture environments pointing at this texture; each knows its index in the list.
    void AddTexEnvUser(TexEnv* texEnv);
    void RemoveTexEnvUser(TexEnv* texEnv, int index);
    size_t TexEnvUserCount() const { return m_TexEnvUsers.size(); }
    void NotifyMipBiasChanged();
    void NotifyUVScaleChanged();

protected:
    GLTextureSettings m_TextureSettings;
    TextureID m_TextureID;
    int m_LightmapFormat = 0;
    int m_ColorSpace = 0;   // 1 sRGB-encoded colour data, 0 linear
    Vector2f m_UVScale = Vector2f(1.0f, 1.0f);
    Vector2f m_TexelSize = Vector2f(1.0f, 1.0f);

private:
    void DetachTexEnvUsers();

    dynamic_array<TexEnv*> m_TexEnvUsers;
};
