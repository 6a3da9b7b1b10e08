/*
 * Tests calls from native code into managed methods: the checks before a call, the passing of
 * arguments, results, exceptions and constructors. The method handles come from the shared
 * manager's method cache, so the environment must have loaded the fixtures. The managed Targets
 * class records what it received in static fields, and the tests read these back after the call.
 * Those fields live as long as the domain, so a test compares with an earlier value or first makes
 * a call that overwrites them.
 */
#include <thread>

#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

namespace
{
ScriptingClass* Targets() { return FixtureClass("ScriptingFixtures", "Targets"); }

// A missing method is recorded as a failure, but null is still returned: the fatal Google Test
// checks work only in functions returning void.
ScriptMethodHandle* TargetsMethod(const char* name)
{
    ScriptMethodHandle* handle = TestManager().GetScriptingMethodCache().FindMethodInClass(Targets(), name, kLookupAnyMethod);
    EXPECT_NE(handle, nullptr) << name;
    return handle;
}

// Allocation does not run the constructor, so it is invoked separately; a throwing constructor
// would be logged and not passed on.
MonoObject* NewTargets()
{
    MonoObject* object = ScriptingObjectNew(Targets());
    InvokeDefaultConstructorAndReport(object);
    return object;
}

// Mono copies the raw field into value, so T must have the size and kind of the managed field: int
// for an Int32, MonoBoolean for a bool, a pointer for a reference.
template<class T>
T StaticField(const char* name)
{
    T value{};
    mono_field_static_get_value(mono_class_vtable(mono_domain_get(), Targets()), mono_class_get_field_from_name(Targets(), name), &value);
    return value;
}

int Calls() { return StaticField<int>("Calls"); }
}

TEST(ScriptingInvocation, CheckRefusesMissingMethodAndWrongTargets)
{
    ScriptingLogCapture log;
    ScriptingInvocation none;
    EXPECT_FALSE(none.Check());
    EXPECT_TRUE(log.HasEntry("Failed to call function because it was null", kLogModeError));

    // Comparing the call count afterwards proves that the refused CheckAndRun did not reach the
    // method, which a null result alone would not show, as a void method gives null too.
    int before = Calls();
    ScriptingInvocation instance(TargetsMethod("Nothing"));
    EXPECT_FALSE(instance.Check());
    EXPECT_EQ(instance.CheckAndRun(), nullptr);
    EXPECT_TRUE(log.HasEntry("Failed to call instance function Nothing because the no object was provided", kLogModeError));
    EXPECT_EQ(Calls(), before);

    ScriptingInvocation statical(TargetsMethod("Record"));
    // No arguments are pushed although Record takes four, and the message is still the one about
    // the object: the target is checked before the count.
    statical.target = NewTargets();
    EXPECT_FALSE(statical.Check());
    EXPECT_TRUE(log.HasEntry("Failed to call static function Record because an object was provided", kLogModeError));
}

TEST(ScriptingInvocation, ArgumentsOfEveryKindReachTheMethod)
{
    ScriptingInvocation invocation(TargetsMethod("Record"));
    // Arguments go in parameter order. The text holds a two-byte UTF-8 character, which has to
    // survive the way into a UTF-16 managed string and back.
    invocation.Arguments().PushString("h\xC3\xA9llo");
    invocation.Arguments().PushInt(-17);
    invocation.Arguments().PushFloat(2.5f);
    invocation.Arguments().PushBoolean(true);
    ASSERT_TRUE(invocation.Check());
    invocation.CheckAndRun();
    EXPECT_EQ(ManagedToString(reinterpret_cast<MonoObject*>(StaticField<MonoString*>("LastText"))), "h\xC3\xA9llo");
    EXPECT_EQ(StaticField<int>("LastNumber"), -17);
    EXPECT_EQ(StaticField<float>("LastFloat"), 2.5f);
    EXPECT_EQ(StaticField<MonoBoolean>("LastFlag"), 1);

    ScriptingInvocation add = ScriptingInvocation::ConstructForNamedMethod("ScriptingFixtures", "Targets", "Add");
    add.Arguments().PushInt(40);
    add.Arguments().PushInt(2);
    MonoObject* sum = add.CheckAndRun();
    ASSERT_NE(sum, nullptr);
    // A value-type result arrives boxed, and unboxing gives a pointer to the int inside: 40 + 2 =
    // 42.
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(sum)), 42);
    // An unknown class gives an invocation with a null method, which Check refuses, instead of
    // failing at construction.
    EXPECT_EQ(ScriptingInvocation::ConstructForNamedMethod("ScriptingFixtures", "Nowhere", "Add").method, nullptr);
}

