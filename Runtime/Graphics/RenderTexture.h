#pragma once
// RenderTexture (class 84): a texture that cameras and image effects draw into. Its GPU side, a
// colour and a depth surface, is made on demand; size and formats change only while no surface
// exists. Beside it the render-target switch every pass uses (ActivateRenderTexture), the list of
// every awakened render texture, and the memory estimate the device's statistics keep.

#include <cstdint>

#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Texture.h"

class RenderTexture;

// A render texture's link in the list of render textures.
struct RenderTextureLink : ListElement
{
    RenderTexture* owner = nullptr;
};

// Render-texture colour formats (codes 0 to 19) with a name.
enum RenderTextureFormat
{
    kRTFormatARGB32 = 0,
    kRTFormatDepth = 1,
    kRTFormatARGBHalf = 2,
    kRTFormatShadowMap = 3,
    kRTFormatDefault = 7,
    kRTFormatDefaultHDR = 9,
    kRTFormatCount = 20
};

// Depth-surface formats.
enum DepthBufferFormat
{
    kDepthFormatNone = 0,
    kDepthFormat16 = 1,
    kDepthFormat24 = 2,
};

class RenderTexture : public Texture
{
public:
    static constexpr int kClassID = ClassID_RenderTexture;

    // 256 x 256, format 0, 24-bit depth, two-dimensional; a second texture id for sampling depth.
    RenderTexture(MemoryLabel label, ObjectCreationMode mode);
    // Releases the surfaces, leaves the list and gives the second id back.
    ~RenderTexture() override;

    // ---- Object ----
    // Sizes of at least 1, the wrap and filter modes the formats and sizes allow; joins the list.
    void PostLoadAwake(int mode) override;
    size_t RuntimeMemorySize() const override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // ---- Texture ----
    int GetDimension() const override { return m_Dimension; }
    bool ExtractImage(PixelImageView&, int) const override { return false; }
    int GetImageWidth() const override { return m_Width; }
    int GetImageHeight() const override { return m_Height; }
    bool HasMipLevels() const override { return m_MipMap; }
    int MipLevelCount() const override { return 1; }
    // Also to the depth texture when it is sampled separately.
    void ApplySamplerSettings() override { ApplySettings(); }
    void ReloadToDevice() override {}
    void ApplySettings();

    // ---- Surfaces ----
    // Makes both surfaces (again); false, with one logged error naming the cause, when refused.
    bool Create();
    bool IsCreated() const { return m_ColorHandle.IsValid() || m_DepthHandle.IsValid(); }
    void ReleaseSurfaces();
    void DiscardContents();
    // The framebuffer rectangle into the colour surface, clipped to the texture.
    void CopyFromFramebuffer(int x, int y, int width, int height);
    // On devices whose render targets are not upright: the sign of the texel size's y.
    void SetTexelYFlip(int flag);
    RenderSurfaceHandle GetColorSurfaceHandle() const { return m_ColorHandle; }
    RenderSurfaceHandle GetDepthSurfaceHandle() const { return m_DepthHandle; }
    TextureID GetSecondTextureID() const { return m_SecondTextureID; }
    bool HasSeparateDepthTexture() const { return m_SeparateDepthTexture; }

    // ---- Settings (refused, logged, while created) ----
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDepthFormat(int format);
    void SetColorFormat(int format);
    void SetDimension(int dimension);
    void SetSRGB(bool sRGB);
    void SetVolumeDepth(int depth) { m_VolumeDepth = depth; }
    void SetMipMap(bool mipMap) { m_MipMap = mipMap; }
    void SetDiscardContentsFlag(bool discard) { m_DiscardContents = discard; }
    void SetDepthSurfaceFlag(bool flag) { m_DepthSurfaceFlag = flag; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    int GetVolumeDepth() const { return m_VolumeDepth; }
    int GetColorFormat() const { return m_ColorFormat; }
    int GetDepthFormat() const { return m_DepthFormat; }
    bool GetSRGB() const { return m_SRGB; }
    bool GetDiscardContentsFlag() const { return m_DiscardContents; }
    bool GetDepthSurfaceFlag() const { return m_DepthSurfaceFlag; }

    // Frees the surfaces of every listed render texture after binding the back buffer.
    static void ReleaseAllSurfaces();
    // The texture or null: null without render-texture support or argument; else created on demand.
    static RenderTexture* SurfacesOrCreate(RenderTexture* texture);

private:
    void UpdateTexelSize();
    void JoinList();
    bool RefuseWhenCreated(const char* message);

    int m_Width = 256;
    int m_Height = 256;
    int m_VolumeDepth = 1;
    int m_ColorFormat = kRTFormatARGB32;
    int m_DepthFormat = kDepthFormat24;
    int m_Dimension = kTexDim2D;
    bool m_MipMap = false;
    bool m_SRGB = false;
    bool m_ExtraCreationFlag = false;
    bool m_DiscardContents = false;
    bool m_DepthSurfaceFlag = false;
    TextureID m_SecondTextureID;
    RenderSurfaceHandle m_ColorHandle;
    RenderSurfaceHandle m_DepthHandle;
    RenderTextureLink m_ListLink;
    bool m_SeparateDepthTexture = false;
};

bool RenderTexturesAvailable();
// Bytes of colour (times faces or slices, plus a third for mip maps) and depth surfaces.
int EstimateRenderTextureMemory(int width, int height, int volumeDepth, int colorFormat, int depthFormat,
                                int dimension, bool mipMaps);
// Bytes per pixel of a colour format (codes 0 to 19) and of a depth format (0 to 2); 0 outside.
int RenderTextureFormatBytesPerPixel(int format);
int DepthBufferFormatBytesPerPixel(int format);

// ---- Render targets ----
// The texture's surfaces (made on demand), or the back buffer for null or a texture that cannot
// be made. False when nothing changed.
bool ActivateRenderTexture(RenderTexture* texture, int mipLevel, int flags);
bool ApplyRenderTargets(int count, const RenderSurfaceHandle* colors, RenderSurfaceHandle depth,
                        RenderTexture* texture, int width, int height, int mipLevel, int flags);
// The device's active render texture; null for the back buffer.
RenderTexture* ActiveRenderTexture();
void ApplySRGBWriteForTarget(RenderTexture* texture);
// Assigns the texture to that property (a FastPropertyName id) of the global property sheet.
void SetGlobalTextureProperty(RenderTexture* texture, int propertyID);

// What the render targets ask of the renderer, which installs it: the pixel viewport of the
// camera last set up (the back buffer's viewport) and the current camera's pixel size.
class RenderTargetHooks
{
public:
    virtual ~RenderTargetHooks() = default;
    // False (viewport untouched) without a camera.
    virtual bool GetCurrentPixelViewport(int viewport[4]) { (void)viewport; return false; }
    virtual bool GetCurrentCameraPixelSize(float& width, float& height) { (void)width; (void)height; return false; }
};
// Installs the hooks (not owned); null restores the empty ones.
void SetRenderTargetHooks(RenderTargetHooks* hooks);
RenderTargetHooks& GetRenderTargetHooks();
