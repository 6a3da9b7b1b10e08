/*
 * Exercises the boundary between native engine code and managed code in both directions:
 * exceptions raised in internal calls, wrappers bound to engine objects, strings, booleans, and
 * the registries that tie managed declarations to native functions. Many tests call a static
 * fixture method through CallFixture and compare the text or boxed value that comes back, while
 * the wrapper tests work on engine objects directly and delete them themselves. State that
 * outlives a test, such as the property name interner and the destructor counter, is reset
 * afterwards or measured from its starting value.
 */
#include <vector>

#include <mono/metadata/exception.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/ExportGenerated/RegistrationLists.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

namespace
{
std::string Catch(int which, const char* message)
{
    // Value arguments go to the runtime by address and strings as object pointers, hence the local
    // copy. The answer has the form "class|message".
    int kind = which;
    return ManagedToString(CallFixture("TarnuEngine", "FixtureNatives", "Catch", { &kind, NewManagedStringUTF8(message) }));
}

// Gives "object" when the wrapper converts to the class, otherwise the caught exception as
// "class|message".
std::string CatchToObject(MonoObject* wrapper, int classID)
{
    return ManagedToString(CallFixture("TarnuEngine", "FixtureNatives", "CatchToObject", { wrapper, &classID }));
}

// An engine object of class MonoBehaviour without script instance.
class BareBehaviour : public Object
{
public:
    BareBehaviour() : Object(kMemBaseObject) {}
    // Only the class ID says MonoBehaviour. The object has no script behind it, which is the state
    // the wrapper test needs.
    int QueryClassID() const override { return ClassID_MonoBehaviour; }
};

Object* NewEngineObject(int classID)
{
    Object* object = ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
    EXPECT_NE(object, nullptr) << classID;
    return object;
}
}

TEST(ScriptingExceptions, RaisersGiveTheirClassAndMessageAndRunDestructors)
{
    struct Case
    {
        int which;
        const char* expected;
    };
    // Case 1 is sent "bad 1" like its neighbours but arrives without a message, so that raiser
    // ignores the text it is given.
    const Case cases[] = {
        { 0, "System.NullReferenceException|bad 0" },
        { 1, "System.NullReferenceException|" },
        { 2, "System.IndexOutOfRangeException|Transform child out of bounds" },
        { 3, "System.Security.SecurityException|bad 3" },
        { 4, "TarnuEngine.TarnuException|bad 4" },
        { 5, "System.ArgumentException|bad 5" },
        { 6, "System.IO.IOException|bad 6" },
    };
    // The counter runs on for the whole process, so only its growth is compared. The 7 below is
    // the number of cases and has to change with them.
    int runs = RaiserDestructorRuns();
    for (const Case& c : cases)
    {
        std::string message = c.which == 2 ? "Transform child out of bounds" : "bad " + std::to_string(c.which);
        EXPECT_EQ(Catch(c.which, message.c_str()), c.expected);
    }
    // Raising returns through the internal call: its C++ destructors ran every time.
    EXPECT_EQ(RaiserDestructorRuns(), runs + 7);

    struct Length
    {
        int given;
        int arrives;
    };
    // A message is cut to 5119 characters: 5119 arrives whole, 5120 loses one, and 9000 is cut to
    // the same length.
    for (Length l : { Length{ 5119, 5119 }, Length{ 5120, 5119 }, Length{ 9000, 5119 }, Length{ 10, 10 } })
    {
        int length = l.given;
        MonoObject* result = CallFixture("TarnuEngine", "FixtureNatives", "CaughtMessageLength", { &length });
        EXPECT_EQ(*static_cast<int*>(mono_object_unbox(result)), l.arrives) << l.given;
    }
}

