/*
 * Packs a list of procedural materials into one block of linked data run by one engine handle.
 * PackSubstances prepares each material in turn, links those that got through as a batch, starts
 * the engine on the result and shares a reference-counted record among them. During a link the kit
 * calls SubstanceLinkerCallback, which finds the materials through two unguarded file-level
 * pointers, so two packings must not overlap. A failed package push, shuffle or output selection
 * breaks one material, while a failure in a shared step breaks the whole batch.
 */
#include "Runtime/Graphics/ProceduralMaterial/SubstanceLinker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceArchive.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceKit.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Set during the per-material loop of PackSubstances. It tells the callback whose identifiers are
// being renumbered when a link runs outside the batch link, as in AssignInputIdentifiers.
ProceduralMaterial* gCurrentPackingMaterial = nullptr;
// The materials of the batch being linked: the batch's link renumbers the outputs and inputs of
// all of them.
const std::vector<ProceduralMaterial*>* gLinkingBatch = nullptr;

// Matches on the package's identifier and writes the linked one. An input with internalIdentifier
// 7 that is renumbered to 42 keeps the 7 and gets linkedIdentifier 42. found is never reset here,
// so the caller must start it at false.
void FollowIdentifier(ProceduralMaterial& material, int kind, uint32_t oldIdentifier, uint32_t newIdentifier, bool& found)
{
    if (kind == 0)
    {
        for (ProceduralTexture* texture : material.m_TexturePointers)
        {
            if (texture != nullptr && texture->GetPackageUID() == oldIdentifier)
            {
                texture->SetLinkedUID(newIdentifier);
                found = true;
                return;
            }
        }
    }
    else if (kind == 1)
    {
        for (SubstanceInput& input : material.m_Inputs)
        {
            if (input.internalIdentifier == oldIdentifier)
            {
                input.linkedIdentifier = newIdentifier;
                found = true;
                return;
            }
        }
    }
}

void PackingError(const char* message, const ProceduralMaterial* material)
{
    // Instance id 0 is logged when no single material is to blame.
    LogErrorString(message, __LINE__, material != nullptr ? material->GetInstanceID() : 0);
}

void BreakAll(const std::vector<ProceduralMaterial*>& materials)
{
    for (ProceduralMaterial* material : materials)
        material->MarkBroken();
}

// These are the inputs that kProceduralConstantSizeAndSeed fixes at link time. IndexInputs uses
// the same test to accept that they are absent from the engine's input list, so both places must
// agree on the names.
bool IsConstantInputName(const std::string& name)
{
    return name == "$outputsize" || name == "$randomseed";
}

// Converting a float outside the int range is undefined in C++, so the ends saturate and NaN gives
// 0: 3.9 becomes 3 and 1e10 becomes INT32_MAX.
int32_t TruncatedScalar(float value)
{
    if (!(value == value))
        return 0;
    return value >= 2147483520.0f ? INT32_MAX : value <= -2147483648.0f ? INT32_MIN : int32_t(value);
}

// The linker's data is valid only until its handle is released, so whatever must outlive the
// session is copied. A null result means the allocation failed, since even an empty block asks for
// one byte.
void* CopyLinkedData(const void* data, size_t size)
{
    void* copy = LabeledAllocAligned(size > 0 ? size : 1, 32, kMemSubstance, kAllocateOptionReturnNullIfOutOfMemory,
                                     __FILE__, __LINE__);
    if (copy != nullptr && size > 0)
        std::memcpy(copy, data, size);
    return copy;
}

SubstanceEngineContext* EngineContext()
{
    ProceduralMaterialSystem* system = ProceduralMaterialSystemInstance();
    return system != nullptr ? system->GetContext() : nullptr;
}

// The linker's handle and context for one packing, released with the scope.
// Without a kit nothing opens.
struct LinkerSession
{
    SubstanceKit* kit;
    SubstanceLinkerContext* context = nullptr;
    SubstanceLinkerHandle* handle = nullptr;

