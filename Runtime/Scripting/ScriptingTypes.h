#pragma once
// The vocabulary of the scripting host over the embedded runtime: its handle types, the method
// handle the engine calls managed methods through, and the method lookup flags.

#include <cstdint>

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

typedef MonoObject ScriptingObject;
typedef MonoClass ScriptingClass;
typedef MonoMethod ScriptingMethod;
typedef MonoString ScriptingString;
typedef MonoArray ScriptingArray;
typedef MonoException ScriptingException;

// One per managed method the engine calls; created and released by the method factory only.
struct ScriptMethodHandle
{
    enum Flags : uint8_t
    {
        kInstance = 1,        // an instance method
        kReturnsVoid = 2,     // the direct entry's return register holds nothing
        kReturnsBoolean = 4,  // the direct entry returns the boolean in its low byte
        kDirectEntryDue = 8,  // the method takes a direct entry, made on its first call
    };

    ScriptingMethod* method;
    // The method's compiled code, called as (target, exception slot); only for parameterless
    // instance methods returning nothing, a boolean or a reference, and only once direct calls
    // were enabled at start-up. Read it through ScriptMethodDirectEntry: most methods a class
    // has are never called, and making an entry compiles a wrapper.
    void* directEntry;
    uint8_t flags;

    bool IsInstance() const { return (flags & kInstance) != 0; }
};

enum ScriptingMethodLookupFlags
{
    kLookupAnyMethod = 0,
    kLookupInstanceOnly = 1,
    kLookupStaticOnly = 2,
    kLookupNoParameters = 4,
    kLookupDontSearchBaseClasses = 8,
};

// Whether a method with this signature passes the lookup flags.
inline bool MethodPassesLookupFlags(bool isInstance, int parameterCount, int flags)
{
    if ((flags & kLookupStaticOnly) && isInstance)
        return false;
    if ((flags & kLookupInstanceOnly) && !isInstance)
        return false;
    if ((flags & kLookupNoParameters) && parameterCount > 0)
        return false;
    return true;
}

// Where the type cache finds classes (the MonoManager).
class IScriptingTypeProvider
{
public:
    virtual ~IScriptingTypeProvider() = default;
    virtual ScriptingClass* FindClass(const char* nameSpace, const char* name) = 0;
    // A runtime class is its own handle.
    virtual ScriptingClass* ClassHandle(ScriptingClass* klass) { return klass; }
    virtual void ReleaseClassHandle(ScriptingClass*) {}
};

// Makes and releases method handles (ScriptingMethodFactory_Mono).
class IScriptingMethodFactory
{
public:
    virtual ~IScriptingMethodFactory() = default;
    // The first method of the class itself (no base classes) with the exact name that passes the flags.
    virtual ScriptMethodHandle* FindMethodInClass(ScriptingClass* klass, const char* name, int flags) = 0;
    virtual ScriptMethodHandle* CreateHandle(ScriptingMethod* method) = 0;
    virtual void ReleaseHandle(ScriptMethodHandle* handle) = 0;
};
