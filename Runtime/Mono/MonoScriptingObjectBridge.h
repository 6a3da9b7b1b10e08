#pragma once
// The scripting host's side of the object model's bridge (Runtime/BaseClasses/ScriptingObjectBridge.h):
// pinned GC handles and the wrapper's cached pointer. Installed by InitializeScriptingRuntime.

#include "Runtime/BaseClasses/ScriptingObjectBridge.h"

class MonoScriptingObjectBridge : public ScriptingObjectBridge
{
public:
    uint32_t GCHandleNew(MonoObject* object) override;
    void GCHandleFree(uint32_t handle) override;
    void SetNativePointer(MonoObject* object, Object* native) override;
    // The script code overrides this; the host alone knows no execution orders.
    int ScriptExecutionOrder(int instanceID) override;
};

MonoScriptingObjectBridge& GetMonoScriptingObjectBridge();