TEST(ScriptingInvocation, ArgumentCountAndTypeChecks)
{
    MonoObject* target = NewTargets();
    ScriptingInvocation one = ScriptingInvocation::ConstructForClassMethod(Targets(), "TakeOne");
    one.target = target;
    one.Arguments().PushInt(5);
    one.Arguments().PushInt(6);
    EXPECT_FALSE(one.Check());
    // Drops the surplus from the end: 5 and 6 were pushed for one parameter, 5 remains and is what
    // the method records.
    one.AdjustArgumentCountToMethod();
    ASSERT_TRUE(one.Check());
    one.CheckAndRun();
    EXPECT_EQ(StaticField<int>("LastNumber"), 5);

    ScriptingClass* argument = FixtureClass("ScriptingFixtures", "Argument");
    ScriptingClass* derived = FixtureClass("ScriptingFixtures", "DerivedArgument");
    struct Case
    {
        MonoObject* object;
        int kind;
        bool passes;
    };
    // The parameter is of type Argument. The class itself and a derived class pass, the unrelated
    // Targets object does not, and the same object passes when pushed as a managed object.
    const Case cases[] = {
        { ScriptingObjectNew(argument), InvocationArgumentList::kObject, true },
        { ScriptingObjectNew(derived), InvocationArgumentList::kObject, true },
        { target, InvocationArgumentList::kObject, false },
        // Not type-checked.
        { target, InvocationArgumentList::kManagedObject, true },
    };
    for (const Case& c : cases)
    {
        // These invocations are checked and never run, since the last case passes Check with an
        // object that is not an Argument.
        ScriptingInvocation invocation(TargetsMethod("TakeArgument"));
        invocation.target = target;
        if (c.kind == InvocationArgumentList::kObject)
            invocation.Arguments().PushObject(c.object);
        else
            invocation.Arguments().PushManagedObject(c.object);
        EXPECT_EQ(invocation.Check(), c.passes) << mono_class_get_name(mono_object_get_class(c.object)) << " kind " << c.kind;
    }
}

TEST(ScriptingInvocation, ArgumentListRefusesAnEleventhArgument)
{
    ScriptingLogCapture log;
    InvocationArgumentList list;
    for (int i = 0; i < InvocationArgumentList::kCapacity; ++i)
        EXPECT_TRUE(list.PushInt(i));
    // A refused push returns false, logs, and leaves the list as it was. The count stays at ten
    // and slot 9 keeps the value 9; the three refusals, a null object among them, give three
    // messages.
    EXPECT_FALSE(list.PushInt(10));
    EXPECT_FALSE(list.PushString("eleven"));
    EXPECT_FALSE(list.PushObject(nullptr));
    EXPECT_EQ(list.GetCount(), InvocationArgumentList::kCapacity);
    EXPECT_EQ(*static_cast<uint32_t*>(list.GetArgument(9)), 9u);
    EXPECT_EQ(log.Count("Too many arguments for a script invocation (at most 10)"), 3);
}

// Invoke returns null and fills the exception slot in both cases; logException decides only
// whether the exception is logged as well.
TEST(ScriptingInvocation, ExceptionsAreReportedOrLeftInTheSlot)
{
    MonoObject* target = NewTargets();
    {
        // Each half has a capture of its own, in its own scope, so the second begins with an empty
        // list and can demand that nothing was logged.
        ScriptingLogCapture log;
        ScriptingInvocation reported(TargetsMethod("Throw"));
        reported.target = target;
        ScriptingException* exception = nullptr;
        EXPECT_EQ(reported.Invoke(&exception), nullptr);
        EXPECT_NE(exception, nullptr);
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].message, "InvalidOperationException: thrown on purpose");
        // A log type is set only on entries that came through the managed log callback, so this
        // also shows the route the exception took.
        EXPECT_EQ(log.Entries()[0].logType, kLogTypeException);
    }
    {
        ScriptingLogCapture log;
        ScriptingInvocation quiet(TargetsMethod("Throw"));
        quiet.target = target;
        quiet.logException = false;
        ScriptingException* exception = nullptr;
        EXPECT_EQ(quiet.Invoke(&exception), nullptr);
        ASSERT_NE(exception, nullptr);
        EXPECT_STREQ(mono_class_get_name(mono_object_get_class(reinterpret_cast<MonoObject*>(exception))), "InvalidOperationException");
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(ScriptingInvocation, RunReturningBoolThroughDirectEntryAndRuntimeInvoke)
{
    MonoObject* target = NewTargets();
    // Answer must be true: false is also what a failed call returns, so it could not tell the two
    // apart.
    MonoBoolean yes = 1;
    mono_field_set_value(target, mono_class_get_field_from_name(Targets(), "Answer"), &yes);
    ScriptMethodHandle* answer = TargetsMethod("ReturnAnswer");
    ScriptMethodHandle* throwing = TargetsMethod("ThrowInsteadOfTrue");
    // Direct calls are enabled at start-up: parameterless instance methods get their entry.
    ASSERT_NE(ScriptMethodDirectEntry(answer), nullptr);
    ASSERT_NE(ScriptMethodDirectEntry(throwing), nullptr);
    // Having no parameters is not enough: Number takes none but returns an int, and has no direct
    // entry. TakeOne has a parameter.
    EXPECT_EQ(ScriptMethodDirectEntry(TargetsMethod("Number")), nullptr);
    EXPECT_EQ(ScriptMethodDirectEntry(TargetsMethod("TakeOne")), nullptr);

    // Copies of the cached handles with the entry cleared force the same methods through the
    // runtime's invoke. The cached originals stay untouched, so other tests keep their direct
    // calls.
    ScriptMethodHandle viaRuntime[] = { *answer, *throwing };
    for (ScriptMethodHandle& handle : viaRuntime)
        handle.directEntry = nullptr;
    struct Case
    {
        ScriptMethodHandle* method;
        bool expected;
    };
    // Both routes must agree: the answer is true with no exception and no log entry, and a throw
    // is false with the slot filled and exactly one entry.
    const Case cases[] = { { answer, true }, { &viaRuntime[0], true }, { throwing, false }, { &viaRuntime[1], false } };
    for (const Case& c : cases)
    {
        ScriptingLogCapture log;
        ScriptingInvocation invocation(c.method);
        invocation.target = target;
        ScriptingException* exception = nullptr;
        EXPECT_EQ(invocation.RunReturningBool(&exception), c.expected) << ScriptMethodGetName(c.method);
        EXPECT_EQ(exception != nullptr, !c.expected);
        EXPECT_EQ(log.Entries().size(), c.expected ? 0u : 1u);
    }

    // Through Invoke a direct boolean result arrives boxed, a void one as null, others as they are.
    ScriptingInvocation boxed(answer);
    boxed.target = target;
    EXPECT_TRUE(ScriptingObjectIsTrueBoolean(boxed.Run()));
    ScriptingInvocation nothing(TargetsMethod("Nothing"));
    nothing.target = target;
    EXPECT_EQ(nothing.Run(), nullptr);
    ScriptingInvocation name(TargetsMethod("Name"));
    name.target = target;
    EXPECT_EQ(ManagedToString(name.Run()), "targets");
    ScriptingInvocation number(TargetsMethod("Number"));
    number.target = target;
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(number.Run())), 42);
}

