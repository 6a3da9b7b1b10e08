#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Support/EngineClassStartup.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
RecordingGfxDevice* gDevice = nullptr;

class RenderEnvironment : public ::testing::Environment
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
const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new RenderEnvironment);
} // namespace

RecordingGfxDevice& RenderTestDevice()
{
    return *gDevice;
}

void RenderTest::SetUp()
{
    SetCurrentGfxDevice(gDevice);
    VorselInitialize();
    CreateBuiltinTextures();
    device.ClearCalls();
}

void RenderTest::TearDown()
{
    VorselCleanup();
}

Texture2D* NewTestTexture2D(int width, int height)
{
    Texture2D* texture = NewTexture2D(0, kMemTexture);
    texture->InitImage(width, height, 4, 0, 1);
    return texture;
}

Object* NewObjectWithComponent(const char* name, int classID)
{
    GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
    if (classID == 0)
        return gameObject;
    Component* component = AddComponentByName(*gameObject, ClassRegistry::Find(classID)->name.c_str(), nullptr);
    return component;
}

void DestroyWithGameObject(Component* component)
{
    DestroyObjectWithChecks(component->GetGameObject(), true);
}

Object* NewLevelManager(int classID, int slot)
{
    Object* manager = ProduceObjectOfClass(classID, 0, kMemDefault, CreationModeDefault);
    RegisterObjectWithNewInstanceID(manager);
    manager->ResetToDefaults();
    ManagerTable::Instance().Set(slot, static_cast<GameManager*>(manager));
    return manager;
}

dynamic_array<uint8_t> WriteObjectBytes(Object& object)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    object.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

bool ReadObjectBytes(Object& object, dynamic_array<uint8_t>& bytes)
{
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    object.ReadSerialized(transfer);
    return !transfer.HasFailed() && transfer.Finish() == bytes.size();
}