TEST(ScriptingObjectWrapper, ConversionToEngineObjects)
{
    Tarnu::GameObject* gameObject = static_cast<Tarnu::GameObject*>(NewEngineObject(ClassID_GameObject));
    MonoObject* wrapper = GetOrCreateManagedObject(gameObject);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(mono_object_get_class(wrapper), FixtureClass("TarnuEngine", "GameObject"));
    // Asking again must give the same wrapper, since managed code compares references and an
    // engine object may have only one.
    EXPECT_EQ(GetOrCreateManagedObject(gameObject), wrapper);
    EXPECT_EQ(ScriptingObjectInstanceID(wrapper), gameObject->GetInstanceID());
    EXPECT_EQ(ScriptingObjectCachedPtr(wrapper), gameObject);
    // A handle other than zero shows that the engine object holds on to its wrapper through the
    // garbage collector.
    EXPECT_NE(gameObject->GetScriptingGCHandle(), 0u);
    // The managed side reads the same field the engine wrote.
    MonoObject* managedID = mono_property_get_value(
        mono_class_get_property_from_name(FixtureClass("TarnuEngine", "Object"), "InstanceIDForTests"), wrapper, nullptr, nullptr);
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(managedID)), gameObject->GetInstanceID());

    EXPECT_EQ(ScriptingObjectToObject(wrapper, ClassID_Object), gameObject);
    EXPECT_EQ(ScriptingObjectToObject<Tarnu::GameObject>(wrapper), gameObject);
    // A bound wrapper of the wrong class is refused even through its cached pointer.
    EXPECT_EQ(ScriptingObjectToObject(wrapper, ClassID_Component), nullptr);
    // The same refusal seen from managed code: where the native conversion gives null, the
    // internal call raises a NullReferenceException with an empty message.
    EXPECT_EQ(CatchToObject(wrapper, ClassID_Component), "System.NullReferenceException|");
    EXPECT_EQ(CatchToObject(wrapper, ClassID_GameObject), "object");

    // An unbound wrapper resolves through its instance id.
    ScriptingObjectSetCachedPtr(wrapper, nullptr);
    EXPECT_EQ(ScriptingObjectToObject(wrapper, ClassID_GameObject), gameObject);
    // Bound again before the deletion, as otherwise the check for a null cached pointer below
    // would hold without DeleteObject having cleared anything.
    ScriptingObjectSetCachedPtr(wrapper, gameObject);

    // Destroyed: the wrapper keeps its id, and converts to nothing.
    int instanceID = gameObject->GetInstanceID();
    // The instance ID was copied out beforehand because gameObject must not be read after this
    // call. The wrapper is a managed object of its own and can still be asked.
    DeleteObject(gameObject);
    EXPECT_EQ(ScriptingObjectCachedPtr(wrapper), nullptr);
    EXPECT_EQ(ScriptingObjectInstanceID(wrapper), instanceID);
    EXPECT_EQ(ScriptingObjectToObject(wrapper, ClassID_Object), nullptr);
    EXPECT_EQ(CatchToObject(wrapper, ClassID_Object), "System.NullReferenceException|");

    // This wrapper was never bound, so it has neither a cached pointer nor the ID of an engine
    // object to resolve through. It converts to null just as a null wrapper does.
    MonoObject* empty = ScriptingObjectNew(FixtureClass("TarnuEngine", "Object"));
    EXPECT_EQ(ScriptingObjectToObject(empty, ClassID_Object), nullptr);
    EXPECT_EQ(ScriptingObjectToObject(nullptr, ClassID_Object), nullptr);
    EXPECT_EQ(CatchToObject(nullptr, ClassID_Object), "System.NullReferenceException|");
}

// The conversion tells a script behaviour's bases inline: they are the registry's.
TEST(ScriptingObjectWrapper, ScriptBehaviourBasesAreTheRegistrys)
{
    std::vector<int> classes;
    ClassRegistry::CollectDerivedClassIDs(ClassID_Object, classes, 0);
    // Guards against an almost empty registry, with which the loop below would pass while
    // comparing next to nothing.
    ASSERT_GT(classes.size(), 4u);
    // IsDerivedFrom is asked whether MonoBehaviour derives from id, so true is expected for
    // MonoBehaviour's bases and not for classes derived from it. Both answers are compared for
    // each registered class, so a change in the hierarchy that the inline test does not follow
    // fails here with the class ID.
    for (int id : classes)
        EXPECT_EQ(IsScriptBehaviourClass(id), ClassRegistry::IsDerivedFrom(ClassID_MonoBehaviour, id)) << id;
}

