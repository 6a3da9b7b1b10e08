// The managed-heap liveness walk: statics and object graphs keep engine wrappers reachable, each
// object is reported once per calculation, and the provider hands instance ids to the collection.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>

#include <mono/metadata/appdomain.h>
#include <mono/metadata/blob.h>
#include <mono/metadata/threads.h>
#include <mono/metadata/tokentype.h>

#include <mono/metadata/image.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/GarbageCollectSharedAssets.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Mono/MonoLiveness.h"
#include "Runtime/Mono/MonoLivenessProvider.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Tests/Native/ScriptFields/ScriptFieldTestSupport.h"

namespace
{
// Passed as user data to a calculation. The count of batches is kept beside the objects because
// the callback may run several times in one walk.
struct Reported
{
    std::vector<MonoObject*> objects;
    int batches = 0;
};

// Receives one batch and copies its pointers out, so the result does not depend on the batch array
// after the call returns. The signature is the one liveness_calculation_begin takes as its
// callback.
void Collect(ScriptingObject** objects, int count, void* userData)
{
    Reported* reported = static_cast<Reported*>(userData);
    reported->objects.insert(reported->objects.end(), objects, objects + count);
    ++reported->batches;
}

// Makes a native text asset and returns its managed wrapper. Wrappers of this kind pass the
// engine-object filter, while fixture nodes do not, which lets the tests tell a reported object
// from one that is merely walked through.
MonoObject* NewAssetWrapper()
{
    Object* asset = ProduceObjectOfClass(ClassID_TextAsset, 0, kMemBaseObject, CreationModeDefault);
    return GetOrCreateManagedObject(asset);
}

// For a reference field Mono takes the object pointer itself as the value, not its address, so
// passing null clears the field. Statics belong to a domain, hence the lookup of the class's
// vtable in the current one.
void SetStatic(const char* field, MonoObject* value)
{
    ScriptingClass* roots = FixtureClass("Roots");
    mono_field_static_set_value(mono_class_vtable(mono_domain_get(), roots), mono_class_get_field_from_name(roots, field), value);
}

void SetNext(MonoObject* node, MonoObject* next)
{
    mono_field_set_value(node, mono_class_get_field_from_name(FixtureClass("Node"), "next"), next);
}

void SetPayload(MonoObject* node, MonoObject* payload)
{
    mono_field_set_value(node, mono_class_get_field_from_name(FixtureClass("Node"), "payload"), payload);
}

// Asks by instance id and not by wrapper, since after a collection the native object behind a
// wrapper may be gone. Tests therefore save the id before they collect.
bool IsAlive(int instanceID) { return FindObjectWithInstanceID(instanceID) != nullptr; }

ScriptingClass* EngineObjectClass() { return GetScriptingManager().GetCommonClasses().engineObject; }

int Occurrences(const Reported& reported, MonoObject* object)
{
    return static_cast<int>(std::count(reported.objects.begin(), reported.objects.end(), object));
}

// Clears Roots on both sides of a test, so that nothing held by an earlier one is reported and
// nothing stays rooted afterwards. OtherRoots is not touched here: a test that holds something
// through it has to call the matching release method itself.
class LivenessTest : public ::testing::Test
{
protected:
    void SetUp() override { Call(nullptr, FixtureClass("Roots"), "Clear"); }
    void TearDown() override { Call(nullptr, FixtureClass("Roots"), "Clear"); }
};
}

TEST_F(LivenessTest, StaticFieldKeepsAWrapperReachableUntilCleared)
{
    MonoObject* asset = NewAssetWrapper();
    SetStatic("held", asset);
    Reported reported;
    // The callback and its user data are bound for the whole calculation, so the second pass below
    // begins a new one with its own Reported.
    LivenessState* state = liveness_calculation_begin(EngineObjectClass(), 0, Collect, &reported);
    liveness_calculation_from_statics(state);
    liveness_calculation_end(state);
    EXPECT_EQ(Occurrences(reported, asset), 1);

    SetStatic("held", nullptr);
    Reported after;
    state = liveness_calculation_begin(EngineObjectClass(), 0, Collect, &after);
    liveness_calculation_from_statics(state);
    liveness_calculation_end(state);
    // The local variable still points at the wrapper here, yet it is not reported: the walk starts
    // from statics and does not count native locals as roots.
    EXPECT_EQ(Occurrences(after, asset), 0);
}

