#include "Runtime/Graphics/Cubemap.h"

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/ImageOperations.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

Cubemap::Cubemap(MemoryLabel label, ObjectCreationMode mode)
    : Texture2D(label, mode), m_SourceTextures(6)
{
}

bool Cubemap::InitImage(int width, int height, int format, int flags, int)
{
    if (!IsPowerOfTwoSize(width) || !IsPowerOfTwoSize(height))
    {
        LogErrorString("Texture has non-power of two size", __LINE__, GetInstanceID());
        return false;
    }
    if (width != height)
    {
        LogErrorString("Cubemap faces must be square", __LINE__, GetInstanceID());
        return false;
    }
    return Texture2D::InitImage(width, width, format, flags, 6);
}

void Cubemap::UploadToDevice(bool force)
{
    if (!gGraphicsCaps.hasCubeMaps || !HasCurrentGfxDevice() || m_ImageData == nullptr)
        return;
    if (GetGLWidth() != GetGLHeight() || m_ImageCount != 6)
        LogErrorString("GetGLWidth() != GetGLHeight() || m_ImageCount != 6", __LINE__, GetInstanceID());
    CurrentGfxDevice().UploadCubemapData(m_TextureID, m_ImageData, size_t(m_CompleteImageSize) * m_ImageCount,
                                         size_t(m_CompleteImageSize), GetGLWidth(), m_TextureFormat, MipLevelCount(),
                                         (force || !m_MainUploaded) ? 1u : 0u, UploadColorSpace());
    m_TextureSettings.m_WrapMode = kTexWrapClamp;
    ApplySamplerSettings();
    m_MainUploaded = true;
    if (!m_IsReadable)
        FreeImageData();
}

void Cubemap::RebuildMipLevels()
{
    if (m_ImageData == nullptr || !m_MipMap)
        return;
    ERROR_RETURN_VOID_IF(IsCompressedTextureFormat(m_TextureFormat),
                         "Rebuilding mipmaps of compressed textures is not supported");
    ERROR_RETURN_VOID_IF(m_ImageCount != 6, "Cubemap must have 6 faces");
    for (int face = 0; face < 6; ++face)
        CreateMipMaps(m_ImageData + size_t(face) * m_CompleteImageSize, m_Width, m_Width, 1, m_TextureFormat);
}

template<class TransferFunction>
void Cubemap::Transfer(TransferFunction& transfer)
{
    Texture2D::Transfer(transfer);
    transfer.Transfer(m_SourceTextures, "m_SourceTextures", kAlignBytesFlag);
}

void Cubemap::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Cubemap::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Cubemap::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Cubemap::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Cubemap"); }

template void Cubemap::Transfer(WriteStreamTransfer&);
template void Cubemap::Transfer(ReadStreamTransfer&);
template void Cubemap::Transfer(ReferenceRemapTransfer&);
template void Cubemap::Transfer(TypeTreeBuildTransfer&);
