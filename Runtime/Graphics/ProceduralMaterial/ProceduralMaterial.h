#pragma once
// ProceduralMaterial (class 185): a material whose texture properties are ProceduralTextures that
// the procedural texture engine computes from a package and the material's input values. It keeps
// its package and textures, the inputs with their limits, the linked data shared with the other
// materials of its link, and the flags and loading behaviour that decide when it is linked and
// generated; all queued work goes to the ProceduralMaterialSystem (skipped when there is none).

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Graphics/ProceduralMaterial/SubstanceInput.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Utilities/Mutex.h"

class ProceduralTexture;
class SubstanceArchive;
struct SubstanceEngineHandle;
struct SubstanceLinkedData;

// m_Flags bits.
enum ProceduralMaterialFlags : uint32_t
{
    kProceduralClearedOnRead = 0x1,
    kProceduralAnimated = 0x4,          // "$time" follows the game time
    kProceduralCopyWithoutTextures = 0x8,
    kProceduralConstantSizeAndSeed = 0x20, // "$outputsize" and "$randomseed" linked as constants
    kProceduralGenerateAfterLink = 0x40,   // generation was asked for before linking
    kProceduralKeepLinkedData = 0x80,      // single-material links store and reuse the package's linked data
    kProceduralBroken = 0x800,
    kProceduralKeepCpuCopy = 0x1000,       // generated 32-bit images also go to the textures' baked data
};

// m_LoadingBehavior values.
enum ProceduralLoadingBehavior
{
    kProceduralLoadNothingGenerateAfterLink = 0,
    kProceduralLoadLinkAndGenerate = 1,
    kProceduralLoadOnDemand = 2,
    kProceduralLoadBakedOnly = 3, // the package may be missing; textures keep their baked data
};

// One image input's texture and its pixels as 8-bit RGBA rows, captured on the main thread for the
// worker to send.
struct ProceduralImageInput
{
    Texture2D* texture = nullptr;
    uint8_t* pixels = nullptr; // memory label "Substance"
    int width = 0;
    int height = 0;
};

// Guards every read and write of any material's input values.
RecursiveMutex& ProceduralInputsMutex();

class ProceduralMaterial : public Tarnu::Material
{
public:
    static constexpr int kClassID = 185;

    ProceduralMaterial(MemoryLabel label, ObjectCreationMode mode);
    ~ProceduralMaterial() override;

    // Registered under a new instance id, reset to defaults and awakened with the mode.
    static ProceduralMaterial* NewProceduralMaterial(int mode, MemoryLabel label);

    // ---- Object ----
    void PostLoadAwake(int mode) override;
    // Loading thread: resolves references and queues linking unless loaded on demand.
    void PostLoadAwakeThreaded() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // ---- Material ----
    // Per-renderer instances are copies (CreateCopy).
    Tarnu::Material* NewInstanceObject() override;

    // ---- References and linked data ----
    // Package, image-input textures and textures; an unresolved texture or package marks the
    // material broken.
    void ResolveReferences(bool threaded);
    SubstanceEngineHandle* GetEngineHandle() const;
    bool IsLinked() const { return GetEngineHandle() != nullptr; }
    SubstanceLinkedData* GetLinkedData() const { return m_LinkedData; }
    void SetLinkedData(SubstanceLinkedData* linkedData) { m_LinkedData = linkedData; }
    void ReleaseLinkedData();

    // ---- Inputs and generation ----
    // Main thread: image inputs captured again, then generation queued (unless the textures come
    // from baked data only while playing).
    void RebuildTextures();
    // Queues the change with the system when an input of that name exists.
    void SetInputValue(const char* name, float x, float y = 0.0f, float z = 0.0f, float w = 0.0f);
    // Clamps and stores the value now; a constant "$outputsize" or "$randomseed" relinks the
    // material alone without its constants.
    void SetInputValueImmediately(const std::string& name, const SubstanceValue& value);
    void UpdateAnimation(float time);

    // ---- Copies ----
    // A material of the same package, textures (until its first rebuild) and inputs.
    ProceduralMaterial* CreateCopy();
    void CreateTexturesForCopy();
    // Every procedural material generated again, after every texture was uploaded again.
    static void RebuildAll();
    // Install and remove RebuildAll as the textures-reloaded callback.
    static void InitializeClass();
    static void CleanupClass();

    // ---- Fields ----
    PPtr<SubstanceArchive> m_SubstancePackage;
    SubstanceArchive* m_Package = nullptr;
    int32_t m_Width = 9;
    int32_t m_Height = 9;
    std::vector<PPtr<ProceduralTexture>> m_Textures;
    std::vector<ProceduralTexture*> m_TexturePointers;
    std::vector<SubstanceInput> m_Inputs;
    Hash128 m_Hash;
    std::vector<ProceduralImageInput> m_ImageInputs;
    int32_t m_AnimationUpdateRate = 42;
    float m_LastAnimationTime = 0.0f;
    uint32_t m_Flags = 0;
    int32_t m_LoadingBehavior = kProceduralLoadLinkAndGenerate;
    int32_t m_LoadGeneration = 0;

    bool IsBroken() const { return (m_Flags & kProceduralBroken) != 0; }
    void MarkBroken() { m_Flags |= kProceduralBroken; }
    SubstanceInput* FindInput(const std::string& name);

private:
    void MarkInputsForNewHandle();
    // Main thread: each image input's texture resolved and its pixels captured when readable.
    void CaptureImageInputs();

    SubstanceLinkedData* m_LinkedData = nullptr;
};