TEST(ScriptingInvocation, StaticCallsByNameAndConstructors)
{
    ScriptingLogCapture log;
    int first = 20, second = 22;
    // The raw argument array follows mono's convention: for a value type the element is the
    // address of the value.
    void* arguments[] = { &first, &second };
    MonoObject* sum = CallStaticMethodByName(Targets(), "Add", arguments);
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(sum)), 42);
    EXPECT_EQ(CallStaticMethodByName(Targets(), "Subtract", arguments), nullptr);
    EXPECT_TRUE(log.HasEntry("Couldn't call method Subtract in class Targets because it wasn't found.", kLogModeError));

    EXPECT_NE(CallEngineStaticMethod("EditorOnly", "Answer", nullptr), nullptr);
    // Targets exists, but in the ScriptingFixtures namespace, which the engine lookup does not
    // search. The message therefore blames the class and not the method.
    EXPECT_EQ(CallEngineStaticMethod("Targets", "Add", arguments), nullptr);
    EXPECT_TRUE(log.HasEntry("Couldn't call method Add because the class Targets couldn't be found.", kLogModeError));

    // Null stands for no arguments here. The exception is logged and swallowed, and the caller
    // sees just a null result.
    EXPECT_EQ(CallStaticMethodByName(Targets(), "ThrowStatic", nullptr), nullptr);
    EXPECT_EQ(log.Count("FormatException: static failure"), 1);

    // The object's own constructor runs; a throwing one is reported.
    MonoObject* targets = ScriptingObjectNew(Targets());
    ScriptingException* exception = nullptr;
    // This variant leaves an exception to the caller's slot, while the reporting variant below
    // logs it.
    InvokeDefaultConstructor(targets, &exception);
    EXPECT_EQ(exception, nullptr);
    int runs = 0;
    mono_field_get_value(targets, mono_class_get_field_from_name(Targets(), "ConstructorRuns"), &runs);
    EXPECT_EQ(runs, 1);
    InvokeDefaultConstructorAndReport(ScriptingObjectNew(FixtureClass("ScriptingFixtures", "ThrowingConstructor")));
    EXPECT_EQ(log.Count("NotSupportedException: constructor refused"), 1);
    // Null is accepted and ignored; the test passes by returning from this call.
    InvokeDefaultConstructorAndReport(nullptr);
}

TEST(ScriptingInvocation, StaticCallFromAnUnattachedThreadIsRefused)
{
    ScriptingLogCapture log;
    MonoMethod* add = mono_class_get_method_from_name(Targets(), "Add", 2);
    // Both variables start with the opposite of the expected outcome, so a worker that never wrote
    // them would fail the test.
    MonoObject* result = reinterpret_cast<MonoObject*>(1);
    bool attached = true;
    std::thread worker([&] {
        attached = IsCurrentThreadAttachedToScripting();
        ScriptingException* exception = nullptr;
        int a = 1, b = 2;
        void* arguments[] = { &a, &b };
        result = InvokeStaticMethodReported(add, arguments, &exception);
    });
    // The join has to come before the checks: the worker writes the two variables and the
    // capture's entry list without a lock.
    worker.join();
    EXPECT_FALSE(attached);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(log.HasEntry("Thread is not attached to scripting runtime", kLogModeNotAttachedToScripting));
}
