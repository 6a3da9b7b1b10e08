/*
 * Keeps a procedural material's references, input values and engine data consistent from load to
 * destruction. Loading resolves the package and textures and then hands the material to the
 * system, which links it and generates its images. Input changes go through the system too, which
 * either queues them or calls back to store them at once. Input values are guarded by one mutex
 * shared by all materials, while the linked data is reference counted between materials. A copy
 * borrows its source's textures until its first rebuild gives it its own.
 */
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"

#include <algorithm>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceArchive.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceKit.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceLinker.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Runtime/Graphics/PixelImageView.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
typedef RecursiveMutex::AutoLock Lock;

// A reference resolved on the loading thread (kept only when of the expected class) or found or
// loaded on this one.
template<class T>
T* ResolveReference(const PPtr<T>& reference, bool threaded)
{
    // PPtr::Resolve may load the object, so it is left to the non-threaded path; the threaded path
    // looks up by instance id and checks the class.
    if (!threaded)
        return reference.Resolve();
    return CastResolvedObject<T>(ResolveInstanceIDFromAnyThread(reference.GetInstanceID()));
}
}

RecursiveMutex& ProceduralInputsMutex()
{
    // Built on first use. It has to be recursive: SetInputValue holds it while the system may call
    // SetInputValueImmediately, which locks it again on the same thread.
    static RecursiveMutex mutex;
    return mutex;
}

ProceduralMaterial::ProceduralMaterial(MemoryLabel label, ObjectCreationMode mode) : Material(label, mode)
{
    // The system's wait counts only materials of its current load generation, so the number is
    // taken at creation.
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        m_LoadGeneration = system->GetLoadGeneration();
}

ProceduralMaterial::~ProceduralMaterial()
{
    // Must come first: it waits until the worker has finished with this material's linked data,
    // which the next step may free.
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->UnregisterMaterial(this);
    ReleaseLinkedData();
    // Textures that outlive the material find it gone instead of dangling.
    for (ProceduralTexture* texture : m_TexturePointers)
    {
        // A copy that was never rebuilt points at its source's textures; those belong to another
        // material and keep their owner.
        if (texture != nullptr && texture->GetMaterial() == this)
            texture->ClearMaterial();
    }
    for (ProceduralImageInput& entry : m_ImageInputs)
        FreeSubstancePixels(entry.pixels);
}

ProceduralMaterial* ProceduralMaterial::NewProceduralMaterial(int mode, MemoryLabel label)
{
    ProceduralMaterial* material = static_cast<ProceduralMaterial*>(ProduceObjectHelper<ProceduralMaterial>(label, CreationModeDefault));
    if (material == nullptr)
        return nullptr;
    // The id has to exist before the awake step, which can put the material into the system's
    // lists.
    RegisterObjectWithNewInstanceID(material);
    material->ResetToDefaults();
    material->PostLoadAwake(mode);
    return material;
}

// ---- Object ----

void ProceduralMaterial::PostLoadAwakeThreaded()
{
    // Resolving goes first because it may mark the material broken, and QueueLinking ignores
    // broken materials.
    ResolveReferences(true);
    if (m_LoadingBehavior != kProceduralLoadOnDemand && m_LoadingBehavior != kProceduralLoadBakedOnly)
    {
        if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
            system->QueueLinking(this);
    }
}

void ProceduralMaterial::PostLoadAwake(int mode)
{
    Material::PostLoadAwake(mode);
    ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance();
    // With bit 0x2 set, resolving, capturing and queueing are all skipped here, and only the
    // registration below remains.
    if ((mode & 0x2) == 0)
    {
        ResolveReferences(false);
        // Needs the entries that ResolveReferences has just made; without them there is nowhere to
        // store pixels.
        CaptureImageInputs();
        if (system != nullptr)
            system->QueueSubstance(this);
    }
    if (system != nullptr)
        system->RegisterMaterial(this);
}

template<class TransferFunction>
void ProceduralMaterial::Transfer(TransferFunction& transfer)
{
    Material::Transfer(transfer);
    transfer.Transfer(m_Width, "m_Width");
    transfer.Transfer(m_Height, "m_Height");
    transfer.Transfer(m_Textures, "m_Textures");
    transfer.Transfer(m_Flags, "m_Flags");
    if constexpr (TransferFunction::IsReading())
    {
        // Bit 0 of the flags supplies a starting value for the loading behaviour before the field
        // itself is transferred. Flags of 0x5 give behaviour 1 (link and generate) and leave 0x4
        // in m_Flags.
        m_LoadingBehavior = int32_t(m_Flags & kProceduralClearedOnRead);
        m_Flags &= ~uint32_t(kProceduralClearedOnRead);
    }
    transfer.Transfer(m_LoadingBehavior, "m_LoadingBehavior");
    transfer.Transfer(m_SubstancePackage, "m_SubstancePackage");
    if constexpr (TransferFunction::IsReading() || TransferFunction::IsWriting() || TransferFunction::IsBuildingTypeTree())
    {
        // Held for the whole vector, since reading replaces elements that other threads reach
        // through the same mutex.
        Lock lock(ProceduralInputsMutex());
        transfer.Transfer(m_Inputs, "m_Inputs");
    }
    else
    {
        // The remap visits the inputs' texture references only.
        Lock lock(ProceduralInputsMutex());
        for (SubstanceInput& input : m_Inputs)
            transfer.Transfer(input.value.texture, "texture");
    }
    transfer.Transfer(m_AnimationUpdateRate, "m_AnimationUpdateRate");
    transfer.Transfer(m_Hash, "m_Hash");
}

