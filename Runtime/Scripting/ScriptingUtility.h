#pragma once
// Thin operations over the runtime: one call each, so the engine speaks one vocabulary about
// methods, classes, objects, GC handles and arrays.

#include <cstdint>
#include <vector>

#include "Runtime/Scripting/ScriptingTypes.h"

class ScriptingMethodCache;
class ScriptingTypeCache;

bool ScriptMethodIsInstance(const ScriptMethodHandle* handle);
const char* ScriptMethodGetName(const ScriptMethodHandle* handle);
int ScriptMethodParameterCount(const ScriptMethodHandle* handle);
// Null when the method returns nothing.
ScriptingClass* ScriptMethodReturnClass(const ScriptMethodHandle* handle);
// Null when the method has no parameter.
ScriptingClass* ScriptMethodFirstParameterClass(const ScriptMethodHandle* handle, ScriptingTypeCache& typeCache);
// The method carries an attribute of that class or of a subclass.
bool ScriptMethodHasAttribute(const ScriptMethodHandle* handle, ScriptingClass* attributeClass);

ScriptingClass* ScriptingClassGetParent(ScriptingClass* klass);
// Handles of the methods of the class itself.
void ScriptingClassGetMethods(ScriptingClass* klass, ScriptingMethodCache& methodCache, std::vector<ScriptMethodHandle*>& output);
// Null for a null type object.
ScriptingClass* ScriptingClassFromTypeObject(ScriptingObject* typeObject, ScriptingTypeCache& typeCache);
const char* ScriptingClassGetName(ScriptingClass* klass);
const char* ScriptingClassGetNamespace(ScriptingClass* klass);
// The class is, derives from or implements the other.
bool ScriptingClassIsSubclassOf(ScriptingClass* klass, ScriptingClass* other);
bool ScriptingClassIsEnum(ScriptingClass* klass);

ScriptingClass* ScriptingObjectGetClass(ScriptingObject* object);
// The handle of the override of the method for the object's class.
ScriptMethodHandle* ScriptingObjectGetVirtualMethod(ScriptingObject* object, const ScriptMethodHandle* handle, ScriptingMethodCache& methodCache);
// A new object in the current domain; no constructor runs.
ScriptingObject* ScriptingObjectNew(ScriptingClass* klass);
// A boxed managed boolean whose value is true; false for null and any other object.
bool ScriptingObjectIsTrueBoolean(ScriptingObject* object);

// The object held by a GC handle (ScriptingGCHandleNew, pinned, and ScriptingGCHandleFree are
// the object model's, Runtime/BaseClasses/ScriptingObjectBridge.h).
ScriptingObject* ScriptingGCHandleTarget(uint32_t handle);

// Element count, 0 for a null reference.
uint32_t ScriptingArrayLength(ScriptingArray* array);
uint32_t ScriptingArrayLengthNonNull(ScriptingArray* array);

// The class of a class-valued runtime type.
ScriptingClass* ScriptingTypeGetClass(MonoType* type);
// The item-array field of the core library's List`1 for a generic-instance type code (21); null
// for anything else.
MonoClassField* GetListItemsField(int typeCode, MonoType* type);

// Whether the calling thread is attached to the runtime (never mono_thread_current, which aborts
// on an unattached thread).
bool IsCurrentThreadAttachedToScripting();
