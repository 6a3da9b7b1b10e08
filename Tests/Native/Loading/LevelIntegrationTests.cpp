/*
 * Loads a small text scene into an awake queue and integrates it as an additive level, a replacing
 * level or the main data level. The tests then check the manager slots, the lightmap indices of
 * the loaded renderers, the hooks called and the objects left. LoadScene fills the queue and must
 * run before an Integrate call. Bucket 0 of the queue holds the level managers, and bucket 3 holds
 * the renderers among others.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/LevelIntegration.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Tests/Native/Loading/LoadingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// A scene of lightmapped renderers (index 0, 1 and 255) and its lightmap settings.
const char* const kAdditiveScene = R"(
object 1 LightmapSettings
  m_LightmapsMode = 1
  m_Lightmaps = [ ref 10, ref 11 ]
end
object 2 GameObject
  m_Name = "lit"
end
object 3 MeshRenderer
  m_GameObject = ref 2
  m_LightmapIndex = 0
end
object 4 MeshRenderer
  m_GameObject = ref 2
  m_LightmapIndex = 1
end
object 5 MeshRenderer
  m_GameObject = ref 2
  m_LightmapIndex = 255
end
object 10 Texture2D
end
object 11 Texture2D
end
)";

class LevelIntegrationTest : public LoadingTest
{
protected:
    // The scene read as the loading thread reads a level (fresh, non-persistent ids), handed over in one queue.
    void LoadScene(const char* name, const char* text, LoadedObjectAwakeQueue& queue)
    {
        WriteDataFile(name, text);
        Manager().LoadFileCompletelyThreaded(name, nullptr, nullptr, -1, true, nullptr);
        Manager().ExtractAwakeQueue(queue);
    }
    StandInLevelManager* CurrentLightmaps(int count, int mode)
    {
        // Collecting with an empty queue creates the missing level managers, so the lookup below
        // finds lightmap settings to fill in.
        LoadedObjectAwakeQueue empty;
        CollectLevelGameManagers(empty);
        auto* settings = static_cast<StandInLevelManager*>(ManagerTable::Instance().Find(ManagerContext_LightmapSettings));
        settings->m_LightmapsMode = mode;
        for (int i = 0; i < count; ++i)
            settings->m_Lightmaps.push_back(PPtr<Object>(NewObjectOfClass(ClassID_Texture2D)));
        return settings;
    }
    std::vector<int> LightmapIndices(LoadedObjectAwakeQueue& queue)
    {
        std::vector<int> indices;
        // The bucket also holds other classes, so the entries are filtered before the cast result
        // is used.
        for (const auto& entry : queue.GetBucket(3))
            if (entry.classID == ClassID_MeshRenderer)
                indices.push_back(static_cast<StandInComponent*>(entry.object)->m_LightmapIndex);
        return indices;
    }
};
}

TEST_F(LevelIntegrationTest, AnAdditiveSceneMergesItsLightmapsAfterTheCurrentOnes)
{
    StandInLevelManager* current = CurrentLightmaps(3, 0);
    LoadedObjectAwakeQueue queue;
    LoadScene("additive.level", kAdditiveScene, queue);
    // Read before integrating, since the additive path destroys the loaded settings once their
    // lightmaps are merged.
    int loadedSettings = queue.GetBucket(0)[0].instanceID;
    LogCapture log;
    IntegrateAdditiveLevel("additive.level", queue);

    // Three lightmaps were already there, so index 0 becomes 3 and 1 becomes 4, while 255 is left
    // as it is. The list grows from 3 to 3 + 2 = 5.
    EXPECT_EQ((std::vector<int> { 3, 4, 255 }), LightmapIndices(queue));
    EXPECT_EQ(5u, current->m_Lightmaps.size());
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(loadedSettings));
    EXPECT_EQ(current, ManagerTable::Instance().Find(ManagerContext_LightmapSettings)) << "the current scene's managers stay";
    // The current settings have mode 0 and the scene has mode 1; the current mode wins and the
    // difference is logged once.
    EXPECT_EQ(1u, log.CountContaining("The loaded level has a different lightmaps mode than the current one. Current: Single Lightmaps. "
                                      "Loaded: Dual Lightmaps. Will use: Single Lightmaps."));
    EXPECT_FALSE(Manager().IsStreamLoaded("additive.level")) << "the scene file is closed";
    EXPECT_NE(nullptr, FindObjectWithInstanceID(queue.GetBucket(3)[0].instanceID)) << "the loaded objects are registered";
}

TEST_F(LevelIntegrationTest, WithoutCurrentLightmapsTheIndicesStay)
{
    // With no lightmaps there is nothing to shift past, so 0 and 1 keep their values. Mode 1
    // matches the scene's.
    CurrentLightmaps(0, 1);
    LoadedObjectAwakeQueue queue;
    LoadScene("additive.level", kAdditiveScene, queue);
    IntegrateAdditiveLevel("additive.level", queue);
    EXPECT_EQ((std::vector<int> { 0, 1, 255 }), LightmapIndices(queue));
}

TEST_F(LevelIntegrationTest, AReplacingSceneBringsItsManagersAndRunsTheFinishingSteps)
{
    LoadedObjectAwakeQueue empty;
    CollectLevelGameManagers(empty);
    // Nothing refers to this texture, so the collection inside IntegrateLevel should remove it.
    int unusedTexture = NewObjectOfClass(ClassID_Texture2D)->GetInstanceID();
    // The old level goes first, which leaves the lightmap slot free for the loaded settings.
    DestroyLevelObjects();
    LoadedObjectAwakeQueue queue;
    LoadScene("next.level", kAdditiveScene, queue);
    int loadedSettings = queue.GetBucket(0)[0].instanceID;
    // DestroyLevelObjects calls hooks as well, so the record is cleared to leave only the steps of
    // IntegrateLevel.
    TestHooks().calls.clear();
    ConsoleCapture console;
    IntegrateLevel("next.level", queue);
    EXPECT_EQ(loadedSettings, ManagerTable::Instance().Find(ManagerContext_LightmapSettings)->GetInstanceID());
    // The whole list is compared, so an added, dropped or reordered step fails the test.
    EXPECT_EQ((std::vector<std::string> { "ClearTextLayoutCache", "ClearGUILayoutCaches", "ReleaseAllRenderTextureSurfaces", "InvalidateGfxStateCache",
                                          "CollectManagedHeap", "PrepareSceneForCulling" }),
              TestHooks().calls);
    EXPECT_NE(std::string::npos, console.Text().find("Unloading ")) << "unused assets are collected";
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(unusedTexture));
    EXPECT_NE(nullptr, FindObjectWithInstanceID(queue.GetBucket(3)[0].instanceID));
}

TEST_F(LevelIntegrationTest, TheMainDataSceneReplacesTheDefaultLevelManagers)
{
    LoadedObjectAwakeQueue empty;
    CollectLevelGameManagers(empty);
    // Unlike in the replacing test, the default managers are still in place when the scene is
    // integrated, and the integration itself must remove them.
    int defaultSettings = ManagerTable::Instance().Find(ManagerContext_LightmapSettings)->GetInstanceID();
    LoadedObjectAwakeQueue queue;
    LoadScene("mainData", kAdditiveScene, queue);
    IntegrateMainDataLevel(queue);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(defaultSettings));
    EXPECT_EQ(queue.GetBucket(0).size(), 0u) << "the managers' bucket is awoken and emptied";
    int awakes = 0;
    // Counts the log entries that end in ":3". The scene has seven objects; the game object is the
    // one outside the sum of 1 + 3 + 2.
    for (const std::string& entry : AwakeLog())
        awakes += entry.compare(entry.size() - 2, 2, ":3") == 0;
    EXPECT_EQ(6, awakes) << "the settings, three renderers and two textures, each once";
}

TEST_F(LevelIntegrationTest, EngineGraphicsStartRunsOnce)
{
    ConsoleCapture console;
    TestHooks().calls.clear();
    // The call reports success yet prints nothing and calls no hook, so it did not start the
    // graphics again.
    EXPECT_TRUE(InitializeEngineGraphics());
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(TestHooks().calls.empty());
}

TEST_F(LevelIntegrationTest, DestroyAllObjectsLeavesNoObjectBehind)
{
    LoadedObjectAwakeQueue queue;
    LoadScene("mainData", kAdditiveScene, queue);
    IntegrateMainDataLevel(queue);
    // Global managers, a parent with a child, and hidden objects are added because
    // DestroyLevelObjects would leave some of these alive; here they must all go.
    ManagerTable::Instance().Set(ManagerContext_PlayerSettings, CreateDefaultManager(ClassID_PlayerSettings));
    ManagerTable::Instance().Set(ManagerContext_AudioManager, CreateDefaultManager(ClassID_AudioManager));
    Tarnu::GameObject* root = NewSceneObject("root", { kStandInComponentClassID });
    SetParent(*NewSceneObject("child"), *root);
    NewSceneObject("hidden")->SetHideFlags(kDontSaveHideFlag);
    NewObjectOfClass(ClassID_Material)->SetHideFlags(kDontSaveHideFlag);

    DestroyAllObjects();
    EXPECT_EQ(0, LiveObjectCount());
    // The slots are checked apart from the object count, as a slot could still hold a pointer to a
    // destroyed manager.
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
        EXPECT_EQ(nullptr, ManagerTable::Instance().Find(slot)) << slot;
}
