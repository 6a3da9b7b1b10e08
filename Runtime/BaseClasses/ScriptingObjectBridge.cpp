/*
 * Holds the one process-wide bridge pointer and forwards calls to it, testing for null first so
 * that the object code also runs with no scripting host. The pointer is a plain global, neither
 * owned nor locked here.
 */
#include "Runtime/BaseClasses/ScriptingObjectBridge.h"

namespace
{
ScriptingObjectBridge* gScriptingObjectBridge = nullptr;
}

void SetScriptingObjectBridge(ScriptingObjectBridge* bridge) { gScriptingObjectBridge = bridge; }
ScriptingObjectBridge* GetScriptingObjectBridge() { return gScriptingObjectBridge; }

uint32_t ScriptingGCHandleNew(MonoObject* object)
{
    // 0 is the result when there is no bridge to make a handle.
    return gScriptingObjectBridge != nullptr ? gScriptingObjectBridge->GCHandleNew(object) : 0;
}

void ScriptingGCHandleFree(uint32_t handle)
{
    if (gScriptingObjectBridge != nullptr)
        gScriptingObjectBridge->GCHandleFree(handle);
}

void ScriptingObjectSetNativePointer(MonoObject* object, Object* native)
{
    if (gScriptingObjectBridge != nullptr)
        gScriptingObjectBridge->SetNativePointer(object, native);
}

int GetScriptExecutionOrder(int instanceID)
{
    return gScriptingObjectBridge != nullptr ? gScriptingObjectBridge->ScriptExecutionOrder(instanceID) : 0;
}