    explicit LinkerSession(SubstanceKit* linkerKit) : kit(linkerKit) {}
    ~LinkerSession() { Release(); }
    bool Open()
    {
        if (kit == nullptr || kit->CreateLinkerContext(&context, kSubstanceLinkerVersion, kSubstanceEngineCode) != 0)
        {
            // Cleared so that Release does not hand back a context that was never created.
            context = nullptr;
            return false;
        }
        if (kit->SetLinkerCallback(context, kSubstanceLinkerCallbackSlot, SubstanceLinkerCallback) == 0 &&
            kit->CreateLinkerHandle(&handle, context) == 0)
            return true;
        // The context remains set here, and Release frees it later.
        handle = nullptr;
        return false;
    }
    // The handle was created from the context, so it is released first. Nulling both pointers lets
    // PackSubstances release early and the destructor call this again without a double release.
    void Release()
    {
        if (handle != nullptr)
            kit->ReleaseLinkerHandle(handle);
        if (context != nullptr)
            kit->ReleaseLinkerContext(context);
        handle = nullptr;
        context = nullptr;
    }
};

// Inputs of a material whose identifiers were never assigned get them from a link of the package
// alone.
bool AssignInputIdentifiers(SubstanceKit& kit, ProceduralMaterial& material)
{
    // A session of its own keeps this trial link out of the handle that collects the batch.
    LinkerSession session(&kit);
    const void* data = nullptr;
    size_t size = 0;
    SubstanceArchive* package = material.m_Package;
    if (!session.Open() || package == nullptr ||
        kit.PushAssemblyMemory(session.handle, package->GetPackageData(), size_t(package->GetPackageSize())) != 0 ||
        kit.Link(session.handle, &data, &size) != 0)
        return false;
    SubstanceEngineHandle* engine = nullptr;
    if (kit.InitEngineHandle(&engine, EngineContext(), data, size) == 0)
    {
        for (SubstanceInput& input : material.m_Inputs)
        {
            SubstanceInputDesc desc{};
            // internalIndex is still the position stored with the material, which fits a link of
            // its package alone. IndexInputs later overwrites it with the position in the batch's
            // engine handle, so this has to run earlier.
            if (kit.GetInputDesc(engine, input.internalIndex, &desc) == 0)
                input.internalIdentifier = desc.identifier;
        }
        // The engine handle goes before the session, whose release invalidates the linked data the
        // engine was started on.
        kit.ReleaseEngineHandle(engine);
    }
    return true;
}

// Finds each input's place in the engine handle's input list; false when an input that is not a
// linked constant is missing.
bool IndexInputs(SubstanceKit& kit, SubstanceEngineHandle* engine, ProceduralMaterial& material)
{
    bool complete = true;
    const bool constants = (material.m_Flags & kProceduralConstantSizeAndSeed) != 0;
    for (SubstanceInput& input : material.m_Inputs)
    {
        // This value marks an input that was not found, and a linked constant may keep it.
        input.internalIndex = 0xFFFFFFFFu;
        SubstanceInputDesc desc{};
        // The handle lists the inputs of the whole batch, so an input is found by its linked
        // identifier and not by its place in the material. GetInputDesc fails past the last input,
        // which ends the search.
        for (uint32_t index = 0; kit.GetInputDesc(engine, index, &desc) == 0; ++index)
        {
            if (desc.identifier == input.linkedIdentifier)
            {
                input.internalIndex = index;
                break;
            }
        }
        if (input.internalIndex == 0xFFFFFFFFu && !(constants && IsConstantInputName(input.name)))
            complete = false;
    }
    return complete;
}

// The packing's linked data: the package's stored data for a lone material that keeps it,
// otherwise a link, stored in the package for such a material or copied. Null after a failure
// (reported, materials broken); ownedCopy tells whether the data must be freed.
void* ProduceLinkedData(SubstanceKit& kit, LinkerSession& session, std::vector<ProceduralMaterial*>& batch,
                        size_t& size, bool& ownedCopy)
{
    ownedCopy = false;
    ProceduralMaterial& first = *batch.front();
    // Stored data describes one material, so a batch of two or more neither reads nor saves it,
    // even if its materials carry the flag.
    const bool lone = batch.size() == 1 && (first.m_Flags & kProceduralKeepLinkedData) != 0;
    SubstanceArchive* package = first.m_Package;
    if (lone && package != nullptr && package->HasLinkedBinaryData())
    {
        size = package->GetLinkedBinarySize();
        // The package keeps ownership. ownedCopy is still false, so the caller will not free this
        // block.
        return const_cast<uint8_t*>(package->GetLinkedBinaryData());
    }
    const void* linked = nullptr;
    size_t linkedSize = 0;
    // PackSubstances has already cleared gCurrentPackingMaterial, so without this pointer the
    // callback would find no material and the new identifiers would be lost.
    gLinkingBatch = &batch;
    const int linkResult = kit.Link(session.handle, &linked, &linkedSize);
    gLinkingBatch = nullptr;
    if (linkResult != 0)
    {
        PackingError("Failed to pack substances (substanceLinkerHandleLink)", &first);
        BreakAll(batch);
        return nullptr;
    }
    size = linkedSize;
    if (lone && package != nullptr)
    {
        if (package->SaveLinkedBinaryData(linked, linkedSize))
            return const_cast<uint8_t*>(package->GetLinkedBinaryData());
        // A failed save is not fatal: the code falls through to a plain copy that the record owns.
        LogWarningString(std::string("Failed to save SBSBIN data for material ") + first.GetName());
    }
    void* copy = CopyLinkedData(linked, linkedSize);
    if (copy == nullptr)
    {
        PackingError("Could not allocate memory for Substance linked data", nullptr);
        BreakAll(batch);
        return nullptr;
    }
    // Set only once the copy exists, so after any failure the caller has no data to free.
    ownedCopy = true;
    return copy;
}
}

