/*
 * Tests the lookup caches between native code and the managed runtime, and the class tables filled
 * from them. A counting factory sits below the method cache, so a result served from the cache
 * shows as an unchanged counter and a real search as a higher one. Tests that count build their
 * own set of caches, which starts at zero and leaves the shared manager's caches alone. The class
 * ID test reads the shared manager directly and so needs its engine assembly loaded.
 */
#include "Runtime/Mono/ScriptingMethodFactory_Mono.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

namespace
{
// The real factory, counting how often the cache asks it.
class CountingFactory : public ScriptingMethodFactory_Mono
{
public:
    // One call covers one class: the cache walks up the base classes itself, so a search through
    // three classes adds three. The count rises before the real lookup, so misses are counted too.
    ScriptMethodHandle* FindMethodInClass(ScriptingClass* klass, const char* name, int flags) override
    {
        ++lookups;
        return ScriptingMethodFactory_Mono::FindMethodInClass(klass, name, flags);
    }
    void ReleaseHandle(ScriptMethodHandle* handle) override
    {
        ++releases;
        ScriptingMethodFactory_Mono::ReleaseHandle(handle);
    }
    int lookups = 0;
    int releases = 0;
};

// The order of the members matters. The method cache is built from pointers to the other two, so
// it is declared last: it is initialised after them and destroyed before them, while the factory
// that releases its handles still exists.
struct Caches
{
    CountingFactory factory;
    ScriptingTypeCache types{ &TestManager() };
    ScriptingMethodCache methods{ &factory, &types };
};
}

TEST(ScriptingMethodCache, LookupFlagsAndBaseClassSearch)
{
    struct Case
    {
        const char* className;
        const char* method;
        int flags;
        // When this is false, the two expectations after it are not looked at.
        bool found;
        bool instance;
        int parameters;
    };
    // Inherited is declared in LookupBase, so forbidding the base search loses it. Overloaded has
    // an instance form without parameters and a static form with one; asking for static and
    // parameterless together therefore matches neither. Own takes two parameters, so the
    // parameterless flag alone rejects it.
    const Case cases[] = {
        { "LookupDerived", "Inherited", kLookupAnyMethod, true, true, 0 },
        { "LookupDerived", "Inherited", kLookupDontSearchBaseClasses, false, false, 0 },
        { "LookupBase", "Shared", kLookupInstanceOnly, false, false, 0 },
        { "LookupBase", "Shared", kLookupStaticOnly, true, false, 0 },
        { "LookupBase", "Overloaded", kLookupStaticOnly, true, false, 1 },
        { "LookupBase", "Overloaded", kLookupStaticOnly | kLookupNoParameters, false, false, 0 },
        { "LookupBase", "Overloaded", kLookupInstanceOnly | kLookupNoParameters, true, true, 0 },
        { "LookupDerived", "Own", kLookupNoParameters, false, false, 0 },
        { "LookupDerived", "Own", kLookupInstanceOnly, true, true, 2 },
    };
    for (const Case& c : cases)
    {
        // New caches for each case: a handle or a miss remembered from the previous row could
        // otherwise answer this one.
        Caches caches;
        ScriptMethodHandle* handle = caches.methods.FindMethod("ScriptingFixtures", c.className, c.method, c.flags);
        SCOPED_TRACE(std::string(c.className) + "." + c.method + " flags " + std::to_string(c.flags));
        // Fatal when the outcome is unexpected, so past this line a null handle is an expected
        // miss.
        ASSERT_EQ(handle != nullptr, c.found);
        if (handle == nullptr)
            continue;
        EXPECT_STREQ(ScriptMethodGetName(handle), c.method);
        EXPECT_EQ(ScriptMethodIsInstance(handle), c.instance);
        EXPECT_EQ(ScriptMethodParameterCount(handle), c.parameters);
    }
}

TEST(ScriptingMethodCache, RemembersMissesAndKeepsTheFirstList)
{
    Caches caches;
    ScriptingClass* derived = FixtureClass("ScriptingFixtures", "LookupDerived");
    // A miss searches the class and both bases once...
    EXPECT_EQ(caches.methods.FindMethodInClass(derived, "Missing", kLookupInstanceOnly), nullptr);
    // The counter started at zero with these caches, so the value is the cost of this one search:
    // LookupDerived and two base classes.
    int afterMiss = caches.factory.lookups;
    EXPECT_EQ(afterMiss, 3);
    // ...and answers every other combination of flags from the cache.
    EXPECT_EQ(caches.methods.FindMethodInClass(derived, "Missing", kLookupStaticOnly), nullptr);
    EXPECT_EQ(caches.factory.lookups, afterMiss);

    ScriptingClass* base = FixtureClass("ScriptingFixtures", "LookupBase");
    // The instance overload has to be asked for first, since the first result is the one the
    // name's list keeps. Asking for the static one first would turn the counts below round.
    ScriptMethodHandle* instance = caches.methods.FindMethodInClass(base, "Overloaded", kLookupInstanceOnly);
    ASSERT_NE(instance, nullptr);
    int afterInstance = caches.factory.lookups;
    EXPECT_EQ(caches.methods.FindMethodInClass(base, "Overloaded", kLookupInstanceOnly), instance);
    EXPECT_EQ(caches.factory.lookups, afterInstance);
    // The cached instance handle fails the static flag: the factory is asked, every time, since
    // the name's list keeps its first result.
    ScriptMethodHandle* statical = caches.methods.FindMethodInClass(base, "Overloaded", kLookupStaticOnly);
    ASSERT_NE(statical, nullptr);
    EXPECT_FALSE(ScriptMethodIsInstance(statical));
    caches.methods.FindMethodInClass(base, "Overloaded", kLookupStaticOnly);
    // Two static requests cost one factory call each. Had the static handle been added to the
    // list, the second request would have been free and the difference 1.
    EXPECT_EQ(caches.factory.lookups, afterInstance + 2);

    // Clear releases the name lists' handles once each, and those of the runtime-method map.
    std::vector<ScriptMethodHandle*> collected;
    caches.methods.CollectMethods(derived, collected, kLookupNoParameters | kLookupInstanceOnly);
    EXPECT_GE(collected.size(), 3u);
    // Read after collecting, so that a release during CollectMethods is not taken for one made by
    // Clear.
    int released = caches.factory.releases;
    caches.methods.Clear();
    // Asks for at least one release, not for an exact number. None of the handles fetched above is
    // used after Clear.
    EXPECT_GT(caches.factory.releases, released);
}

