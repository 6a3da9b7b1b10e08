/*
 * Writes small text data files, loads managers from them and checks what ends up in the manager
 * table. MainDataText builds the file from the class list, LoadMainData writes and loads it, and
 * Slot reads the result back. A local id in the file is the slot number plus one, and the loading
 * calls return an error text that is empty on success. The later tests start from a full load,
 * then collect or destroy the managers and objects of a level.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/LoadedObjectAwakeQueue.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Loading/LoadingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// The slot classes by local id (slot + 1); NetworkManager (slot 14) is not in this system.
const char* const kGlobalManagerClasses[kGlobalManagerSlotCount] = {
    "PlayerSettings", "InputManager", "TagManager", "AudioManager", "ScriptMapper", "MonoManager",
    "RenderManager", "TimeManager", "AnimationManager", "DelayedCallManager", "PhysicsManager",
    "BuildSettings", "QualitySettings", "ResourceManager", nullptr, "MasterServerInterface", "NavMeshLayers",
};

// mainData with every global manager; replacements maps a local id to another class ("" drops it).
std::string MainDataText(const std::map<int, std::string>& replacements = {})
{
    // Slot 7 becomes "object 8 TimeManager" followed by "end". An empty class name writes nothing,
    // which leaves a gap in the local ids and does not shift the ones after it.
    std::string text;
    for (int slot = 0; slot < kGlobalManagerSlotCount; ++slot)
    {
        int localID = slot + 1;
        auto replaced = replacements.find(localID);
        std::string className = replaced != replacements.end() ? replaced->second : (kGlobalManagerClasses[slot] ? kGlobalManagerClasses[slot] : "");
        if (!className.empty())
            text += "object " + std::to_string(localID) + " " + className + "\nend\n";
    }
    return text;
}

class GameManagerLoadingTest : public LoadingTest
{
protected:
    std::string LoadMainData(const std::map<int, std::string>& replacements = {})
    {
        WriteDataFile("mainData", MainDataText(replacements));
        return PlayerLoadGlobalManagers("mainData");
    }
    GameManager* Slot(int slot) { return ManagerTable::Instance().Find(slot); }
};
}

TEST_F(GameManagerLoadingTest, LoadsEveryGlobalManagerFromItsLocalIDAndMovesTheIDCounters)
{
    EXPECT_EQ("", LoadMainData());
    for (int slot = 0; slot < kGlobalManagerSlotCount; ++slot)
    {
        if (kGlobalManagerClasses[slot] == nullptr)
        {
            EXPECT_EQ(nullptr, Slot(slot)) << "the network manager is not part of this system";
            continue;
        }
        ASSERT_NE(nullptr, Slot(slot)) << slot;
        EXPECT_STREQ(kGlobalManagerClasses[slot], Slot(slot)->ClassName());
        // The instance id must be the one the file's local id maps to, which shows that the
        // manager was read from mainData and not created as a default.
        EXPECT_EQ(Manager().ResolveInstanceIDInFile("mainData", slot + 1), Slot(slot)->GetInstanceID());
        EXPECT_TRUE(Slot(slot)->IsPersistent());
    }
    // After the load, ids from files reach at least 10000 and a newly created object gets -10000
    // or lower.
    EXPECT_GE(Manager().GetRemapper().GetHighestInstanceID(), 10000);
    EXPECT_LE(NewObjectOfClass(ClassID_Material)->GetInstanceID(), -10000);
}

TEST_F(GameManagerLoadingTest, MissingOrNonGlobalObjectsGiveDefaultManagers)
{
    // Local id 8 (TimeManager) missing, local id 3 (TagManager) holds a level manager.
    EXPECT_EQ("", LoadMainData({ { 8, "" }, { 3, "RenderSettings" } }));
    // A default manager can be told from a loaded one: it is not persistent, its instance id is
    // negative, and its name is its class name.
    for (int slot : { ManagerContext_TimeManager, ManagerContext_TagManager })
    {
        ASSERT_NE(nullptr, Slot(slot));
        EXPECT_STREQ(kGlobalManagerClasses[slot], Slot(slot)->ClassName());
        EXPECT_STREQ(kGlobalManagerClasses[slot], Slot(slot)->GetName());
        EXPECT_FALSE(Slot(slot)->IsPersistent());
        EXPECT_LT(Slot(slot)->GetInstanceID(), 0);
    }
}

TEST_F(GameManagerLoadingTest, AGlobalManagerOfTheWrongClassFailsTheLoad)
{
    // Local id 1 is slot 0, hence "#0". InputManager is itself a global manager, so it does not
    // fall back to a default the way the RenderSettings object does in the test above.
    EXPECT_EQ("Could not load global game manager #0\n", LoadMainData({ { 1, "InputManager" } }));
}

TEST_F(GameManagerLoadingTest, TwoInstancesOfOneManagerAreReportedWithTheLoad)
{
    // This instance exists before the load, so the one read from mainData is the second of its
    // class.
    CreateDefaultManager(ClassID_InputManager);
    EXPECT_EQ("PlayerLoadGlobalManagers:  Too many instances of InputManager\n", LoadMainData());
}

TEST_F(GameManagerLoadingTest, CollectGlobalManagersListsEveryMissingManager)
{
    EXPECT_EQ("", LoadMainData());
    // The report follows slot order: AudioManager is slot 3 and PhysicsManager slot 10.
    DeleteObject(Slot(ManagerContext_AudioManager));
    DeleteObject(Slot(ManagerContext_PhysicsManager));
    EXPECT_EQ(" Missing AudioManager Missing PhysicsManager", CollectGlobalManagers());
}

TEST_F(GameManagerLoadingTest, PreloadTakesFiveManagersAndStopsAtTheFirstFailure)
{
    WriteDataFile("mainData", MainDataText());
    EXPECT_EQ("", PreloadGlobalManagers("mainData"));
    for (int slot : { 0, 1, 11, 6, 12 })
        EXPECT_STREQ(kGlobalManagerClasses[slot], Slot(slot)->ClassName());
    // TimeManager is in the file but not among the five, so its slot stays empty until the full
    // load.
    EXPECT_EQ(nullptr, Slot(ManagerContext_TimeManager));

    // The first preload filled this slot. It is emptied so that finding it null below proves the
    // second preload never got there. Dropping local id 12 takes away BuildSettings, slot 11,
    // which is tried before slot 12.
    ManagerTable::Instance().Set(ManagerContext_QualitySettings, nullptr);
    WriteDataFile("brokenData", MainDataText({ { 12, "" } }));
    EXPECT_EQ("Could not preload global game manager #11", PreloadGlobalManagers("brokenData"));
    EXPECT_EQ(nullptr, Slot(ManagerContext_QualitySettings)) << "slots after the failure are not tried";
}

TEST_F(GameManagerLoadingTest, LevelManagersAreCollectedDoublesLoggedAndMissingOnesCreated)
{
    EXPECT_EQ("", LoadMainData());
    GameManager* player = Slot(ManagerContext_PlayerSettings);
    Object* first = NewObjectOfClass(ClassID_LightmapSettings);
    Object* second = NewObjectOfClass(ClassID_LightmapSettings);
    LoadedObjectAwakeQueue queue;
    {
        LogCapture log;
        CollectLevelGameManagers(queue);
        EXPECT_EQ(1u, log.CountContaining("Multiple managers are loaded of type: LightmapSettings"));
    }
    // Either instance may win the slot; the test fixes only that one of them does and that the
    // double is logged once.
    EXPECT_TRUE(Slot(ManagerContext_LightmapSettings) == first || Slot(ManagerContext_LightmapSettings) == second);
    // Nothing created a NavMeshSettings object beforehand, so the collecting step must have made
    // this one.
    ASSERT_NE(nullptr, Slot(ManagerContext_NavMeshSettings));
    EXPECT_STREQ("NavMeshSettings", Slot(ManagerContext_NavMeshSettings)->GetName());
    EXPECT_EQ(player, Slot(ManagerContext_PlayerSettings)) << "a global manager stays in its slot";
}

TEST_F(GameManagerLoadingTest, DestroyLevelObjectsKeepsHiddenObjectsAndGlobalManagers)
{
    EXPECT_EQ("", LoadMainData());
    LoadedObjectAwakeQueue queue;
    CollectLevelGameManagers(queue);
    // Ids are noted while the objects live, because the pointers cannot be used once
    // DestroyLevelObjects has run.
    int sceneSettings = Slot(ManagerContext_SceneSettings)->GetInstanceID();

    Tarnu::GameObject* root = NewSceneObject("root");
    Tarnu::GameObject* child = NewSceneObject("child");
    SetParent(*child, *root);
    int rootID = root->GetInstanceID();
    int childID = child->GetInstanceID();
    Tarnu::GameObject* kept = NewSceneObject("kept");
    kept->SetHideFlags(kDontSaveHideFlag);

    dynamic_array<int> levelObjects(kMemDynamicArray);
    CollectLevelGameObjectIDs(levelObjects);
    // Root and child count; the object with the don't-save flag is not a level object, which is
    // also why it survives below.
    EXPECT_EQ(2u, levelObjects.size());

    DestroyLevelObjects();
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(rootID));
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(childID));
    EXPECT_EQ(kept, FindObjectWithInstanceID(kept->GetInstanceID()));
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(sceneSettings));
    // The slot has to be emptied along with the object, or it would point at freed memory.
    EXPECT_EQ(nullptr, Slot(ManagerContext_SceneSettings));
    EXPECT_NE(nullptr, Slot(ManagerContext_TimeManager));
    // Culling is flushed ahead of the other recorded steps.
    EXPECT_EQ("FlushCulling", TestHooks().calls.front());
}
