/*
 * Holds one output image of a procedural material and moves it to the graphics device. Waking puts
 * up either the baked pixels read from serialized data or a one-pixel placeholder;
 * UploadGeneratedImage later replaces that with what the worker rendered. The upload paths share
 * m_UploadState, the m_Uploaded fields and a flag recording that a device texture exists, which
 * decide whether a texture is released or reused. A copy made for another material also carries
 * the texture ID of its source until its first generated upload, when the material's slots are
 * switched over to it.
 */
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"

#include <algorithm>

#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

ProceduralTexture::ProceduralTexture(MemoryLabel label, ObjectCreationMode mode) : Texture(label, mode)
{
}

ProceduralTexture::~ProceduralTexture()
{
    // A texture that never had its material pointer set finds the owner by instance ID, so that
    // the owner's pointer list can still be corrected below.
    if (m_Material == nullptr)
        m_Material = CastResolvedObject<ProceduralMaterial>(FindObjectWithInstanceID(m_SubstanceMaterial.GetInstanceID()));
    // Requests key their outputs by texture pointer, so the system is told while this pointer
    // still identifies the object.
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->OnTextureDestroyed(this);
    if (m_Material != nullptr)
    {
        // The material keeps no pointer to a destroyed output.
        std::replace(m_Material->m_TexturePointers.begin(), m_Material->m_TexturePointers.end(), this,
                     static_cast<ProceduralTexture*>(nullptr));
    }
    ReleaseGpuTexture();
}

ProceduralTexture* ProceduralTexture::NewProceduralTexture(int mode, MemoryLabel label)
{
    ProceduralTexture* texture = static_cast<ProceduralTexture*>(ProduceObjectHelper<ProceduralTexture>(label, CreationModeDefault));
    if (texture == nullptr)
        return nullptr;
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    texture->PostLoadAwake(mode);
    return texture;
}

// Clones the output settings of the source for another material, but not its baked pixels. A null
// material is stored as instance ID 0.
ProceduralTexture* ProceduralTexture::CreateCopyFor(ProceduralTexture& source, ProceduralMaterial* material)
{
    ProceduralTexture* texture = NewProceduralTexture(kInstantiateOrCreateFromCodeAwakeFromLoad, kMemBaseObject);
    if (texture == nullptr)
        return nullptr;
    texture->m_SubstanceMaterial = PPtr<ProceduralMaterial>(material != nullptr ? material->GetInstanceID() : 0);
    texture->m_Material = material;
    texture->m_SubstanceTextureUID = source.m_SubstanceTextureUID;
    texture->Type = source.Type;
    texture->AlphaSource = source.AlphaSource;
    texture->Format = source.Format;
    // Derived again here because NewProceduralTexture already ran PostLoadAwake, before Format was
    // copied from the source.
    texture->m_PixelFormat = texture->Format != 0 ? kProceduralFormatARGB32 : kProceduralFormatCompressed;
    // RebindToMaterial later searches the material's texture slots for this ID, and the flag below
    // makes the first generated upload call it.
    texture->m_ReplacedTextureID = source.GetTextureID().m_ID;
    texture->m_TextureFlags |= kProceduralTextureRebindAtUpload;
    texture->SetLightmapFormat(source.GetLightmapFormat());
    return texture;
}

// ---- Object ----

void ProceduralTexture::PostLoadAwake(int mode)
{
    if ((mode & 0x2) == 0)
        m_SubstanceMaterial.Resolve();
    // Baked pixels take precedence over the placeholder. UploadBakedData empties m_BakedData and
    // changes the state, so waking a second time uploads nothing more.
    if (m_BakedParameters.width != 0 && !m_BakedData.empty())
    {
        if (m_UploadState == kProceduralNothingUploaded || m_UploadState == kProceduralPlaceholderUploaded)
            UploadBakedData();
    }
    else if (m_UploadState == kProceduralNothingUploaded)
        UploadPlaceholder();
    PostLoadAwakeThreaded();
}

void ProceduralTexture::PostLoadAwakeThreaded()
{
    m_PixelFormat = Format != 0 ? kProceduralFormatARGB32 : kProceduralFormatCompressed;
    if (m_LightmapFormat == 3)
        m_LightmapFormat = 4;
}