TEST(ScriptingObjectWrapper, ManagedObjectsForEngineObjects)
{
    EXPECT_EQ(GetOrCreateManagedObject(nullptr), nullptr);

    // The block is allocated under the same memory label that the constructor passes to Object,
    // and DeleteObject ends its life below.
    BareBehaviour* behaviour = new (LabeledAlloc(sizeof(BareBehaviour), kMemBaseObject, false, __FILE__, __LINE__)) BareBehaviour();
    RegisterObjectWithNewInstanceID(behaviour);
    // A behaviour without a script has no managed class to instantiate, so the answer is null and
    // no wrapper is left on the object.
    EXPECT_EQ(GetOrCreateManagedObject(behaviour), nullptr);
    EXPECT_EQ(behaviour->GetScriptingObject(), nullptr);
    DeleteObject(behaviour);

    // An engine class without managed class of its own gets its nearest base's.
    Object* extension = NewEngineObject(ClassID_EditorExtension);
    MonoObject* wrapper = GetOrCreateManagedObject(extension);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(mono_object_get_class(wrapper), FixtureClass("TarnuEngine", "Object"));

    // Binding a second wrapper leaves it unbound and answers with the first.
    MonoObject* second = ScriptingObjectNew(FixtureClass("TarnuEngine", "Object"));
    // The return value is the wrapper to go on using, which need not be the one passed in. A
    // caller that kept second would hold an object without an engine object.
    EXPECT_EQ(BindManagedObject(second, extension), wrapper);
    EXPECT_EQ(ScriptingObjectCachedPtr(second), nullptr);
    DeleteObject(extension);
}

TEST(ScriptingObjectWrapper, TrackedWrappersOfNativeRecords)
{
    struct Record
    {
        TrackedWrapperRecord tracked;
        int payload;
    };
    // The tracked part has to stay the first member: the wrapper is made from &record.tracked and
    // later gives back a pointer that is compared with &record. The handle starts at 0, meaning
    // that no wrapper exists yet.
    Record record = { { 0 }, 5 };
    ScriptingClass* klass = FixtureClass("ScriptingFixtures", "Argument");
    // A class without fields cannot hold a record.
    EXPECT_EQ(GetOrCreateTrackedWrapper(&record.tracked, klass), nullptr);

    ScriptingClass* recordClass = FixtureClass("TarnuEngine", "Object");
    MonoObject* wrapper = GetOrCreateTrackedWrapper(&record.tracked, recordClass);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_NE(record.tracked.wrapperHandle, 0u);
    // The second call finds the wrapper through the stored handle and makes no new one.
    EXPECT_EQ(GetOrCreateTrackedWrapper(&record.tracked, recordClass), wrapper);
    EXPECT_EQ(ScriptingObjectNativeRecord(wrapper), &record);
    EXPECT_EQ(ScriptingObjectNativeRecord(nullptr), nullptr);
    // The record lives on the stack and nothing else here releases the handle, so the test frees
    // it itself.
    ScriptingGCHandleFree(record.tracked.wrapperHandle);
}

TEST(ScriptingStrings, ConversionsBothWays)
{
    EXPECT_EQ(ScriptingStringToEngineString(nullptr), "");
    EXPECT_EQ(ScriptingStringToEngineString(NewManagedStringUTF8("plain")), "plain");
    std::string longAscii(257, 'a');
    EXPECT_EQ(ScriptingStringToEngineString(NewManagedStringUTF8(longAscii.c_str())).c_str(), longAscii);
    EXPECT_EQ(ScriptingStringToEngineString(NewManagedStringUTF8("gr\xC3\xBC\xC3\x9F")), "gr\xC3\xBC\xC3\x9F");

    // Four kinds of invalid UTF-8: a lead byte without its continuation, an overlong form, an
    // encoded surrogate, and bytes that UTF-8 never uses. Each gives an empty string and not null,
    // and the third shows that valid letters around the bad bytes are dropped as well.
    for (const char* invalid : { "\xC3", "\xC0\xAF", "a\xED\xA0\x80z", "\xFF\xFE" })
    {
        MonoString* string = NewManagedStringUTF8(invalid);
        ASSERT_NE(string, nullptr);
        EXPECT_EQ(mono_string_length(string), 0);
    }
    EXPECT_EQ(mono_string_length(NewManagedStringUTF8WithLength("abcdef", 3)), 3);
    // The UTF-16 conversion takes no length, so the closing zero is needed to end the text.
    const uint16_t wide[] = { 'h', 0x00E9, 0 };
    EXPECT_EQ(ScriptingStringToEngineString(NewManagedStringUTF16(wide)), "h\xC3\xA9");

    char narrow[3];
    // With a length of 1 only 'h' is looked at and narrowing works. A length of 2 takes in 0x00E9,
    // which is above the ASCII range, and the whole call answers false.
    EXPECT_TRUE(NarrowAsciiUTF16(narrow, wide, 1));
    EXPECT_FALSE(NarrowAsciiUTF16(narrow, wide, 2));
    EXPECT_FALSE(IsAsciiUTF16(wide, 2));
}

