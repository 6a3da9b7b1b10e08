/*
 * Sets up the engine classes and recording device once per run, and gives each test a clean
 * library, device record and object list. The New helpers create an object, register it, fill its
 * fields and track its instance ID; textures and materials are awakened last. TearDown undoes this
 * in reverse, stopping the system before it deletes any object.
 */
#include "Tests/Native/ProceduralMaterial/ProceduralTestSupport.h"

#include "External/vorsel/Library/VorselGlobals.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
// Filled in before the first test runs, so fixtures can bind a reference to it when they are
// constructed.
RecordingGfxDevice* gDevice = nullptr;

class ProceduralEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        StartEngineClasses();
        FinishEngineClasses();
        gDevice = new RecordingGfxDevice();
        SetCurrentGfxDevice(gDevice);
    }
};
// Registered during static initialisation, before the tests start; the test framework takes
// ownership of the object.
const ::testing::Environment* const kProceduralTestSupportEnvironment = ::testing::AddGlobalTestEnvironment(new ProceduralEnvironment);
}

RecordingGfxDevice& ProceduralTestDevice()
{
    return *gDevice;
}

SubstanceInput MakeInput(const char* name, int internalType, uint32_t identifier)
{
    SubstanceInput input;
    input.name = name;
    input.internalType = internalType;
    input.internalIdentifier = identifier;
    return input;
}

void ProceduralTest::SetUp()
{
    SetCurrentGfxDevice(gDevice);
    VorselInitialize();
    device.ClearCalls();
    device.ClearUploads();
}

void ProceduralTest::TearDown()
{
    // First, so the worker cannot touch objects while they are deleted below.
    DestroyProceduralMaterialSystem();
    // Newest first, so materials go before the textures and packages they were built from.
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
    {
        // Looked up by ID because a test may already have deleted the object.
        if (Object* object = FindObjectWithInstanceID(*it))
            DeleteObject(object);
    }
    m_Objects.clear();
    VorselCleanup();
}

void ProceduralTest::StartSystem()
{
    ASSERT_TRUE(CreateProceduralMaterialSystem());
}

SubstanceArchive* ProceduralTest::NewPackage(const std::vector<uint32_t>& inputs, const std::vector<uint32_t>& outputs)
{
    SubstanceArchive* package = static_cast<SubstanceArchive*>(ProduceObjectHelper<SubstanceArchive>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(package);
    const std::string assembly = FakeSubstanceKit::Assembly(inputs, outputs);
    package->SetPackageData(assembly.data(), assembly.size());
    return Track(package);
}

ProceduralTexture* ProceduralTest::NewTexture(uint32_t uid, int format)
{
    ProceduralTexture* texture = static_cast<ProceduralTexture*>(ProduceObjectHelper<ProceduralTexture>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(texture);
    texture->ResetToDefaults();
    // Puts uid in both halves: 10 gives 0x0000000A0000000A. The cast comes before the shift, which
    // needs 64 bits.
    texture->m_SubstanceTextureUID = uint64_t(uid) << 32 | uid;
    texture->Type = int32_t(uid);
    texture->Format = format;
    texture->PostLoadAwake(kDidLoadFromDisk);
    return Track(texture);
}

ProceduralMaterial* ProceduralTest::NewMaterial(SubstanceArchive* package, const std::vector<ProceduralTexture*>& textures,
                                                const std::vector<SubstanceInput>& inputs, uint32_t flags, int loadingBehavior)
{
    ProceduralMaterial* material = static_cast<ProceduralMaterial*>(ProduceObjectHelper<ProceduralMaterial>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(material);
    material->ResetToDefaults();
    material->m_SubstancePackage = PPtr<SubstanceArchive>(package);
    for (ProceduralTexture* texture : textures)
        material->m_Textures.push_back(PPtr<ProceduralTexture>(texture));
    material->m_Inputs = inputs;
    material->m_Flags = flags;
    material->m_LoadingBehavior = loadingBehavior;
    Track(material);
    // Must follow the field assignments, since awakening resolves the references and acts on the
    // flags and loading behaviour.
    material->PostLoadAwake(kDidLoadFromDisk);
    return material;
}
