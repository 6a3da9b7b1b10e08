/*
 * Starts the engine's classes once for the test program and builds the registered objects that
 * rendering tests work with. A global test environment registers two extra classes, finishes class
 * startup and installs one recording device; RenderTest then brings the shader system and built-in
 * textures up and down around each test. The makers follow one pattern: create a game object,
 * produce the component, give it an instance ID, then attach it. Their results belong to the
 * caller, who destroys them before the fixture's TearDown.
 */
#include "Tests/Native/SceneRendering/SceneRenderingTestSupport.h"

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Camera/SceneSettings.h"
#include "Tests/Native/Support/EngineClassStartup.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
// Null until the environment's SetUp has run, and shared by all the tests after that.
RecordingGfxDevice* gDevice = nullptr;

// Counts the message before running the callback, so the callback already sees the new count. An
// empty callback is allowed.
void OnWillRenderObject(Object* receiver, int, MessageData&)
{
    WillRenderReceiver& component = static_cast<WillRenderReceiver&>(*receiver);
    ++component.received;
    if (component.onWillRender)
        component.onWillRender(component);
}

// Classes that no level brings: a receiver of the culling message and the occlusion portal.
void RegisterTestClasses()
{
    // The class is added to the registry in the first callback and its message handler in the
    // second, because the handler is attached to a class that must already be known.
    RegisterClassCallbacks(WillRenderReceiver::kClassID, [] {
        ClassRegistry::Add(WillRenderReceiver::kClassID, ClassID_Component, "WillRenderReceiver", sizeof(WillRenderReceiver),
                           ProduceObjectHelper<WillRenderReceiver>, false);
    }, [] { AddMessageHandlerForClass(WillRenderReceiver::kClassID, kOnWillRenderObject, OnWillRenderObject); }, nullptr, nullptr);
    RegisterClassCallbacks(OcclusionPortal::kClassID, [] {
        ClassRegistry::Add(OcclusionPortal::kClassID, ClassID_Component, "OcclusionPortal", sizeof(OcclusionPortal),
                           ProduceObjectHelper<OcclusionPortal>, false);
    }, nullptr, nullptr, nullptr);
}

// Runs once around the whole test program, not around each test.
class RenderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The test classes are passed in here so that they are registered before
        // FinishEngineClasses closes the startup.
        StartEngineClasses(RegisterTestClasses);
        FinishEngineClasses();
        gDevice = new RecordingGfxDevice();
        SetCurrentGfxDevice(gDevice);
    }
    void TearDown() override
    {
        // Class shutdown needs a current device, so the shared one is installed again in case a
        // test left another in its place.
        SetCurrentGfxDevice(gDevice);
        StopEngineClasses();
    }
};
// The initialiser registers the environment before main runs; the test framework takes ownership
// of it.
const ::testing::Environment* const kSceneRenderingTestSupportEnvironment = ::testing::AddGlobalTestEnvironment(new RenderEnvironment);
} // namespace

RecordingGfxDevice& RenderTestDevice()
{
    // Must not be called before the environment has started. RenderTest's device member calls it
    // when a fixture is constructed, which happens later than that.
    return *gDevice;
}

void RenderTest::SetUp()
{
    // Installed again for each test, as the previous one may have switched devices.
    SetCurrentGfxDevice(gDevice);
    VorselInitialize();
    CreateBuiltinTextures();
    // Forgets the calls made while building the textures, so a test counts its own calls alone.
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
    // The class is found by number and added by name, so a classID other than 0 must already be
    // registered.
    Component* component = AddComponentByName(*gameObject, ClassRegistry::Find(classID)->name.c_str(), nullptr);
    return component;
}

TestRenderer* NewTestRenderer(const char* name)
{
    GameObject* gameObject = static_cast<GameObject*>(NewObjectWithComponent(name, 0));
    // Produced directly and not by name through the registry, so the ID, the attachment and the
    // awake call are done by hand, in that order.
    TestRenderer* renderer = static_cast<TestRenderer*>(ProduceObjectHelper<TestRenderer>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(renderer);
    gameObject->AttachComponent(*renderer);
    renderer->PostLoadAwake(kDidLoadFromDisk);
    return renderer;
}

// Takes the whole game object, so the component and its siblings are gone afterwards; two
// components of one object must not both be passed here.
void DestroyWithGameObject(Component* component)
{
    DestroyObjectWithChecks(component->GetGameObject(), true);
}

Object* NewLevelManager(int classID, int slot)
{
    Object* manager = ProduceObjectOfClass(classID, 0, kMemDefault, CreationModeDefault);
    manager->ResetToDefaults();
    // Replaces whatever the slot held without destroying it. The caller keeps the old manager if
    // it matters, and clears the slot before destroying this one.
    ManagerTable::Instance().Set(slot, static_cast<GameManager*>(manager));
    return manager;
}

WillRenderReceiver* AddWillRenderReceiver(Component& component)
{
    WillRenderReceiver* receiver = static_cast<WillRenderReceiver*>(ProduceObjectHelper<WillRenderReceiver>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(receiver);
    component.GetGameObject()->AttachComponent(*receiver);
    receiver->PostLoadAwake(0);
    return receiver;
}

OcclusionPortal* NewOcclusionPortal(bool open)
{
    GameObject* gameObject = static_cast<GameObject*>(NewObjectWithComponent("portal", 0));
    OcclusionPortal* portal = static_cast<OcclusionPortal*>(ProduceObjectHelper<OcclusionPortal>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(portal);
    gameObject->AttachComponent(*portal);
    portal->m_Open = open ? 1 : 0;
    return portal;
}

// The capabilities are copied in the initialiser, before the body changes them, so the destructor
// can restore the whole set in one assignment.
ScopedShadowCaps::ScopedShadowCaps() : m_Saved(gGraphicsCaps)
{
    CreateTempRenderTexturePool();
    gGraphicsCaps.hasRenderToTexture = true;
    gGraphicsCaps.shaderCaps = 20;
    gGraphicsCaps.supportedRenderTextureFormats[kRTFormatDepth] = true;
    gGraphicsCaps.supportedRenderTextureFormats[kRTFormatARGB32] = true;
    gGraphicsCaps.hasRenderToCubemap = true;
    gGraphicsCaps.hasRenderTargetCubemapFaces = true;
    gGraphicsCaps.npotRenderTextureSupport = kNPOTFull;
    gGraphicsCaps.videoMemoryMB = 256.0f;
    gGraphicsCaps.maxRenderTextureSize = 256;
    gGraphicsCaps.maxCubeMapSize = 256;
}

ScopedShadowCaps::~ScopedShadowCaps()
{
    gGraphicsCaps = m_Saved;
    DestroyTempRenderTexturePool();
}
