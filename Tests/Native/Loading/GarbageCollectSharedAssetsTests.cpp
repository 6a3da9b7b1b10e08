/*
 * Builds small graphs of assets, scene objects and managers, runs the unused-asset collection and
 * checks by instance id which objects are left. A fake liveness provider stands in for the
 * scripts: it reports the ids in heldByStatics as reached and records the calls made to it. The
 * fixture registers the provider around each test, and Collect keeps the console output in
 * m_Report for the tests to search.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GarbageCollectSharedAssets.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Streaming/AssetBundle.h"
#include "Tests/Native/Loading/LoadingTestSupport.h"

namespace
{
// Reports the instance ids that "scripts" hold, from the statics.
class FakeLiveness : public ScriptLivenessProvider
{
public:
    // The callback is kept here for WalkFromStatics, so BeginWalk has to come before any walk that
    // reports ids.
    void BeginWalk(int, ReachedObjectCallback callback, void* userData) override
    {
        m_Callback = callback;
        m_UserData = userData;
        calls.push_back("begin");
    }
    void WalkFromStatics() override
    {
        calls.push_back("statics");
        for (int id : heldByStatics)
            m_Callback(id, m_UserData);
    }
    void WalkFromRoot(MonoObject*) override { calls.push_back("root"); }
    void WalkFromCoroutines(Tarnu::Component&) override { calls.push_back("coroutines"); }
    void EndWalk() override { calls.push_back("end"); }
    // The id is stored, not the pointer, because the behaviour is unloaded afterwards.
    void SendDisableBeforeUnload(Tarnu::Component& behaviour) override { disabled.push_back(behaviour.GetInstanceID()); }

    std::vector<int> heldByStatics;
    std::vector<std::string> calls;
    std::vector<int> disabled;

private:
    ReachedObjectCallback m_Callback = nullptr;
    void* m_UserData = nullptr;
};

class GarbageCollectTest : public LoadingTest
{
protected:
    void SetUp() override
    {
        LoadingTest::SetUp();
        SetScriptLivenessProvider(&m_Liveness);
    }
    void TearDown() override
    {
        // The provider is a member of the fixture, so it is unregistered before it goes away and
        // before the base class cleans up.
        SetScriptLivenessProvider(nullptr);
        LoadingTest::TearDown();
    }
    bool IsAlive(int id) { return FindObjectWithInstanceID(id) != nullptr; }
    int Collect()
    {
        ConsoleCapture console;
        CollectUnusedAssets(true);
        m_Report = console.Text();
        return 0;
    }
    // Lets a test choose the instance id, where NewObjectOfClass picks one itself.
    Object* NewObjectWithID(int classID, int instanceID)
    {
        return ProduceObjectOfClass(classID, instanceID, kMemBaseObject, CreationModeDefault);
    }

    FakeLiveness m_Liveness;
    std::string m_Report;
};
}

TEST_F(GarbageCollectTest, UnreachedAssetsGoAndRootsKeepWhatTheyReach)
{
    int loose = NewObjectOfClass(ClassID_Texture2D)->GetInstanceID();
    Object* hidden = NewObjectOfClass(ClassID_Texture2D);
    hidden->SetHideFlags(kDontSaveHideFlag);
    Object* material = NewObjectOfClass(ClassID_Material);
    // Needed for the last check, when the material has been freed and its pointer is no longer
    // valid.
    int materialID = material->GetInstanceID();
    Object* texture = NewObjectOfClass(ClassID_Texture2D);
    static_cast<StandInAsset*>(material)->m_Refs = { PPtr<Object>(texture) };
    Tarnu::GameObject* scene = NewSceneObject("scene", { kStandInComponentClassID });
    StandInComponent* renderer = FindComponent<StandInComponent>(*scene, kStandInComponentClassID);
    // This closes a chain of scene object, component, material and texture. The hidden texture is
    // kept by its flag and the mesh by the scripts, so only the loose texture goes, which is the 1
    // in the report.
    renderer->m_Refs = { PPtr<Object>(material) };
    Tarnu::GameObject* unreached = NewSceneObject("unreached");
    int held = NewObjectOfClass(ClassID_Mesh)->GetInstanceID();
    m_Liveness.heldByStatics = { held };

    Collect();
    EXPECT_FALSE(IsAlive(loose));
    EXPECT_TRUE(IsAlive(hidden->GetInstanceID()));
    EXPECT_TRUE(IsAlive(material->GetInstanceID()));
    EXPECT_TRUE(IsAlive(texture->GetInstanceID())) << "reached through the material";
    EXPECT_TRUE(IsAlive(held)) << "reached from the scripts";
    EXPECT_TRUE(IsAlive(unreached->GetInstanceID())) << "scene game objects are never collected";
    // No "root" or "coroutines" entry appears, as the scene holds no script whose fields or
    // coroutines could be walked.
    EXPECT_EQ((std::vector<std::string> { "begin", "statics", "end" }), m_Liveness.calls);
    EXPECT_NE(std::string::npos, m_Report.find("Unloading 1 unused Assets to reduce memory usage. Loaded Objects now: " + std::to_string(LiveObjectCount()) + "."));
    EXPECT_NE(std::string::npos, m_Report.find("Total: ")) << m_Report;

    // Only the component is destroyed; its game object stays. The material thereby loses its one
    // reference, and clearing the statics does the same for the mesh.
    DestroyObjectWithChecks(renderer, false);
    m_Liveness.heldByStatics.clear();
    Collect();
    EXPECT_FALSE(IsAlive(materialID)) << "collected once its renderer is gone";
    EXPECT_FALSE(IsAlive(held));
}

TEST_F(GarbageCollectTest, ManagersAndAssetBundlesAreRootsButLeafClassesAreNotFollowed)
{
    GameManager* manager = CreateDefaultManager(ClassID_AudioManager);
    // The table entry is all that refers to this manager.
    ManagerTable::Instance().Set(ManagerContext_AudioManager, manager);
    AssetBundle* bundle = static_cast<AssetBundle*>(NewObjectOfClass(ClassID_AssetBundle));
    int indexed = NewObjectOfClass(ClassID_Material)->GetInstanceID();
    bundle->m_PreloadTable = { PPtr<Object>(indexed) };
    // A texture is a leaf: what it references is not kept through it.
    StandInAsset* texture = static_cast<StandInAsset*>(NewObjectOfClass(ClassID_Texture2D));
    // The flag keeps the texture itself alive. Without it the material could vanish merely because
    // the texture was collected, and the leaf rule would not be tested.
    texture->SetHideFlags(kDontSaveHideFlag);
    int behindLeaf = NewObjectOfClass(ClassID_Material)->GetInstanceID();
    texture->m_Refs = { PPtr<Object>(behindLeaf) };

    Collect();
    EXPECT_TRUE(IsAlive(manager->GetInstanceID()));
    EXPECT_TRUE(IsAlive(bundle->GetInstanceID()));
    EXPECT_FALSE(IsAlive(indexed)) << "what only a bundle indexes goes: bundles are not walked";
    EXPECT_FALSE(IsAlive(behindLeaf));
}

TEST_F(GarbageCollectTest, LargePositiveIDsGiveTheSameResultThroughTheHashMap)
{
    for (int base : { 1000, 70000 })
    {
        Object* kept = NewObjectWithID(ClassID_Texture2D, base);
        int dropped = NewObjectWithID(ClassID_Texture2D, base + 2)->GetInstanceID();
        Tarnu::GameObject* scene = NewSceneObject("scene", { kStandInComponentClassID });
        FindComponent<StandInComponent>(*scene, kStandInComponentClassID)->m_Refs = { PPtr<Object>(kept) };
        Collect();
        EXPECT_TRUE(IsAlive(kept->GetInstanceID())) << base;
        EXPECT_FALSE(IsAlive(dropped)) << base;
        // Both kept objects are removed so that the next base starts without leftovers from this
        // one.
        DestroyObjectWithChecks(scene, false);
        DeleteObject(kept);
    }
}

TEST_F(GarbageCollectTest, DetachedScriptsAreDisabledBeforeTheyAreUnloaded)
{
    // A script without a game object is treated as an asset and can be collected, unlike one
    // attached to a scene object.
    int detached = NewObjectOfClass(ClassID_MonoBehaviour)->GetInstanceID();
    Collect();
    // Exactly one disable call is expected, for this script.
    EXPECT_EQ(std::vector<int> { detached }, m_Liveness.disabled);
    EXPECT_FALSE(IsAlive(detached));

    m_Liveness.calls.clear();
    Collect();
    EXPECT_NE(std::string::npos, m_Report.find("Unloading 0 unused Assets"));
    // The list still holds just the three calls of the Collect above, so the run without a
    // provider did not reach the fake.
    SetScriptLivenessProvider(nullptr);
    CollectUnusedAssets(false);
    EXPECT_EQ((std::vector<std::string> { "begin", "statics", "end" }), m_Liveness.calls);
}