// Null outside the per-material loop of PackSubstances.
ProceduralMaterial* CurrentPackingMaterial()
{
    return gCurrentPackingMaterial;
}

// The first material with a matching identifier takes the new one, and an identifier that matches
// nothing is ignored.
void SubstanceLinkerCallback(uint32_t, int kind, uint32_t oldIdentifier, uint32_t newIdentifier)
{
    bool found = false;
    if (gLinkingBatch != nullptr)
    {
        // Every material of the batch shares this link; each identifier belongs to one of them.
        for (ProceduralMaterial* material : *gLinkingBatch)
        {
            FollowIdentifier(*material, kind, oldIdentifier, newIdentifier, found);
            if (found)
                return;
        }
    }
    else if (gCurrentPackingMaterial != nullptr)
        FollowIdentifier(*gCurrentPackingMaterial, kind, oldIdentifier, newIdentifier, found);
}

// Gives each texture a new output whose channels are arranged for its format, and records whether
// an input changes it. On false, earlier textures in the list already carry their new identifiers,
// so the caller must give up the whole material.
bool ShuffleOutputs(SubstanceLinkerHandle* handle, const std::vector<ProceduralTexture*>& textures,
                    std::vector<SubstanceInput>& inputs)
{
    SubstanceKit* kit = GetSubstanceKit();
    if (kit == nullptr)
        return false;
    for (ProceduralTexture* texture : textures)
    {
        if (texture == nullptr)
            return false;
        ProceduralTexture& t = *texture;
        // Kept because the linked identifier is replaced by the shuffled output's further down.
        t.m_SourceUID = t.GetLinkedUID();
        t.m_TextureFlags &= ~uint32_t(kProceduralTextureChangedByInput);
        const uint32_t source = t.m_SourceUID;
        // Channels R, G, B, A.
        SubstanceShuffleChannel rgba[4];
        int32_t useLevels = 0;
        ProceduralTexture* alphaTexture = nullptr;
        if (t.GetLightmapFormat() == 4)
        {
            // The channels stay in place, but the second has its levels reversed, which takes
            // effect only with useLevels set.
            rgba[0] = {source, 0, 0.0f, 1.0f};
            rgba[1] = {source, 1, 1.0f, 0.0f};
            rgba[2] = {source, 2, 0.0f, 1.0f};
            rgba[3] = {source, 3, 0.0f, 1.0f};
            useLevels = 1;
        }
        else if (t.GetLightmapFormat() == 3)
        {
            // Source channel 1, with reversed levels, fills R, G and B, and source channel 0 goes
            // to alpha.
            rgba[0] = rgba[1] = rgba[2] = {source, 1, 1.0f, 0.0f};
            rgba[3] = {source, 0, 0.0f, 1.0f};
            useLevels = 1;
        }
        else
        {
            rgba[0] = {source, 0, 0.0f, 1.0f};
            rgba[1] = {source, 1, 0.0f, 1.0f};
            rgba[2] = {source, 2, 0.0f, 1.0f};
            rgba[3] = {source, t.Type == 5 ? 0 : 3, 0.0f, 1.0f};
            // AlphaSource names the Type of another texture in the list, and the first match
            // supplies its channel 0 as alpha. Without a match the alpha chosen above stays.
            if (t.AlphaSource != 0)
            {
                for (ProceduralTexture* sibling : textures)
                {
                    if (sibling != nullptr && sibling->Type == t.AlphaSource)
                    {
                        alphaTexture = sibling;
                        rgba[3] = {sibling->GetLinkedUID(), 0, 0.0f, 1.0f};
                        break;
                    }
                }
            }
        }
        SubstanceShuffleDesc shuffle;
        const bool argb = t.m_PixelFormat == kProceduralFormatARGB32;
        // Entry i is the RGBA index that goes to destination channel i. For ARGB32 this is 3, 0,
        // 1, 2, so alpha comes first and R, G, B follow; other formats keep 0, 1, 2, 3.
        const int order[4] = {argb ? 3 : 0, argb ? 0 : 1, argb ? 1 : 2, argb ? 2 : 3};
        for (int i = 0; i < 4; ++i)
            shuffle.channels[i] = rgba[order[i]];
        shuffle.useLevels = useLevels;

        // Translates the texture format into the kit's output code. RGBA32 and ARGB32 both give 0,
        // since the channel order above already tells them apart.
        const int format = t.m_PixelFormat == 12 ? 17 : t.m_PixelFormat == 33 ? 7 : t.m_PixelFormat == 34 ? 11 : 0;
        uint32_t output = 0;
        if (kit->CreateShuffledOutput(handle, &output, format, 0, 2, shuffle) != 0)
            return false;
        t.SetLinkedUID(output);

        for (SubstanceInput& input : inputs)
        {
            if (input.alteredTexturesUID.count(t.GetPackageUID()) != 0)
                t.m_TextureFlags |= kProceduralTextureChangedByInput;
            // A texture that borrows its alpha also depends on the inputs of the lender. If an
            // input alters only the lender, this texture's package identifier is added to the
            // input's set, so a change of that input counts for both.
            if (alphaTexture != nullptr && input.alteredTexturesUID.count(alphaTexture->GetPackageUID()) != 0)
            {
                input.alteredTexturesUID.insert(t.GetPackageUID());
                t.m_TextureFlags |= kProceduralTextureChangedByInput;
            }
        }
    }
    return true;
}