// The graph is root to first to second and back to first, with the asset hanging from second. A
// walk that did not mark visited objects would never finish or would report first twice.
TEST_F(LivenessTest, CycleIsWalkedOnceAndRootIsNotReported)
{
    MonoObject* asset = NewAssetWrapper();
    MonoObject* root = NewInstance("Node");
    MonoObject* first = NewInstance("Node");
    MonoObject* second = NewInstance("Node");
    SetNext(root, first);
    SetNext(first, second);
    SetNext(second, first);
    SetPayload(second, asset);
    Reported reported;
    // With a null class there is no filter, so the plain nodes are reported as well as the asset.
    LivenessState* state = liveness_calculation_begin(nullptr, 0, Collect, &reported);
    liveness_calculation_from_root(root, state);
    liveness_calculation_end(state);
    EXPECT_EQ(Occurrences(reported, root), 0);
    EXPECT_EQ(Occurrences(reported, first), 1);
    EXPECT_EQ(Occurrences(reported, second), 1);
    EXPECT_EQ(Occurrences(reported, asset), 1);
}

TEST_F(LivenessTest, FilterTraversesOthersAndObjectsAreReportedOncePerCalculation)
{
    // Many holders in an array (drained every 64 elements), reported in batches of 64.
    const int count = 150;
    // Nodes do not derive from the engine object class, so each asset is found only if the walk
    // goes through objects that the filter keeps out of the report.
    ScriptingClass* nodeClass = FixtureClass("Node");
    MonoArray* many = mono_array_new(mono_domain_get(), nodeClass, count);
    std::vector<MonoObject*> assets;
    for (int i = 0; i < count; ++i)
    {
        MonoObject* node = NewInstance("Node");
        assets.push_back(NewAssetWrapper());
        SetPayload(node, assets.back());
        mono_array_setref(many, i, node);
    }
    SetStatic("many", reinterpret_cast<MonoObject*>(many));
    // Gives assets[0] a second path, from a root outside the statics, to test that marks last
    // across walks of the same calculation.
    MonoObject* holder = NewInstance("Node");
    SetPayload(holder, assets[0]);

    Reported reported;
    LivenessState* state = liveness_calculation_begin(EngineObjectClass(), 10, Collect, &reported);
    liveness_calculation_from_statics(state);
    // Taken between the two walks of one state, so the later comparison isolates what the walk
    // from the holder adds.
    const size_t fromStatics = reported.objects.size();
    liveness_calculation_from_root(holder, state);
    liveness_calculation_end(state);
    EXPECT_EQ(reported.objects.size(), fromStatics); // the second walk found nothing new
    for (MonoObject* asset : assets)
        EXPECT_EQ(Occurrences(reported, asset), 1);
    for (MonoObject* object : reported.objects)
        EXPECT_TRUE(mono_object_isinst(object, EngineObjectClass()));
    // 150 assets in batches of at most 64 need at least three calls: 64, 64 and 22. It is a lower
    // bound, since the statics may lead to other engine objects too.
    EXPECT_GE(reported.batches, 3);
}

