// Script data objects created by scripts: engine script objects without a game object, bound to
// their managed instance, found by the wide search.
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

namespace
{
// Goes through the instance ID rather than a stored pointer, so the result is null when no object
// has that ID any more or when the object found is not a MonoBehaviour.
MonoBehaviour* EngineObjectOf(MonoObject* managed)
{
    return dynamic_cast<MonoBehaviour*>(FindObjectWithInstanceID(ScriptingObjectInstanceID(managed)));
}

// Mono copies the raw field value to the given address, so the object's class must have a field
// "level" and it must be an int.
int LevelOf(MonoObject* settings)
{
    int level = 0;
    mono_field_get_value(settings, mono_class_get_field_from_name(mono_object_get_class(settings), "level"), &level);
    return level;
}

// The managed int comes back boxed and has to be unboxed before it is read.
int CountAll() { return *static_cast<int*>(mono_object_unbox(CallStatic("ScriptData", "CountAll"))); }
}

TEST_F(MonoBehaviourTest, ScriptsCreateBoundScriptDataObjects)
{
    FixtureScript("Settings");
    // Counted first because the wide search may also find objects this test did not make; the
    // later checks are relative to this number.
    const int before = CountAll();
    LogCapture log;
    MonoObject* made = CallStatic("ScriptData", "Make");
    ASSERT_NE(made, nullptr);
    MonoBehaviour* native = EngineObjectOf(made);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->GetGameObject(), nullptr);
    EXPECT_EQ(native->GetInstance(), made);
    EXPECT_EQ(LevelOf(made), 3) << "the constructor ran";
    EXPECT_TRUE(log.Messages().empty());

    MonoObject* byNew = CallStatic("ScriptData", "MakeWithNew");
    ASSERT_NE(EngineObjectOf(byNew), nullptr) << "new binds the object too";
    EXPECT_EQ(EngineObjectOf(byNew)->GetInstance(), byNew);
    EXPECT_EQ(log.Count("MonoBehaviourFixtures.Settings must be instantiated using the ScriptableObject.CreateInstance method instead of new Settings."), 1);
    // One object came from Make and one from MakeWithNew: the logged complaint about new does not
    // stop that object from being created.
    EXPECT_EQ(CountAll(), before + 2);

    // A script component's class is no script data class.
    FixtureScript("Lifecycle");
    MonoString* name = NewManagedStringUTF8("Lifecycle");
    EXPECT_EQ(CallStatic("ScriptData", "MakeOf", { name }), nullptr);
    EXPECT_EQ(log.Count("Instance of Lifecycle couldn't be created. The the script class needs to derive from ScriptableObject."), 1);
    DestroyObjectWithChecks(native, false);
    DestroyObjectWithChecks(EngineObjectOf(byNew), false);
    // Back at the starting count, so the refused Lifecycle request left no object behind.
    EXPECT_EQ(CountAll(), before);
}
