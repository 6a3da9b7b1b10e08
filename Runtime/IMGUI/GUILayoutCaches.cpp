#include "Runtime/IMGUI/GUILayoutCaches.h"

#include <cstdint>

#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Scripting/MainThreadReleaseQueue.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"

namespace
{
// Calls GUILayoutCaches.<name>(arguments) when the runtime is up and the engine assembly is
// loaded; without a started runtime (a manager made by native tests) there are no caches to drop.
void CallLayoutUtility(const char* name, void** arguments)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (manager == nullptr || !IsScriptingRuntimeInitialized())
        return;
    ScriptMethodHandle* method = manager->GetScriptingMethodCache().FindMethod("TarnuEngine", "GUILayoutCaches", name, kLookupStaticOnly);
    if (method == nullptr)
        return;
    ScriptingException* ignored = nullptr;
    InvokeStaticMethodReported(method->method, arguments, &ignored);
}

void ForgetBehaviourCache(void* record)
{
    int32_t instanceID = static_cast<int32_t>(reinterpret_cast<intptr_t>(record));
    void* arguments[] = { &instanceID };
    CallLayoutUtility("Internal_ForgetBehaviourCache", arguments);
}
} // namespace

void ReleaseGUILayoutCache(int instanceID)
{
    GetMainThreadReleaseQueue().Release(ForgetBehaviourCache, reinterpret_cast<void*>(static_cast<intptr_t>(instanceID)));
}

void ClearGUILayoutCaches()
{
    CallLayoutUtility("Internal_ClearCaches", nullptr);
}
