/*
 * Builds the engine state that rendering tests lean on: fixture scripts started through a global
 * gtest environment, renderers on game objects, and a stand-alone render manager, screen and
 * shader assets for camera tests. The device fixtures stack, GLES2BlitCopyTest on GLES2CameraTest
 * on GLES2DeviceTest, so a derived SetUp runs its base first. The manager table and the screen
 * manager are process-wide, so whatever a test replaces there is saved and put back.
 */
#include "Tests/Native/Rendering/RenderingTestSupport.h"

#include <fstream>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/GameObjectUtility.h"

namespace
{
class RenderingEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_NE(StartScriptFixtures(TARNU_RENDER_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "RenderingFixtures"),
                  nullptr);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new RenderingEnvironment);
}

TestRenderer* NewRendererObject(const char* name)
{
    Tarnu::GameObject* gameObject = NewGameObject(name);
    TestRenderer* renderer = static_cast<TestRenderer*>(ProduceObjectHelper<TestRenderer>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(renderer);
    gameObject->AttachComponent(*renderer);
    // Comes last, once the renderer has an instance ID and a game object. The renderer is then
    // only queued; UpdateQueuedRenderers has to run before a cull can find it.
    renderer->PostLoadAwake(kDidLoadFromDisk);
    return renderer;
}

void DestroyRendererObject(TestRenderer* renderer)
{
    DestroyGameObjectHierarchy(*renderer->GetGameObject());
}

// The old manager is read in the initializer list, before the body overwrites the slot.
ScopedRenderManager::ScopedRenderManager() : m_Saved(GetGameManager(ManagerContext_RenderManager))
{
    m_Manager = static_cast<RenderManager*>(ProduceObjectOfClass(ClassID_RenderManager, 0, kMemBaseObject, CreationModeDefault));
    ManagerTable::Instance().Set(ManagerContext_RenderManager, m_Manager);
}

ScopedRenderManager::~ScopedRenderManager()
{
    // The slot is restored before the delete, so the table never points at a destroyed manager.
    ManagerTable::Instance().Set(ManagerContext_RenderManager, m_Saved);
    DeleteObject(m_Manager);
}

std::string TakeVisibilityMessages()
{
    return ManagedText(CallStatic("VisibilityProbe", "Take"));
}

void RenderingTest::SetUp()
{
    UpdateQueuedRenderers();
    ASSERT_EQ(GetRenderScene().GetNodeCount(), 0);
    GetRenderScene().UpdateDirtyBounds();
    // Called for its side effect: messages left by an earlier test are dropped.
    TakeVisibilityMessages();
}

void RenderingTest::TearDown()
{
    ClearRendererSceneQueue();
}

void GLES2CameraTest::SetUp()
{
    GLES2DeviceTest::SetUp();
    VorselInitialize();
    CreateTempRenderTexturePool();
    // A copy is kept because SetScreenManager deletes the manager it replaces; the old pointer
    // would dangle.
    m_SavedScreen = ScreenManagerPointer() != nullptr ? new ScreenManager(*ScreenManagerPointer()) : nullptr;
    SetScreenManager(new ScreenManager());
    GetScreenManager().SetSize(kSize, kSize);
    assets = std::make_unique<ShaderAssets>();
    Tarnu::GameObject* gameObject = NewGameObject("Test camera");
    camera = static_cast<Camera*>(AddComponentByName(*gameObject, "Camera", nullptr));
    manager = std::make_unique<ScopedRenderManager>();
    (*manager)->SetWindowRect(Rectf(0.0f, 0.0f, kSize, kSize));
    (*manager)->SetCurrentViewport(RectInt{0, 0, kSize, kSize});
    (*manager)->SetCurrentCamera(camera);
}

void GLES2CameraTest::TearDown()
{
    // Goes before the camera, which it still holds as the current one.
    manager.reset();
    DestroyGameObjectHierarchy(*camera->GetGameObject());
    assets.reset();
    SetScreenManager(m_SavedScreen);
    DestroyTempRenderTexturePool();
    VorselCleanup();
    GLES2DeviceTest::TearDown();
}

// The m_Script text of the description's object with the given name, unescaped.
std::string BuiltinShaderText(const char* name)
{
    std::ifstream file(TARNU_BUILTIN_RESOURCES_DESCRIPTION);
    std::string line;
    bool found = false;
    while (std::getline(file, line))
    {
        // The quotes are part of the match, so a longer name that merely starts with this one is
        // not taken.
        if (line.find(std::string("m_Name = \"") + name + "\"") != std::string::npos)
            found = true;
        else if (found && line.find("m_Script = \"") != std::string::npos)
        {
            std::string quoted = line.substr(line.find('"') + 1);
            quoted.pop_back();
            std::string text;
            // A backslash is dropped and the character after it kept, so \" becomes a plain quote.
            for (size_t i = 0; i < quoted.size(); ++i)
                text += quoted[i] == '\\' ? quoted[++i] : quoted[i];
            return text;
        }
    }
    // Reached when the file can't be read, the name is missing or no script line follows it.
    return std::string();
}

void GLES2BlitCopyTest::SetUp()
{
    GLES2CameraTest::SetUp();
    std::string source = BuiltinShaderText("Hidden/BlitCopy");
    ASSERT_FALSE(source.empty());
    assets->Mapper().AddShader(PPtr<Shader>(assets->NewShader(source, 13)), "Hidden/BlitCopy");
}
