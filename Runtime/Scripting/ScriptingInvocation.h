#pragma once
// Calling managed methods from native code. An invocation lives on the caller's stack: the method,
// the target (null for a static method), the object the call is made for (named in log entries)
// and whether a thrown exception is reported. A managed exception never escapes: the result is
// then null, and the exception is reported or left in the caller's slot.

#include <cstdint>

#include "Runtime/Scripting/ScriptingTypes.h"

class Object;

// The arguments of one call: values pushed by value live in the list itself.
class InvocationArgumentList
{
public:
    enum Kind
    {
        kBoolean = 0,
        kInt = 1,
        kFloat = 2,
        kString = 3,
        kObject = 4,          // type-checked against the parameter by ScriptingInvocation::Check
        kManagedObject = 6,   // not type-checked
    };
    static constexpr int kCapacity = 10;

    // Each push refuses (logged, false) an eleventh argument.
    bool PushBoolean(bool value);
    bool PushInt(int32_t value);
    bool PushFloat(float value);
    bool PushString(const char* utf8);
    bool PushObject(ScriptingObject* object);
    bool PushManagedObject(ScriptingObject* object);

    int GetCount() const { return m_Count; }
    void SetCount(int count) { m_Count = count; }
    int GetKind(int index) const { return m_Kinds[index]; }
    void* GetArgument(int index) const { return m_Arguments[index]; }
    void** GetArguments() { return m_Arguments; }

private:
    bool PushValue(int kind, uint64_t bits);
    bool PushReference(int kind, void* object);

    uint64_t m_Values[kCapacity] = {};
    void* m_Arguments[kCapacity] = {};
    int m_Kinds[kCapacity] = {};
    int m_Count = 0;
};

class ScriptingInvocationNoArgs
{
public:
    ScriptingInvocationNoArgs() = default;
    explicit ScriptingInvocationNoArgs(ScriptMethodHandle* method) : method(method) {}
    virtual ~ScriptingInvocationNoArgs() = default;

    // Clears the slot and calls; null (and the exception reported when logException) on a throw.
    virtual ScriptingObject* Invoke(ScriptingException** exception);
    // A method is set, and a target exactly when the method is an instance method (logged when not).
    virtual bool Check();
    ScriptingObject* Run();
    // False on a throw; else the method's boolean result (read unboxed from a direct entry).
    bool RunReturningBool(ScriptingException** exception);

    ScriptMethodHandle* method = nullptr;
    ScriptingObject* target = nullptr;
    Object* logContext = nullptr;
    bool logException = true;

protected:
    ScriptingObject* InvokeWithArguments(InvocationArgumentList& arguments, ScriptingException** exception);
};

class ScriptingInvocation : public ScriptingInvocationNoArgs
{
public:
    ScriptingInvocation() = default;
    explicit ScriptingInvocation(ScriptMethodHandle* method) : ScriptingInvocationNoArgs(method) {}

    static ScriptingInvocation ConstructForMethod(ScriptMethodHandle* method) { return ScriptingInvocation(method); }
    // Null method when the class or the method is missing.
    static ScriptingInvocation ConstructForNamedMethod(const char* nameSpace, const char* className, const char* methodName);
    static ScriptingInvocation ConstructForClassMethod(ScriptingClass* klass, const char* methodName);

    ScriptingObject* Invoke(ScriptingException** exception) override;
    // The base check, the parameter count equal to the argument count, and every kObject argument
    // of the parameter's class or a class derived from it (a failed parameter test logs nothing).
    bool Check() override;
    ScriptingObject* CheckAndRun();
    // Drops the arguments the method has no parameters for.
    void AdjustArgumentCountToMethod();

    InvocationArgumentList& Arguments() { return m_Arguments; }

private:
    InvocationArgumentList m_Arguments;
};

// The handle's direct entry, made now when it is due; null when it takes none.
void* ScriptMethodDirectEntry(ScriptMethodHandle* method);
// The direct entry when the handle has one (a boolean result boxed, nothing for void), else the
// runtime's invoke.
ScriptingObject* InvokeScriptMethod(ScriptMethodHandle* method, ScriptingObject* target, InvocationArgumentList& arguments,
                                    ScriptingException** exception);

// Static calls by name, reported: null when the method is missing (logged), on a throw, or from a
// thread not attached to the runtime.
ScriptingObject* CallStaticMethodByName(ScriptingClass* klass, const char* methodName, void** arguments);
ScriptingObject* CallEngineStaticMethod(const char* className, const char* methodName, void** arguments);
ScriptingObject* InvokeStaticMethodReported(ScriptingMethod* method, void** arguments, ScriptingException** exception);

// The object's own parameterless ".ctor" (base classes are not searched); the slot is null when
// there is none. Refused (logged) on a thread not attached to the runtime.
void InvokeDefaultConstructor(ScriptingObject* object, ScriptingException** exception);
// The same for an object of a class the caller knows (just created from it): no class lookup.
void InvokeDefaultConstructorOfClass(ScriptingObject* object, ScriptingClass* klass, ScriptingException** exception);
// Nothing for null; a thrown exception is reported.
void InvokeDefaultConstructorAndReport(ScriptingObject* object);
// A class's own parameterless constructor (method null without one) with its direct entry (null
// when calls go through the runtime's invoke) and the class's vtable for new objects (null when
// the runtime gives none), found once per class and kept while the runtime lives.
struct DefaultConstructor
{
    ScriptingMethod* method = nullptr;
    void* entry = nullptr;
    MonoVTable* vtable = nullptr;
};
const DefaultConstructor& GetDefaultConstructor(ScriptingClass* klass);
// A new object of the class (whose GetDefaultConstructor record is given) with that constructor
// run when there is one, for an attached thread that makes many: no look-up per object. Null when
// the runtime makes no object; a throw leaves the object constructed so far.
ScriptingObject* NewObjectWithDefaultConstructor(ScriptingClass* klass, const DefaultConstructor& constructor, ScriptingException** exception);