TEST_F(LivenessTest, ProviderReportsInstanceIDsToTheCollection)
{
    MonoObject* asset = NewAssetWrapper();
    MonoObject* node = NewInstance("Node");
    SetPayload(node, asset);
    SetStatic("held", node);

    InstallMonoLivenessProvider();
    ScriptLivenessProvider* provider = GetScriptLivenessProvider();
    ASSERT_NE(provider, nullptr);
    std::set<int> ids;
    // The lambda captures nothing, so it converts to a plain function pointer, and the set travels
    // through the user data. Being a set, it shows that an id was reported but not how often.
    provider->BeginWalk(4, [](int id, void* userData) { static_cast<std::set<int>*>(userData)->insert(id); }, &ids);
    provider->WalkFromStatics();
    provider->EndWalk();
    UninstallMonoLivenessProvider();
    // Uninstalling must leave no provider behind, because the getter's result is what later code
    // would use.
    EXPECT_EQ(GetScriptLivenessProvider(), nullptr);
    EXPECT_EQ(ids.count(ScriptingObjectInstanceID(asset)), 1u);
}


TEST_F(LivenessTest, UnusedAssetCollectionKeepsWhatScriptsReach)
{
    InstallMonoLivenessProvider();
    MonoObject* heldByStatic = NewAssetWrapper();
    MonoObject* heldByBehaviour = NewAssetWrapper();
    const int staticID = ScriptingObjectInstanceID(heldByStatic);
    const int behaviourID = ScriptingObjectInstanceID(heldByBehaviour);
    // Keeps just the id and drops the wrapper, making this the asset that nothing in the scripts
    // reaches.
    const int looseID = ScriptingObjectInstanceID(NewAssetWrapper());
    SetStatic("held", heldByStatic);

    // A scene behaviour reaches its asset through a chain of plain managed objects.
    Tarnu::GameObject* gameObject = CreateGameObject("holder", "Transform", nullptr);
    EngineString error;
    Tarnu::Component* component = AddComponentInternal(*gameObject, ClassID_MonoBehaviour, CreateMonoScriptForClass(FixtureClass("AssetHolder")), &error);
    ASSERT_NE(component, nullptr) << error.c_str();
    MonoObject* node = NewInstance("Node");
    SetPayload(node, heldByBehaviour);
    // The path is behaviour, chain field, node, payload. The asset is two managed references away
    // from the component, so looking at the component's own fields would not be enough.
    mono_field_set_value(component->GetScriptingObject(), mono_class_get_field_from_name(FixtureClass("AssetHolder"), "chain"), node);

    CollectUnusedAssets(true);
    EXPECT_TRUE(IsAlive(staticID));
    EXPECT_TRUE(IsAlive(behaviourID));
    EXPECT_FALSE(IsAlive(looseID));

    // A coroutine of the behaviour keeps what its enumerator holds.
    MonoObject* heldByCoroutine = NewAssetWrapper();
    const int coroutineID = ScriptingObjectInstanceID(heldByCoroutine);
    MonoObject* enumerator = Call(component->GetScriptingObject(), FixtureClass("AssetHolder"), "Hold", { heldByCoroutine });
    ASSERT_NE(CreateCoroutine(*static_cast<MonoBehaviour*>(component), enumerator, nullptr), nullptr);

    // Drops one root and keeps the other two, so the second collection shows that an asset's
    // survival is decided anew each time.
    SetStatic("held", nullptr);
    CollectUnusedAssets(true);
    EXPECT_FALSE(IsAlive(staticID));
    EXPECT_TRUE(IsAlive(behaviourID));
    EXPECT_TRUE(IsAlive(coroutineID));
    UninstallMonoLivenessProvider();
}

