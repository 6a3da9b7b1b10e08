/*
 * Pins managed objects with Mono's GC handles and writes native pointers into their wrappers,
 * through one shared bridge built on first request.
 */
#include "Runtime/Mono/MonoScriptingObjectBridge.h"

#include "Runtime/Scripting/ScriptingObjectWrapper.h"

uint32_t MonoScriptingObjectBridge::GCHandleNew(MonoObject* object) { return mono_gchandle_new(object, true); }

void MonoScriptingObjectBridge::GCHandleFree(uint32_t handle)
{
    // Zero stands for no handle, so freeing it does nothing.
    if (handle != 0)
        mono_gchandle_free(handle);
}

void MonoScriptingObjectBridge::SetNativePointer(MonoObject* object, Object* native) { ScriptingObjectSetCachedPtr(object, native); }

int MonoScriptingObjectBridge::ScriptExecutionOrder(int) { return 0; }

MonoScriptingObjectBridge& GetMonoScriptingObjectBridge()
{
    static MonoScriptingObjectBridge bridge;
    return bridge;
}
