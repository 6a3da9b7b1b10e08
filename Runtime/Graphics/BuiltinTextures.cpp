/*
 * Builds small textures on the CPU by running a generator function over each pixel, uploads them,
 * and binds them by name to the device's texture environments. CreateBuiltinTextures drives the
 * work: the create helpers make a registered, hidden texture, size it, fill its image and upload
 * it, and BindBuiltin attaches the result. What later callers need stays in file-level variables,
 * which the accessors at the end return and which are null or 0 until that call has run. The
 * device and the graphics capabilities must be ready before it, because format choices and
 * bindings are decided once.
 */
#include "Runtime/Graphics/BuiltinTextures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/LightAttenuation.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Cubemap.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/Texture3D.h"

namespace
{
bool gCreated = false;
// Indexed by texture dimension code. A slot left at 0 means no default was made for that code,
// which DefaultTextureIdForDimension passes on as it is.
int gDefaultTextureIds[6] = {};
PPtr<Texture2D> gWhite;
PPtr<Texture2D> gAttenuation;
PPtr<Texture2D> gRadialFalloff;
int gBlackTextureId = 0;

// The random generator of the rotations texture, kept for the whole run.
uint32_t gRandom[4] = {0, 1, 0x6C078966u, 0x714ACB3Fu};

// One step of a 128-bit xorshift: the four words shift down by one and the new last word is the
// result. The state must not be all zero, or the output would stay 0 for good. On the first call
// the first word is 0, so t is 0 and the result is just the last seed xor itself shifted right by
// 19.
uint32_t NextRandom()
{
    uint32_t t = gRandom[0] ^ (gRandom[0] << 11);
    gRandom[0] = gRandom[1];
    gRandom[1] = gRandom[2];
    gRandom[2] = gRandom[3];
    gRandom[3] = gRandom[3] ^ (gRandom[3] >> 19) ^ t ^ (t >> 8);
    return gRandom[3];
}

// Clamps, then rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
uint8_t UnitToByte(float value)
{
    return uint8_t(std::min(std::max(value, 0.0f), 1.0f) * 255.0f + 0.5f);
}

// The colour is a template argument, so each instance is a plain function that fits the generator
// pointer type without carrying any state.
template<uint8_t R, uint8_t G, uint8_t B, uint8_t A>
void SolidPixel(Texture2D&, uint8_t* pixel, int, int, int, int)
{
    pixel[0] = R;
    pixel[1] = G;
    pixel[2] = B;
    pixel[3] = A;
}

// The column number is the value, so the ramp covers 0 to 255 exactly once at a width of 256; a
// wider image would wrap round.
void GrayscaleRampPixel(Texture2D&, uint8_t* pixel, int x, int, int, int)
{
    pixel[0] = pixel[1] = pixel[2] = pixel[3] = uint8_t(x);
}

float AttenuationAt(int x, int width)
{
    // Dividing by width rather than width - 1 means the position never reaches 1: the last of 1024
    // texels samples 1023/1024.
    return LightAttenuationFalloff(float(x) / float(width));
}

// There is no clamp here or in the 8-bit form, so both rely on the falloff staying within 0 to 1.
void Attenuation16Pixel(Texture2D&, uint16_t* pixel, int x, int, int width, int)
{
    *pixel = uint16_t(AttenuationAt(x, width) * 65535.0f + 0.5f);
}

void Attenuation8Pixel(Texture2D&, uint8_t* pixel, int x, int, int width, int)
{
    *pixel = uint8_t(AttenuationAt(x, width) * 255.0f + 0.5f);
}

void GrayVoxel(uint8_t* pixel, int, int, int, int, int, int)
{
    pixel[0] = pixel[1] = pixel[2] = pixel[3] = 128;
}

void GrayCubePixel(uint8_t* pixel, float, float, float)
{
    pixel[0] = pixel[1] = pixel[2] = pixel[3] = 128;
}

// Registered, reset and hidden, as every texture made here.
template<class T>
T* NewHiddenTexture()
{
    T* texture = static_cast<T*>(ProduceObjectHelper<T>(kMemTexture, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    texture->SetHideFlags(kHideAndDontSaveFlags);
    return texture;
}

// Generators receive the device size, while the loops stop at the smaller of device and image
// size. The pointer moves on only over visited pixels, so rows must be packed with no gap between
// them.
template<class Generator, class Pixel>
void FillPixels(Texture2D& texture, Generator generator)
{
    const int bytesPerPixel = TextureFormatBytesPerPixel(texture.GetTextureFormat());
    const int width = std::min(texture.GetGLWidth(), texture.GetImageWidth());
    const int height = std::min(texture.GetGLHeight(), texture.GetImageHeight());
    uint8_t* pixel = texture.GetImageData();
    // With no image memory or no per-pixel byte size there is nothing to step through, and the
    // texture is left untouched.
    if (pixel == nullptr || bytesPerPixel == 0)
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, pixel += bytesPerPixel)
            generator(texture, reinterpret_cast<Pixel*>(pixel), x, y, texture.GetGLWidth(), texture.GetGLHeight());
}

// Pixel cannot be deduced from the arguments, so callers name both template types. If InitImage
// fails, the texture is still returned, registered but neither filled nor uploaded, so a non-null
// result does not prove success.
template<class Generator, class Pixel>
Texture2D* CreateTexture2D(int width, int height, int format, Generator generator, bool mipMaps)
{
    Texture2D* texture = NewTexture2D(4, kMemTexture);
    texture->SetHideFlags(kHideAndDontSaveFlags);
    if (!texture->InitImage(width, height, format, mipMaps ? kTexture2DMipMaps : 0, 1))
        return texture;
    texture->GetSettings().m_Aniso = 0;
    // Writes the top level only; smaller levels are derived from it below, so the fill has to come
    // first.
    FillPixels<Generator, Pixel>(*texture, generator);
    if (mipMaps)
        texture->RebuildMipsAndUpload();
    else
        texture->UploadKeepingMips();
    return texture;
}

// Binds the texture to the built-in environment of that name and its "_TexelSize" vector.
void BindBuiltin(const char* name, Texture* texture)
{
    // Without a device, or for a name the lookup does not know, nothing is bound and the texture
    // simply stays unbound.
    int index = 0, vectorIndex = -1;
    if (!HasCurrentGfxDevice() || !LookupBuiltinTextureParam(name, index))
        return;
    // A missing size vector is not an error: the index goes back to -1, whatever the lookup left
    // in it, and the texture is still bound.
    if (!LookupBuiltinVectorParam((std::string(name) + "_TexelSize").c_str(), vectorIndex))
        vectorIndex = -1;
    CurrentGfxDevice().GetBuiltinParamValues().GetTexEnvParam(index).SetBuiltinTexture(texture, nullptr, vectorIndex);
}

// The face's direction components: U and V vary over the face, W is fixed.
struct CubeFaceAxes
{
    // u, v and w index the direction array (0 x, 1 y, 2 z), and su, sv and sw are their signs.
    int u, su, v, sv, w, sw;
};
// Faces run +X, -X, +Y, -Y, +Z, -Z, the order in which they are written to the image. Each row
// names all three axes once, so no direction component is left unset.
const CubeFaceAxes kCubeFaces[6] = {
    {2, -1, 1, -1, 0, 1}, {2, 1, 1, -1, 0, -1}, {0, 1, 2, 1, 1, 1},
    {0, 1, 2, -1, 1, -1}, {0, 1, 1, -1, 2, 1},  {0, -1, 1, -1, 2, -1},
};

const uint8_t kDitherThresholds[16] = {0, 9, 3, 9, 9, 4, 9, 7, 2, 9, 1, 9, 9, 6, 9, 5};
} // namespace

Texture2D* NewTexture2D(int awakeMode, MemoryLabel label)
{
    Texture2D* texture = static_cast<Texture2D*>(ProduceObjectHelper<Texture2D>(label, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    texture->PostLoadAwake(awakeMode);
    return texture;
}

// Changes the CPU image only; uploading is left to the caller.
void FillTexture2DPixels(Texture2D& texture, Texture2DPixelGenerator generator)
{
    FillPixels<Texture2DPixelGenerator, uint8_t>(texture, generator);
}

Texture2D* CreateBuiltinTexture2D(int width, int height, int format, Texture2DPixelGenerator generator, bool mipMaps)
{
    return CreateTexture2D<Texture2DPixelGenerator, uint8_t>(width, height, format, generator, mipMaps);
}

Texture2D* CreateBuiltinTexture2D16(int width, int height, int format, Texture2DPixel16Generator generator,
                                    bool mipMaps)
{
    return CreateTexture2D<Texture2DPixel16Generator, uint16_t>(width, height, format, generator, mipMaps);
}

Texture3D* CreateBuiltinTexture3D(int width, int height, int depth, int format, Texture3DPixelGenerator generator)
{
    Texture3D* texture = NewHiddenTexture<Texture3D>();
    if (!texture->InitVolume(width, height, depth, format, false))
        return texture;
    const int bytesPerPixel = TextureFormatBytesPerPixel(format);
    uint8_t* pixel = texture->GetImageData();
    // x runs fastest, then y, then z, over one unbroken block of voxels.
    for (int z = 0; z < depth; ++z)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, pixel += bytesPerPixel)
                generator(pixel, x, y, z, width, height, depth);
    texture->UpdateImage(false);
    return texture;
}

Cubemap* CreateBuiltinCubemap(int size, int format, CubemapPixelGenerator generator)
{
    Cubemap* texture = NewHiddenTexture<Cubemap>();
    if (!texture->InitImage(size, size, format, 0, 6))
        return texture;
    const int bytesPerPixel = TextureFormatBytesPerPixel(format);
    uint8_t* pixel = texture->GetImageData();
    for (const CubeFaceAxes& face : kCubeFaces)
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x, pixel += bytesPerPixel)
            {
                float direction[3];
                // Samples texel corners, not centres, and does not normalise. For size 4, x = 0 to
                // 3 gives -1, -0.5, 0, 0.5 before the sign. The first texel of the first face gets
                // direction (1, 1, 1).
                direction[face.u] = float(face.su) * (2.0f * float(x) / float(size) - 1.0f);
                direction[face.v] = float(face.sv) * (2.0f * float(y) / float(size) - 1.0f);
                direction[face.w] = float(face.sw);
                generator(pixel, direction[0], direction[1], direction[2]);
            }
    texture->UploadKeepingMips();
    texture->GetSettings().m_WrapMode = kTexWrapClamp;
    texture->ApplySamplerSettings();
    return texture;
}

// Bytes 0 and 3 share the cosine, so the pixel holds a 2x2 rotation matrix. Angle 0 gives (255,
// 128, 128, 255). Each call advances the shared generator, so the result depends on call order,
// not on the position.
void RandomRotationPixel(Texture2D&, uint8_t* pixel, int, int, int, int)
{
    const float angle = float(NextRandom() & 0x7FFFFF) / 8388607.0f * 2.0f * float(M_PI);
    const float c = std::cos(angle), s = std::sin(angle);
    pixel[0] = pixel[3] = UnitToByte(c * 0.5f + 0.5f);
    pixel[1] = UnitToByte(-s * 0.5f + 0.5f);
    pixel[2] = UnitToByte(s * 0.5f + 0.5f);
}

void DitherMaskVoxel(uint8_t* pixel, int x, int y, int z, int, int, int)
{
    // Slices 0-7 set the pixels whose threshold is below the slice; slices 8-15 are their
    // complements in reverse order.
    const int threshold = kDitherThresholds[(y * 4 + x) & 15];
    const bool lower = z < 8;
    // Slice 3 lights thresholds 0, 1 and 2, three pixels of 16. Its mirror, slice 12, also
    // computes 3 but lights the other thirteen. Slice 0 is empty and slice 15 full; entries of 9
    // light up only in the upper half, since slice never exceeds 7.
    const int slice = lower ? z : 15 - z;
    *pixel = (threshold < slice) == lower ? 255 : 0;
}

void RadialFalloffPixel(Texture2D&, uint8_t* pixel, int x, int y, int width, int height)
{
    // Both sizes must be at least 2, or the halves are 0 and divide by zero. At 64x64, pixel (32,
    // 32) gives 255, (48, 32) gives 0.75 * 255, rounded to 191, and (0, 32) gives 0.
    const int hw = width >> 1, hh = height >> 1;
    const float fx = float(x - hw) / float(hw), fy = float(y - hh) / float(hh);
    *pixel = uint8_t(std::floor((1.0f - std::min(1.0f, fx * fx + fy * fy)) * 255.0f + 0.5f));
}

void CreateBuiltinTextures()
{
    if (gCreated)
        return;
    gCreated = true;

    BindBuiltin("bump", CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, SolidPixel<127, 127, 255, 127>, false));
    Texture2D* white = CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, SolidPixel<255, 255, 255, 255>, false);
    gWhite = white;
    BindBuiltin("white", white);
    Texture2D* black = CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, SolidPixel<0, 0, 0, 0>, false);
    // Keeps the device id rather than the object. The one black texture serves all the names bound
    // below.
    gBlackTextureId = black->GetTextureID().m_ID;
    for (const char* name : {"black", "lightmap", "tarnu_Lightmap", "tarnu_LightmapInd", "tarnu_LightmapThird"})
        BindBuiltin(name, black);
    BindBuiltin("tarnu_RandomRotation16", CreateBuiltinTexture2D(16, 16, kTexFormatRGBA32, RandomRotationPixel, false));
    BindBuiltin("red", CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, SolidPixel<255, 0, 0, 0>, true));
    Texture2D* gray = CreateBuiltinTexture2D(4, 4, kTexFormatRGBA32, SolidPixel<127, 127, 127, 127>, false);
    BindBuiltin("gray", gray);
    BindBuiltin("grey", gray);
    Texture2D* ramp = CreateBuiltinTexture2D(256, 2, kTexFormatRGBA32, GrayscaleRampPixel, false);
    ramp->ChangeWrapMode(kTexWrapClamp);
    BindBuiltin("grayscaleRamp", ramp);
    BindBuiltin("greyscaleRamp", ramp);

    Texture2D* falloff = CreateBuiltinTexture2D(64, 64, kTexFormatAlpha8, RadialFalloffPixel, false);
    falloff->ChangeWrapMode(kTexWrapClamp);
    gRadialFalloff = falloff;
    // Uses 16 bits per texel where the device supports the format, for finer steps, and otherwise
    // falls back to 8. The generator's pixel type must match the format's size.
    Texture2D* attenuation = gGraphicsCaps.supportedTextureFormats[kTexFormatAlphaLum16]
                                 ? CreateBuiltinTexture2D16(1024, 1, kTexFormatAlphaLum16, Attenuation16Pixel, false)
                                 : CreateBuiltinTexture2D(1024, 1, kTexFormatAlpha8, Attenuation8Pixel, false);
    attenuation->ChangeWrapMode(kTexWrapClamp);
    gAttenuation = attenuation;

    gDefaultTextureIds[kTexDim2D] =
        CreateBuiltinTexture2D(16, 16, kTexFormatRGBA32, SolidPixel<128, 128, 128, 128>, false)->GetTextureID().m_ID;
    if (gGraphicsCaps.has3DTextures)
        gDefaultTextureIds[kTexDim3D] =
            CreateBuiltinTexture3D(1, 1, 1, kTexFormatRGBA32, GrayVoxel)->GetTextureID().m_ID;
    if (gGraphicsCaps.hasCubeMaps)
        gDefaultTextureIds[kTexDimCube] =
            CreateBuiltinCubemap(1, kTexFormatRGBA32, GrayCubePixel)->GetTextureID().m_ID;
    if (gGraphicsCaps.has3DTextures)
    {
        // The size has to match DitherMaskVoxel, which assumes a 4x4 pattern and 16 slices. Point
        // filtering keeps the values at 0 or 255 instead of blending neighbours.
        Texture3D* dither = CreateBuiltinTexture3D(4, 4, 16, kTexFormatAlpha8, DitherMaskVoxel);
        dither->GetSettings().m_FilterMode = kTexFilterPoint;
        dither->GetSettings().m_Aniso = 0;
        dither->ApplySamplerSettings();
        BindBuiltin("_DitherMaskLOD", dither);
    }
    // Must follow the creation of the 2D default, whose id it copies.
    gDefaultTextureIds[kTexEnvDimAny] = gDefaultTextureIds[kTexDim2D];
}

Texture2D* BuiltinWhiteTexture()
{
    return gWhite;
}

Texture2D* BuiltinAttenuationTexture()
{
    return gAttenuation;
}

Texture2D* BuiltinRadialFalloffTexture()
{
    return gRadialFalloff;
}

int BuiltinBlackTextureId()
{
    return gBlackTextureId;
}

int DefaultTextureIdForDimension(int dimension)
{
    // The range test keeps unknown codes from reading outside the six-entry table.
    return dimension >= 0 && dimension < 6 ? gDefaultTextureIds[dimension] : 0;
}