void ProceduralMaterial::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ProceduralMaterial::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ProceduralMaterial::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ProceduralMaterial::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ProceduralMaterial"); }

template void ProceduralMaterial::Transfer(WriteStreamTransfer&);
template void ProceduralMaterial::Transfer(ReadStreamTransfer&);
template void ProceduralMaterial::Transfer(ReferenceRemapTransfer&);
template void ProceduralMaterial::Transfer(TypeTreeBuildTransfer&);

Tarnu::Material* ProceduralMaterial::NewInstanceObject()
{
    return CreateCopy();
}

// ---- References and linked data ----

void ProceduralMaterial::ResolveReferences(bool threaded)
{
    if (m_Textures.empty())
    {
        MarkBroken();
        return;
    }
    m_Package = ResolveReference(m_SubstancePackage, threaded);
    // Only a baked-only material can do without its package, because its textures already hold
    // their data.
    if (m_Package == nullptr && m_LoadingBehavior != kProceduralLoadBakedOnly)
    {
        MarkBroken();
        return;
    }
    // Counts image inputs only, in input order, exactly as CaptureImageInputs does. For the inputs
    // float, image, float, image, the entries 0 and 1 belong to inputs 1 and 3; the two loops must
    // keep counting alike.
    size_t imageIndex = 0;
    for (const SubstanceInput& input : m_Inputs)
    {
        if (input.internalType != kSubstanceInternalTypeImage)
            continue;
        // Entries are reused on a repeated resolve, so pixels captured earlier are kept.
        if (imageIndex == m_ImageInputs.size())
            m_ImageInputs.emplace_back();
        m_ImageInputs[imageIndex++].texture = ResolveReference(input.value.texture, threaded);
    }
    if (m_TexturePointers.size() != m_Textures.size())
        m_TexturePointers.resize(m_Textures.size(), nullptr);
    for (size_t i = 0; i < m_Textures.size(); ++i)
    {
        ProceduralTexture* texture = ResolveReference(m_Textures[i], threaded);
        m_TexturePointers[i] = texture;
        if (texture == nullptr)
        {
            // Stops at the first missing texture; the pointers after it keep their former values,
            // null on a first resolve.
            MarkBroken();
            return;
        }
        // A texture that already has an owner keeps it, which lets a copy refer to its source's
        // textures without taking them over.
        texture->SetMaterialIfUnset(this);
    }
}

SubstanceEngineHandle* ProceduralMaterial::GetEngineHandle() const
{
    return m_LinkedData != nullptr ? m_LinkedData->engineHandle : nullptr;
}

// Drops this material's share of the linked data. The last holder frees everything, any other only
// lowers the count; either way the pointer is cleared, so IsLinked turns false.
void ProceduralMaterial::ReleaseLinkedData()
{
    if (m_LinkedData != nullptr)
    {
        if (m_LinkedData->refCount == 1)
        {
            // The engine handle goes before the binary data it is stored with.
            if (SubstanceKit* kit = GetSubstanceKit(); kit != nullptr && m_LinkedData->engineHandle != nullptr)
                kit->ReleaseEngineHandle(m_LinkedData->engineHandle);
            // Data that the package itself holds is left to the package; only a separate block is
            // freed here.
            const bool packageOwned = m_Package != nullptr && m_LinkedData->data == m_Package->GetLinkedBinaryData();
            if (!packageOwned && m_LinkedData->data != nullptr)
                LabeledFree(m_LinkedData->data, kMemSubstance);
            // The memory comes from the labelled allocator, so destruction and freeing are two
            // separate steps.
            m_LinkedData->~SubstanceLinkedData();
            LabeledFree(m_LinkedData, kMemSubstance);
        }
        else
            m_LinkedData->refCount -= 1;
    }
    m_LinkedData = nullptr;
    // The next engine handle will have seen none of the values, so every input has to be sent
    // again, not just the changed ones.
    MarkInputsForNewHandle();
}