template<class TransferFunction>
void ProceduralTexture::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_SubstanceMaterial, "m_SubstanceMaterial");
    // Remapping concerns object references only, and the material is the one reference transferred
    // here; the plain values are skipped at compile time.
    if constexpr (TransferFunction::IsRemapping())
        return;
    else
    {
        transfer.Transfer(m_SubstanceTextureUID, "m_SubstanceTextureUID");
        transfer.Transfer(Type, "Type");
        transfer.Transfer(AlphaSource, "AlphaSource");
        transfer.Transfer(Format, "Format");
        // Any other stored value falls back to 0: a Format of 2 becomes 0, which
        // PostLoadAwakeThreaded then maps to the compressed pixel format.
        if (Format != 0 && Format != 1)
            Format = 0;
        transfer.Transfer(m_TextureSettings, "m_TextureSettings");
        transfer.Transfer(m_BakedData, "m_BakedData", kAlignBytesFlag);
        transfer.Transfer(m_BakedParameters, "m_BakedParameters");
        transfer.Transfer(m_LightmapFormat, "m_LightmapFormat");
        transfer.Transfer(m_ColorSpace, "m_ColorSpace");
    }
}

void ProceduralTexture::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ProceduralTexture::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ProceduralTexture::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ProceduralTexture::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ProceduralTexture"); }

// The template body lives in this source file, so each transfer type used from elsewhere has to be
// instantiated here to link.
template void ProceduralTexture::Transfer(WriteStreamTransfer&);
template void ProceduralTexture::Transfer(ReadStreamTransfer&);
template void ProceduralTexture::Transfer(ReferenceRemapTransfer&);
template void ProceduralTexture::Transfer(TypeTreeBuildTransfer&);

void ProceduralTexture::ReloadToDevice()
{
    // A width of 0 means there is no baked image to restore.
    if (m_BakedParameters.width == 0)
        return;
    // UploadBakedData drops the pixels once uploaded but keeps the parameters, so the data is
    // requested again from the persistent manager.
    if (m_BakedData.empty())
    {
        if (PersistentManager* manager = PersistentManagerInstance())
            manager->RereadObjectData(*this);
        return;
    }
    UploadBakedData();
}

// ---- Material and identifiers ----

void ProceduralTexture::SetMaterialIfUnset(ProceduralMaterial* material)
{
    if (m_Material == nullptr)
        m_Material = material;
}

void ProceduralTexture::SetLinkedUID(uint32_t identifier)
{
    // Replaces the low 32 bits and keeps the high ones: 0x0000000500000007 with identifier 9
    // becomes 0x0000000500000009.
    m_SubstanceTextureUID = (m_SubstanceTextureUID & 0xFFFFFFFF00000000ull) | identifier;
}

// ---- Uploads ----

int ProceduralTexture::UploadColorSpace() const
{
    return ActiveColorSpace() == 1 ? m_ColorSpace : 0;
}

void ProceduralTexture::UploadToDevice(const uint8_t* data, size_t dataSize, int width, int height, int format,
                                       int mipCount, uint32_t uploadFlags, int colorSpace)
{
    if (!HasCurrentGfxDevice())
        return;
    CurrentGfxDevice().UploadTexture2DData(m_TextureID, kTexDim2D, data, dataSize, width, height, format, mipCount,
                                           uploadFlags, CurrentTextureMipSkip(), m_LightmapFormat, colorSpace);
}

void ProceduralTexture::ApplySettings(bool hasMipMaps)
{
    if (HasCurrentGfxDevice())
        m_TextureSettings.ApplyToTexture(m_TextureID, kTexDim2D, hasMipMaps);
}