// The entries must not be null. Materials already broken are skipped; each other one ends up
// either broken or holding the shared record.
void PackSubstances(const std::vector<ProceduralMaterial*>& materials)
{
    if (materials.empty())
        return;
    SubstanceKit* kit = GetSubstanceKit();
    LinkerSession session(kit);
    if (!session.Open())
    {
        PackingError("Failed to initialize substance linker", nullptr);
        BreakAll(materials);
        return;
    }

    std::vector<ProceduralMaterial*> batch;
    for (ProceduralMaterial* material : materials)
    {
        if (material->IsBroken())
            continue;
        gCurrentPackingMaterial = material;
        // Drops the identifiers left by an earlier packing, whose shuffled outputs do not exist in
        // this session.
        for (ProceduralTexture* texture : material->m_TexturePointers)
        {
            if (texture != nullptr)
                texture->SetLinkedUID(texture->GetPackageUID());
        }
        // The first input speaks for the whole list: identifier 0 there means none were assigned
        // yet, and only then is the extra link made.
        if (!material->m_Inputs.empty() && material->m_Inputs[0].internalIdentifier == 0 &&
            !AssignInputIdentifiers(*kit, *material))
        {
            PackingError("Failed to initialize substance linker", material);
            material->MarkBroken();
            continue;
        }
        // A starting value; the callback overwrites it for inputs the batch link renumbers.
        for (SubstanceInput& input : material->m_Inputs)
            input.linkedIdentifier = input.internalIdentifier;
        SubstanceArchive* package = material->m_Package;
        // Materials may share a package, and its assembly goes into this session's handle once. If
        // two materials use it, the second finds the flag set and goes straight on to its outputs.
        if (package != nullptr && !package->IsPushed())
        {
            if (kit->PushAssemblyMemory(session.handle, package->GetPackageData(), size_t(package->GetPackageSize())) != 0)
            {
                PackingError("Failed to pack substance (substanceLinkerHandlePushAssemblyMemory)", material);
                material->MarkBroken();
                continue;
            }
            package->SetPushed(true);
        }
        if (!ShuffleOutputs(session.handle, material->m_TexturePointers, material->m_Inputs))
        {
            PackingError("Failed to pack substance (ShuffleOutputs)", material);
            material->MarkBroken();
            continue;
        }
        if (material->m_Flags & kProceduralConstantSizeAndSeed)
        {
            for (SubstanceInput& input : material->m_Inputs)
            {
                if (!IsConstantInputName(input.name))
                    continue;
                // The kit takes four integers whatever the input's component count, so all four
                // scalars are converted.
                const int32_t values[4] = {TruncatedScalar(input.value.scalar[0]), TruncatedScalar(input.value.scalar[1]),
                                           TruncatedScalar(input.value.scalar[2]), TruncatedScalar(input.value.scalar[3])};
                if (kit->SetConstant(session.handle, input.linkedIdentifier, values) != 0)
                    break;
            }
        }
        batch.push_back(material);
    }
    gCurrentPackingMaterial = nullptr;

    // The pushed flag refers to this session's handle, so it must be cleared on every way out, or
    // the next packing would skip the push into its new handle. It walks all materials rather than
    // the batch, because one that broke after its push has left its package flagged.
    auto clearPushed = [&materials]() {
        for (ProceduralMaterial* material : materials)
        {
            if (material->m_Package != nullptr)
                material->m_Package->SetPushed(false);
        }
    };
    if (batch.empty())
    {
        clearPushed();
        return;
    }
    // Starts from an empty selection, so that the link covers just what is selected below.
    if (kit->SelectOutputs(session.handle, kSubstanceSelectClear, 0) != 0)
    {
        PackingError("Failed to pack substances (substanceLinkerHandleSelectOutputs)", nullptr);
        BreakAll(batch);
        clearPushed();
        return;
    }
    // Runs backwards so that erasing an entry does not shift those still to visit: in a batch of
    // three, removing index 1 moves only index 2, which is already done.
    for (size_t i = batch.size(); i-- > 0;)
    {
        ProceduralMaterial* material = batch[i];
        for (ProceduralTexture* texture : material->m_TexturePointers)
        {
            // The texture needs no null check, since ShuffleOutputs has turned away any material
            // with a null entry.
            if (kit->SelectOutputs(session.handle, kSubstanceSelectOne, texture->m_SourceUID) != 0)
            {
                PackingError("Failed to pack substance (Substance_Linker_Select_Select)", material);
                material->MarkBroken();
                batch.erase(batch.begin() + std::ptrdiff_t(i));
                break;
            }
        }
    }
    if (batch.empty())
    {
        clearPushed();
        return;
    }

    void* memory = LabeledAllocAligned(sizeof(SubstanceLinkedData), 32, kMemSubstance,
                                       kAllocateOptionReturnNullIfOutOfMemory, __FILE__, __LINE__);
    if (memory == nullptr)
    {
        PackingError("Could not allocate memory for Substance data (PackSubstances)", nullptr);
        BreakAll(batch);
        clearPushed();
        return;
    }
    // Built in place in the aligned block, so plain delete does not apply: freeRecord runs the
    // destructor and then frees the memory.
    SubstanceLinkedData* linkedData = new (memory) SubstanceLinkedData();
    size_t size = 0;
    bool ownedCopy = false;
    linkedData->data = ProduceLinkedData(*kit, session, batch, size, ownedCopy);
    linkedData->size = size;
    clearPushed();
    // The linker's memory can go before the engine starts, because the data is by now a copy held
    // by the record or the package.
    session.Release();
    auto freeRecord = [&]() {
        // Data stored in the package stays there for later packings.
        if (ownedCopy)
            LabeledFree(linkedData->data, kMemSubstance);
        linkedData->~SubstanceLinkedData();
        LabeledFree(linkedData, kMemSubstance);
    };
    // ProduceLinkedData has already reported the failure and broken the batch, so only the record
    // is left to free.
    if (linkedData->data == nullptr)
    {
        freeRecord();
        return;
    }
    if (kit->InitEngineHandle(&linkedData->engineHandle, EngineContext(), linkedData->data, size) != 0)
    {
        linkedData->engineHandle = nullptr;
        PackingError("Failed to pack substances (substanceHandleInit)", batch.front());
        BreakAll(batch);
        freeRecord();
        return;
    }
    for (ProceduralMaterial* material : batch)
    {
        // A material whose inputs cannot be found drops out alone. With three materials and one
        // failure, the other two share the record and refCount ends at 2.
        if (!IndexInputs(*kit, linkedData->engineHandle, *material))
        {
            PackingError("Failed to pack substances (SubstanceInputDesc)", material);
            material->MarkBroken();
            continue;
        }
        // The new engine handle has none of the values yet.
        for (SubstanceInput& input : material->m_Inputs)
            input.flags |= kSubstanceInputSendToNewHandle;
        material->SetLinkedData(linkedData);
        linkedData->refCount += 1;
    }
    // No material took the record, so nothing else would release it. The engine handle goes first,
    // then the data it was started on.
    if (linkedData->refCount == 0)
    {
        kit->ReleaseEngineHandle(linkedData->engineHandle);
        freeRecord();
    }
}