TEST(ScriptingStrings, PropertyNamesAreInternedFromShortAndLongNames)
{
    // A static list can be used in the lambda without a capture. The ID is the list's size after
    // the push, so the first name gets 1, the second 2 and the third 3.
    static std::vector<std::string> interned;
    SetPropertyNameInterner([](const char* name) {
        interned.push_back(name);
        return static_cast<int>(interned.size());
    });
    // Null is answered with -1 even though an interner is set, and it does not reach the list,
    // since the next name still gets ID 1.
    EXPECT_EQ(PropertyNameToID(nullptr), -1);
    EXPECT_EQ(PropertyNameToID(NewManagedStringUTF8("_MainTex")), 1);
    std::string longName(300, 'p');
    EXPECT_EQ(PropertyNameToID(NewManagedStringUTF8(longName.c_str())), 2);
    EXPECT_EQ(PropertyNameToID(NewManagedStringUTF8("_F\xC3\xA4rbe")), 3);
    EXPECT_EQ(interned, (std::vector<std::string>{ "_MainTex", longName, "_F\xC3\xA4rbe" }));
    // The interner is global, so it is taken out again. Without one even a name that was interned
    // before gives -1.
    SetPropertyNameInterner(nullptr);
    EXPECT_EQ(PropertyNameToID(NewManagedStringUTF8("_MainTex")), -1);
}

TEST(ScriptingUtility, BooleansCrossAsEightBits)
{
    for (bool value : { false, true })
    {
        // The bool is converted to the runtime's own boolean type first, because the call receives
        // an address and reads the value in that type's width.
        MonoBoolean argument = value;
        MonoObject* result = CallFixture("TarnuEngine", "FixtureNatives", "NegateThroughInternalCall", { &argument });
        EXPECT_EQ(*static_cast<MonoBoolean*>(mono_object_unbox(result)), value ? 0 : 1);
        MonoBoolean boxedValue = value;
        EXPECT_EQ(ScriptingObjectIsTrueBoolean(mono_value_box(mono_domain_get(), mono_get_boolean_class(), &boxedValue)), value);
    }
    // A boxed integer 1 is not accepted as true: the object's class has to be Boolean, not merely
    // its value nonzero.
    int one = 1;
    EXPECT_FALSE(ScriptingObjectIsTrueBoolean(mono_value_box(mono_domain_get(), mono_get_int32_class(), &one)));
    EXPECT_FALSE(ScriptingObjectIsTrueBoolean(nullptr));
}

TEST(ScriptingUtility, ListItemsFieldOnlyForTheCoreLibraryList)
{
    ScriptingClass* fields = FixtureClass("ScriptingFixtures", "Fields");
    auto fieldType = [&](const char* name) { return mono_field_get_type(mono_class_get_field_from_name(fields, name)); };
    MonoType* list = fieldType("Numbers");
    MonoClassField* items = GetListItemsField(mono_type_get_type(list), list);
    ASSERT_NE(items, nullptr);
    // The name is the core library's private array field of List. The next check makes sure it is
    // a one-dimensional array, the kind whose elements can be reached directly.
    EXPECT_STREQ(mono_field_get_name(items), "_items");
    EXPECT_EQ(mono_type_get_type(mono_field_get_type(items)), MONO_TYPE_SZARRAY);
    MonoType* table = fieldType("Table");
    EXPECT_EQ(GetListItemsField(mono_type_get_type(table), table), nullptr);
    MonoType* plain = fieldType("Plain");
    EXPECT_EQ(GetListItemsField(mono_type_get_type(plain), plain), nullptr);
}

