#pragma once
// What the object model needs of the scripting host: GC handles that keep an object's managed
// counterpart alive, the managed object's native-pointer field, and the execution order of a
// behaviour's script. The host installs its implementation at start-up; without one, objects
// cannot be bound (no handles are made) and every execution order is 0.

#include <cstdint>

typedef struct _MonoObject MonoObject;
class Object;

class ScriptingObjectBridge
{
public:
    virtual ~ScriptingObjectBridge() = default;
    // A pinned handle that keeps the managed object alive and unmoved until freed.
    virtual uint32_t GCHandleNew(MonoObject* object) = 0;
    virtual void GCHandleFree(uint32_t handle) = 0;
    // Stores the native object (or null) in the managed object's native-pointer field.
    virtual void SetNativePointer(MonoObject* object, Object* native) = 0;
    // The execution order of the script attached to the behaviour with this id; 0 when the id
    // gives no MonoBehaviour or the behaviour has no script.
    virtual int ScriptExecutionOrder(int instanceID) = 0;
};

void SetScriptingObjectBridge(ScriptingObjectBridge* bridge);
ScriptingObjectBridge* GetScriptingObjectBridge();

uint32_t ScriptingGCHandleNew(MonoObject* object);
void ScriptingGCHandleFree(uint32_t handle);
void ScriptingObjectSetNativePointer(MonoObject* object, Object* native);
int GetScriptExecutionOrder(int instanceID);