// The table is filled for native classes without a managed counterpart too, by walking up the
// native hierarchy. Transform ends at Component and Camera at Behaviour.
TEST(ScriptingManager, ClassIDTableMapsToTheNearestBaseWithAManagedClass)
{
    MonoManager& manager = TestManager();
    ScriptingClass* object = FixtureClass("TarnuEngine", "Object");
    ScriptingClass* component = FixtureClass("TarnuEngine", "Component");
    ScriptingClass* behaviour = FixtureClass("TarnuEngine", "Behaviour");
    EXPECT_EQ(manager.ClassForClassID(ClassID_Object), object);
    EXPECT_EQ(manager.ClassForClassID(ClassID_GameObject), FixtureClass("TarnuEngine", "GameObject"));
    EXPECT_EQ(manager.ClassForClassID(ClassID_Transform), component);
    EXPECT_EQ(manager.ClassForClassID(ClassID_Camera), behaviour);
    EXPECT_EQ(manager.ClassForClassID(ClassID_MonoBehaviour), FixtureClass("TarnuEngine", "MonoBehaviour"));
    // TarnuEngine.Texture2D does not derive from TarnuEngine.Object: the walk goes on to Object.
    EXPECT_EQ(manager.ClassForClassID(ClassID_Texture2D), object);
    // An ID beyond the table gives null.
    EXPECT_EQ(manager.ClassForClassID(100000), nullptr);

    // The way back is not the inverse of the table: Camera maps to Behaviour, but Behaviour gives
    // its own ID and not that of Camera.
    EXPECT_EQ(manager.ClassIDForManagedClass(behaviour), ClassID_Behaviour);
    EXPECT_EQ(manager.ClassIDForManagedClass(object), ClassID_Object);
    // A script class stands for no native class, and neither does the Texture2D that the table
    // passed over; both give -1.
    EXPECT_EQ(manager.ClassIDForManagedClass(FixtureClass("ScriptingFixtures", "PlayerScript")), -1);
    EXPECT_EQ(manager.ClassIDForManagedClass(FixtureClass("TarnuEngine", "Texture2D")), -1);
    ASSERT_NE(manager.GetClassVTable(ClassID_Camera), nullptr);
    // The vtable table follows the same mapping, so Camera gets the vtable of Behaviour.
    EXPECT_EQ(mono_vtable_class(manager.GetClassVTable(ClassID_Camera)), behaviour);
}

// Fills a local table through local caches, so the missing entries never touch the table that the
// shared manager uses.
TEST(CommonScriptingClasses, FillFindsPresentEntriesAndLogsMissingRequiredOnes)
{
    ScriptingLogCapture log;
    CommonScriptingClasses table;
    Caches caches;
    FillCommonScriptingClasses(table, caches.types, caches.methods);
    EXPECT_EQ(table.engineObject, FixtureClass("TarnuEngine", "Object"));
    EXPECT_EQ(table.systemString, mono_get_string_class());
    EXPECT_EQ(table.enumClass, mono_get_enum_class());
    // The entry is the array class, so its element class is compared.
    EXPECT_EQ(mono_class_get_element_class(table.floatSingleArray), mono_get_single_class());
    ASSERT_NE(table.extractStringFromExceptionInternal, nullptr);
    EXPECT_NE(table.iEnumeratorMoveNext, nullptr);
    // The fixture engine lacks most of the engine interface.
    EXPECT_EQ(table.vector3, nullptr);
    // The wording depends on the kind of entry: a type, a method and a class looked up by the
    // older message each have their own.
    EXPECT_TRUE(log.HasEntry("Unable to find type TarnuEngine.Vector3", kLogModeError));
    EXPECT_TRUE(log.HasEntry("Unable to find method BeginGUI in GUIUtility", kLogModeError));
    EXPECT_TRUE(log.HasEntry("Mono Class HideInInspector couldn't be found! This might lead to random crashes later on!", kLogModeError));
    // Optional entries are silent.
    EXPECT_EQ(log.Count("Unable to find type TarnuEngine.RaycastHit"), 0);
    ClearCommonScriptingClasses(table);
    EXPECT_EQ(table.engineObject, nullptr);
}