void ProceduralMaterial::MarkInputsForNewHandle()
{
    Lock lock(ProceduralInputsMutex());
    for (SubstanceInput& input : m_Inputs)
        input.flags |= kSubstanceInputSendToNewHandle;
}

// ---- Inputs and generation ----

void ProceduralMaterial::RebuildTextures()
{
    // Tested before the rest because a fresh copy still refers to its source's textures, and
    // generating now would write into those.
    if (m_Flags & kProceduralCopyWithoutTextures)
    {
        CreateTexturesForCopy();
        return;
    }
    if (IsGamePlaying() && m_LoadingBehavior == kProceduralLoadBakedOnly)
        return;
    // Pixels are captured before the request is queued, so that the worker finds current images.
    CaptureImageInputs();
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->QueueSubstance(this);
}

// Refreshes the CPU pixels of each image input. An entry changes only after a complete extraction;
// when any step fails, the earlier pixels and their size stay together and the input is not marked
// as changed.
void ProceduralMaterial::CaptureImageInputs()
{
    Lock lock(ProceduralInputsMutex());
    size_t imageIndex = 0;
    for (SubstanceInput& input : m_Inputs)
    {
        if (input.internalType != kSubstanceInternalTypeImage || imageIndex >= m_ImageInputs.size())
            continue;
        ProceduralImageInput& entry = m_ImageInputs[imageIndex++];
        // Resolved again here because SetInputValueImmediately can have replaced the input's
        // reference since the last resolve.
        entry.texture = input.value.texture.Resolve();
        Texture2D* texture = entry.texture;
        if (texture == nullptr || !texture->HasImageData() || texture->GetImageWidth() <= 0 || texture->GetImageHeight() <= 0)
            continue;
        const int width = texture->GetImageWidth(), height = texture->GetImageHeight();
        // The arithmetic is done in size_t to keep large images from overflowing int. A 64 x 32
        // texture takes 64 * 32 * 4 = 8192 bytes, with rows of 256.
        uint8_t* pixels = AllocateSubstancePixels(size_t(width) * size_t(height) * 4);
        if (pixels == nullptr)
            continue;
        PixelImageView view(kTexFormatRGBA32, width, height, width * 4, pixels);
        if (!texture->ExtractImage(view, 0))
        {
            FreeSubstancePixels(pixels);
            continue;
        }
        // The old block is freed only now that its replacement is filled; a null pointer on the
        // first capture is accepted.
        FreeSubstancePixels(entry.pixels);
        entry.pixels = pixels;
        entry.width = width;
        entry.height = height;
        input.flags |= kSubstanceInputChanged;
    }
}

// Linear search by exact name, first match wins. The pointer leads into m_Inputs, so it is good
// only while the vector is unchanged and the inputs mutex is held.
SubstanceInput* ProceduralMaterial::FindInput(const std::string& name)
{
    for (SubstanceInput& input : m_Inputs)
    {
        if (input.name == name)
            return &input;
    }
    return nullptr;
}

void ProceduralMaterial::SetInputValue(const char* name, float x, float y, float z, float w)
{
    Lock lock(ProceduralInputsMutex());
    // Unknown names are dropped here, so no request carries a value without an input.
    if (FindInput(name) == nullptr)
        return;
    SubstanceValue value;
    value.scalar[0] = x;
    value.scalar[1] = y;
    value.scalar[2] = z;
    value.scalar[3] = w;
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->QueueInput(this, name, value);
}

void ProceduralMaterial::SetInputValueImmediately(const std::string& name, const SubstanceValue& wanted)
{
    Lock lock(ProceduralInputsMutex());
    SubstanceInput* input = FindInput(name);
    if (input == nullptr)
        return;
    SubstanceValue value = wanted;
    // Clamping works on a local copy with the limits of the stored input; the caller's value stays
    // as it was.
    SubstanceInput::ClampValue(*input, value);
    // Textures are stored as a reference. Otherwise only the components the input has are written:
    // a two-component input takes x and y and leaves the rest alone.
    if (input->type == kSubstanceInputTypeTexture)
        input->value.texture = value.texture;
    else
        std::copy(value.scalar, value.scalar + input->ComponentCount(), input->value.scalar);
    input->flags |= kSubstanceInputChanged;
    // As constants these two values are part of the linked data, so a new value needs a new link.
    // The flag is cleared before packing so that the values are ordinary inputs this time, and the
    // old data is released first because other materials may share it.
    if ((m_Flags & kProceduralConstantSizeAndSeed) && (name == "$outputsize" || name == "$randomseed"))
    {
        m_Flags &= ~uint32_t(kProceduralConstantSizeAndSeed);
        ReleaseLinkedData();
        PackSubstances(std::vector<ProceduralMaterial*>{this});
    }
}