TEST(ScriptingUtility, BuiltinEngineClassesComeFromTheEngineAssemblyOutsideMonoBehaviour)
{
    EXPECT_TRUE(IsBuiltinEngineClass(FixtureClass("TarnuEngine", "GameObject")));
    EXPECT_TRUE(IsBuiltinEngineClass(FixtureClass("TarnuEngine", "Texture2D")));
    // MonoBehaviour is in the engine assembly and still answers false. FixtureNatives shares the
    // TarnuEngine namespace but comes from the natives fixture, so the namespace alone does not
    // decide.
    EXPECT_FALSE(IsBuiltinEngineClass(FixtureClass("TarnuEngine", "MonoBehaviour")));
    EXPECT_FALSE(IsBuiltinEngineClass(FixtureClass("ScriptingFixtures", "PlayerScript")));
    EXPECT_FALSE(IsBuiltinEngineClass(FixtureClass("TarnuEngine", "FixtureNatives")));
    EXPECT_FALSE(IsBuiltinEngineClass(mono_get_string_class()));
}

TEST(InternalCallRegistry, EveryDeclaredInternalCallIsRegistered)
{
    for (int index : { 0, 2 })
        EXPECT_TRUE(FindUnregisteredInternalCalls(TestManager().GetAssemblyImage(index)).empty()) << index;
    // The natives fixture declares one call on purpose that nothing registers; the JIT refuses it.
    EXPECT_EQ(FindUnregisteredInternalCalls(TestManager().GetAssemblyImage(3)),
              (std::vector<std::string>{ "TarnuEngine.FixtureNatives::DeclaredButNotRegistered" }));
    EXPECT_EQ(ManagedToString(CallFixture("TarnuEngine", "FixtureNatives", "CallUnregistered")), "System.MissingMethodException");
    EXPECT_TRUE(IsInternalCallRegistered("TarnuEngine.FixtureNatives::Raise"));
}

TEST(InternalCallRegistry, TheCoreLibraryAdditionsAnswer)
{
    // Declared by the natives fixture under the core library's names.
    MonoImage* natives = TestManager().GetAssemblyImage(3);
    // Looks the class up in the natives image, where mono_class_from_name would otherwise have to
    // search the core library. A missing method is reported and gives null, so callers that unbox
    // the result assert on it first.
    auto call = [natives](const char* nameSpace, const char* className, const char* method, std::vector<void*> arguments) {
        MonoClass* klass = mono_class_from_name(natives, nameSpace, className);
        MonoMethod* found = klass != nullptr ? mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size())) : nullptr;
        EXPECT_NE(found, nullptr) << className << "." << method;
        MonoObject* exception = nullptr;
        MonoObject* result = found != nullptr ? mono_runtime_invoke(found, nullptr, arguments.data(), &exception) : nullptr;
        EXPECT_EQ(exception, nullptr) << className << "." << method;
        return result;
    };
    MonoObject* security = call("System", "Environment", "get_SocketSecurityEnabled", {});
    ASSERT_NE(security, nullptr);
    EXPECT_EQ(*static_cast<MonoBoolean*>(mono_object_unbox(security)), 0); // switched off at start
    EXPECT_EQ(ManagedToString(call("System", "Environment", "get_EmbeddingHostName", {})), "mono");
    // Written as it stands (a "%s" stays), straight to standard output.
    testing::internal::CaptureStdout();
    // The capture has to be started before this call and is ended by GetCapturedStdout, which also
    // returns the text.
    call("System.IO", "TarnuLogWriter", "WriteStringToTarnuLog", { NewManagedStringUTF8("100% gr\xC3\xBCn %s\n") });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "100% gr\xC3\xBCn %s\n");
}

TEST(RegistrationLists, InternalImportsResolveThroughTheExecutable)
{
    // The sum 30 + 12 = 42 can only come back if the import was resolved and both integers arrived
    // in the native function unchanged.
    int a = 30, b = 12;
    MonoObject* sum = CallFixture("TarnuEngine", "FixtureNatives", "AddThroughInternal", { &a, &b });
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(sum)), 42);

    // Only the names that cannot be found are returned, so the fixture's own function is missing
    // from the answer.
    EXPECT_EQ(FindUnresolvedNativeFunctions({ "TarnuFixtureNativeAdd", "NoSuchNativeFunction" }),
              (std::vector<std::string>{ "NoSuchNativeFunction" }));
    // The sizes and the end entries pin the lists, so adding or removing a name means changing
    // these numbers, and a new first function or last module means changing the names.
    EXPECT_EQ(ScriptNativeFunctionNames().size(), 13u);
    EXPECT_EQ(ScriptNativeFunctionNames().front(), "RenderGraph");
    EXPECT_EQ(AotModuleNames().size(), 9u);
    EXPECT_EQ(AotModuleNames().back(), "mscorlib");
}
