/*
 * Starts the engine's classes and creates one recording device for the whole run, then gives each
 * test an initialised shader system and an empty call list. The environment must have run before a
 * fixture is built, because the fixture binds a reference to the device.
 */
#include "Tests/Native/Shaders/ShaderTestSupport.h"

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
// Null until the environment's SetUp has run, so ShaderTestDevice must not be called during static
// initialisation.
RecordingGfxDevice* gDevice = nullptr;

class ShaderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        StartEngineClasses();
        FinishEngineClasses();
        gDevice = new RecordingGfxDevice();
        SetCurrentGfxDevice(gDevice);
    }
    void TearDown() override
    {
        SetCurrentGfxDevice(gDevice);
        StopEngineClasses();
    }
};
// GoogleTest owns the registered environment and deletes it.
const ::testing::Environment* const kShaderTestSupportEnvironment = ::testing::AddGlobalTestEnvironment(new ShaderEnvironment);
} // namespace

RecordingGfxDevice& ShaderTestDevice()
{
    return *gDevice;
}

void ShaderSystemTest::SetUp()
{
    SetCurrentGfxDevice(gDevice);
    VorselInitialize();
    device.ClearCalls();
}

void ShaderSystemTest::TearDown()
{
    VorselCleanup();
}

ScopedShaderTexture::ScopedShaderTexture(int dimension)
    : texture(static_cast<ShaderTestTexture*>(ProduceObjectHelper<ShaderTestTexture>(kMemTexture, CreationModeDefault)))
{
    texture->dimension = dimension;
    RegisterObjectWithNewInstanceID(texture);
}

ScopedShaderTexture::~ScopedShaderTexture()
{
    DeleteObject(texture);
}