TEST_F(LivenessTest, StaticsOfGenericInstantiationsStayRootsWhenAnUnrelatedImageCloses)
{
    InstallMonoLivenessProvider();
    MonoObject* asset = NewAssetWrapper();
    const int id = ScriptingObjectInstanceID(asset);
    Call(nullptr, FixtureClass("OtherRoots"), "HoldInGeneric", { asset });
    CollectUnusedAssets(true);
    // Establishes that the generic static held the asset before the image is opened, so a failure
    // further down can be put down to the close.
    ASSERT_TRUE(IsAlive(id));
    // An image opened and closed again without a class of it loaded (as the runtime's probing does).
    TempEngineString bytes;
    ASSERT_TRUE(ReadFileToString(TARNU_ENGINE_ASSEMBLY, bytes));
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    // The true argument makes Mono copy the data, so the image does not rely on the buffer staying
    // in place.
    MonoImage* probe = mono_image_open_from_data(const_cast<char*>(bytes.data()), static_cast<uint32_t>(bytes.size()), true, &status);
    ASSERT_NE(probe, nullptr);
    mono_image_close(probe);
    CollectUnusedAssets(true);
    EXPECT_TRUE(IsAlive(id));
    // Releasing the reference must make the asset collectable; otherwise its survival above could
    // have had some other cause.
    Call(nullptr, FixtureClass("OtherRoots"), "ReleaseGeneric");
    CollectUnusedAssets(true);
    EXPECT_FALSE(IsAlive(id));
    UninstallMonoLivenessProvider();
}

TEST_F(LivenessTest, StaticsOfGenericInstantiationsAndOfTheCoreLibraryKeepWhatTheyHold)
{
    InstallMonoLivenessProvider();
    // Each pair names a method that stores the asset in a static and one that lets it go again.
    // The name is added to the failure message, so the broken kind of static is identified.
    const std::pair<const char*, const char*> holders[] = {
        { "HoldInGeneric", "ReleaseGeneric" }, { "HoldInCoreCollection", "ReleaseCoreCollection" }, { "HoldInConsole", "ReleaseConsole" } };
    for (const auto& [hold, release] : holders)
    {
        MonoObject* asset = NewAssetWrapper();
        const int id = ScriptingObjectInstanceID(asset);
        Call(nullptr, FixtureClass("OtherRoots"), hold, { asset });
        CollectUnusedAssets(true);
        EXPECT_TRUE(IsAlive(id)) << hold;
        Call(nullptr, FixtureClass("OtherRoots"), release);
        CollectUnusedAssets(true);
        EXPECT_FALSE(IsAlive(id)) << release;
    }
    UninstallMonoLivenessProvider();
}

// The runtime's threads go on loading classes while exit runs the static destructors: the record of
// loaded classes must still take them. Runs in a child process, which a sanitizer build fails on a
// use after free.
TEST(LivenessClassRecord, TakesClassesLoadedWhileTheProcessExits)
{
    // In this style the child runs the test binary afresh instead of continuing from a bare fork,
    // which would carry over only the calling thread and not the runtime's others.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT({
        FinalizeUnreachableManagedObjects();
        std::atomic<bool> loading{false};
        std::thread loader([&loading] {
            // A thread has to be attached to the runtime before it makes managed calls or uses its
            // metadata.
            mono_thread_attach(mono_get_root_domain());
            MonoImage* corlib = mono_get_corlib();
            const int rows = mono_image_get_table_rows(corlib, MONO_TABLE_TYPEDEF);
            // Every array class is a class the runtime loads anew: arrays of the core library's
            // plain reference types, of every rank.
            for (uint32_t rank = 1; rank <= 32; ++rank)
                for (int row = 1; row <= rows; ++row)
                {
                    // Metadata rows count from 1, and a token is the table's type combined with
                    // the row: row 1 of the type table is 0x02000001.
                    MonoClass* element = mono_class_get(corlib, MONO_TOKEN_TYPE_DEF | row);
                    // Skips rows that give no class, value types, and generic definitions, whose
                    // names carry a backtick and the number of parameters, as in List`1.
                    if (element == nullptr || mono_class_is_valuetype(element) || std::strchr(mono_class_get_name(element), '`') != nullptr)
                        continue;
                    // Rank 1 asks for the ordinary vector, not the bounded one-dimensional array,
                    // which is a different class.
                    mono_bounded_array_class_get(element, rank, rank > 1);
                    // Set once a first array class is loaded, so the main thread starts to exit
                    // while loading is under way and not before it.
                    loading.store(true);
                }
        });
        while (!loading.load())
            std::this_thread::yield();
        loader.detach();
        std::exit(0);
    }, testing::ExitedWithCode(0), "");
}