void ProceduralMaterial::UpdateAnimation(float time)
{
    // A rate below 1 turns animation off.
    if (m_AnimationUpdateRate < 1)
        return;
    // The rate is in milliseconds. At the default 42, an update at 1.0 s is followed by one after
    // 1.042 s. A time earlier than the last one also passes, so animation goes on after the clock
    // is reset.
    if (!(time < m_LastAnimationTime || time > m_LastAnimationTime + float(m_AnimationUpdateRate) / 1000.0f))
        return;
    m_LastAnimationTime = time;
    // The order matters: RebuildTextures turns the queued "$time" value into a generation request.
    SetInputValue("$time", time);
    RebuildTextures();
}

// ---- Copies ----

ProceduralMaterial* ProceduralMaterial::CreateCopy()
{
    ProceduralMaterial* copy = NewProceduralMaterial(kInstantiateOrCreateFromCodeAwakeFromLoad, kMemBaseObject);
    if (copy == nullptr)
        return nullptr;
    copy->m_SubstancePackage = m_SubstancePackage;
    copy->m_Width = m_Width;
    copy->m_Height = m_Height;
    copy->m_Textures = m_Textures;
    {
        // Only the source's inputs are read under the lock, since the worker may be using them.
        Lock lock(ProceduralInputsMutex());
        copy->m_Inputs = m_Inputs;
    }
    // Replaces the whole flag word, including a broken mark left by awakening the still empty
    // copy. Source flags of 0x24 become 0x4 after the mask and 0x8C with the two added bits.
    copy->m_Flags = (m_Flags & ~uint32_t(kProceduralCopyWithoutTextures | kProceduralConstantSizeAndSeed | kProceduralKeepLinkedData)) |
                    kProceduralCopyWithoutTextures | kProceduralKeepLinkedData;
    copy->m_LoadingBehavior = m_LoadingBehavior;
    // Runs after the flags are assigned, so a broken mark set here stays.
    copy->ResolveReferences(false);
    return copy;
}

void ProceduralMaterial::CreateTexturesForCopy()
{
    // Cleared at once, so the next RebuildTextures takes the normal path instead of copying again.
    m_Flags &= ~uint32_t(kProceduralCopyWithoutTextures);
    if (IsGamePlaying() && m_LoadingBehavior == kProceduralLoadBakedOnly)
        return;
    for (PPtr<ProceduralTexture>& reference : m_Textures)
    {
        ProceduralTexture* texture = reference.Resolve();
        ProceduralTexture* copy = texture != nullptr ? ProceduralTexture::CreateCopyFor(*texture, this) : nullptr;
        // A failed copy leaves id 0, which the resolve below finds null and answers by marking the
        // material broken.
        reference.SetInstanceID(copy != nullptr ? copy->GetInstanceID() : 0);
    }
    MarkInputsForNewHandle();
    // The cached pointers still lead to the source's textures until this resolve replaces them
    // with the new copies.
    ResolveReferences(false);
    // Records that generation is wanted, because the material is only queued for linking here.
    if (m_LoadingBehavior == kProceduralLoadNothingGenerateAfterLink)
        m_Flags |= kProceduralGenerateAfterLink;
    if (ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance())
        system->QueueLinking(this);
}

void ProceduralMaterial::InitializeClass()
{
    SetTexturesReloadedCallback(RebuildAll);
}

void ProceduralMaterial::CleanupClass()
{
    SetTexturesReloadedCallback(nullptr);
}

void ProceduralMaterial::RebuildAll()
{
    dynamic_array<int> ids(kMemDynamicArray);
    Object::FindAllDerivedObjects(ProceduralMaterial::kClassID, &ids, 1);
    if (ids.empty())
        return;
    ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance();
    // Work in progress is finished first, so no older result is uploaded after the textures are
    // reset.
    if (system != nullptr)
        system->WaitForGeneration(nullptr);
    for (int id : ids)
    {
        // Objects are held by id and looked up one by one; one that is gone gives null and is
        // skipped.
        ProceduralMaterial* material = PPtr<ProceduralMaterial>(id).Resolve();
        if (material == nullptr)
            continue;
        for (const PPtr<ProceduralTexture>& reference : material->m_Textures)
        {
            ProceduralTexture* texture = reference.Resolve();
            if (texture == nullptr)
                continue;
            texture->ResetUploadedImage();
            // Baked textures have their data at hand and reload directly; the others are generated
            // again below.
            if (material->m_LoadingBehavior == kProceduralLoadBakedOnly)
                texture->ReloadToDevice();
        }
        if (material->m_LoadingBehavior != kProceduralLoadBakedOnly)
            material->RebuildTextures();
    }
    // Usage 3 gives the worker normal priority while this thread waits; the former usage returns
    // when the scope ends.
    ScopedProcessorUsage usage(3);
    if (system != nullptr)
        system->WaitForGeneration(nullptr);
}