// Main-thread end of the path that starts in the worker's GenerateRequest. The pixels were
// rendered in m_PixelFormat and are interpreted with it again here, so it must not change between
// the two. The image's pixels are read, not freed.
void ProceduralTexture::UploadGeneratedImage(SubstanceOutputImage& image)
{
    if (image.mipCount == 0)
        image.mipCount = uint8_t(MipCountForSize(image.width, image.height, 1));
    const int width = image.width, height = image.height, mipCount = image.mipCount;
    // An image matching the last recorded size, mip count and format reuses the device texture;
    // any difference releases it first and passes upload flag 1 instead of 0.
    const bool changed = width != m_UploadedWidth || height != m_UploadedHeight || mipCount != m_UploadedMipCount ||
                         m_PixelFormat != m_UploadedFormat;
    if (changed)
        ReleaseGpuTexture();
    // The offset just past the last mip level serves as the byte size of the whole chain.
    UploadToDevice(image.pixels, size_t(MipLevelOffset(width, height, m_PixelFormat, mipCount + 1)), width, height,
                   m_PixelFormat, mipCount, changed ? 1u : 0u, UploadColorSpace());
    m_TextureFlags |= kProceduralTextureHasDeviceTexture;
    m_UploadedWidth = width;
    m_UploadedHeight = height;
    m_UploadedMipCount = mipCount;
    m_UploadedFormat = m_PixelFormat;
    // Limited to the two formats with 4 bytes per pixel, which the size below relies on: 256 by
    // 128 copies 131072 bytes. ReloadToDevice can upload this copy later.
    if (m_Material != nullptr && (m_Material->m_Flags & kProceduralKeepCpuCopy) &&
        (m_PixelFormat == kProceduralFormatRGBA32 || m_PixelFormat == kProceduralFormatARGB32))
    {
        // The copy holds the top level only, and records it as one level so that a later upload
        // of it reads no further.
        m_BakedData.assign(image.pixels, image.pixels + size_t(width) * size_t(height) * 4);
        m_BakedParameters.width = width;
        m_BakedParameters.height = height;
        m_BakedParameters.mipLevels = 1;
        m_BakedParameters.textureFormat = m_PixelFormat;
    }
    if (m_TextureFlags & kProceduralTextureRebindAtUpload)
        RebindToMaterial();
    ApplySettings(mipCount != 1);
    m_UploadState = kProceduralGeneratedUploaded;
}

// Callers check beforehand that the width is not 0 and that pixels are present.
void ProceduralTexture::UploadBakedData()
{
    ReleaseGpuTexture();
    UploadToDevice(m_BakedData.data(), m_BakedData.size(), m_BakedParameters.width, m_BakedParameters.height,
                   m_BakedParameters.textureFormat, m_BakedParameters.mipLevels, 1u, UploadColorSpace());
    m_TextureFlags |= kProceduralTextureHasDeviceTexture;
    m_UploadState = kProceduralBakedUploaded;
    ApplySettings(m_BakedParameters.mipLevels != 1);
    // Recorded so that a generated image of the same shape can reuse this device texture.
    m_UploadedWidth = m_BakedParameters.width;
    m_UploadedHeight = m_BakedParameters.height;
    m_UploadedMipCount = m_BakedParameters.mipLevels;
    m_UploadedFormat = m_BakedParameters.textureFormat;
    m_BakedData.clear();
}

void ProceduralTexture::UploadPlaceholder()
{
    static const uint8_t kPlaceholder[4] = {0xFF, 0x00, 0x00, 0xFF};
    ReleaseGpuTexture();
    // The 1 by 1 size is not written to the m_Uploaded fields.
    UploadToDevice(kPlaceholder, sizeof(kPlaceholder), 1, 1, kProceduralFormatARGB32, 1, 1u, 0);
    m_TextureFlags |= kProceduralTextureHasDeviceTexture;
    m_UploadState = kProceduralPlaceholderUploaded;
    ApplySettings(false);
}

void ProceduralTexture::ReleaseGpuTexture()
{
    // Does nothing while no upload has set the flag, so upload paths can call it unconditionally.
    if ((m_TextureFlags & kProceduralTextureHasDeviceTexture) && HasCurrentGfxDevice())
        CurrentGfxDevice().FreeTextureObject(m_TextureID);
}

void ProceduralTexture::ResetUploadedImage()
{
    // Forgets the recorded shape without freeing the device texture. A real image is at least 1
    // wide, so the next generated upload counts as changed.
    m_UploadedWidth = m_UploadedHeight = m_UploadedMipCount = 0;
    m_UploadedFormat = kProceduralNoFormat;
}

void ProceduralTexture::RebindToMaterial()
{
    ProceduralMaterial* material = m_Material;
    if (material != nullptr)
    {
        if (!material->HasPropertySheet())
            material->RebuildPropertySheet();
        // Names are collected first, so that SetTextureProperty does not modify the sheet while it
        // is being iterated. A source used in two slots is replaced in both.
        std::vector<FastPropertyName> replaced;
        for (const auto& entry : material->GetProperties().GetTexEnvs())
        {
            if (entry.second.texEnv != nullptr && entry.second.texEnv->GetTextureId().m_ID == m_ReplacedTextureID)
                replaced.push_back(entry.first);
        }
        for (FastPropertyName name : replaced)
            material->SetTextureProperty(name, this);
    }
    // Cleared even without a material or a matching slot, so the search runs once per copy.
    m_TextureFlags &= ~uint32_t(kProceduralTextureRebindAtUpload);
}
