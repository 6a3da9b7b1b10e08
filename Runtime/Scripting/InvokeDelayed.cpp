/*
 * Queues script methods by name with the delayed-call manager, cancels them by the same name and
 * calls them when due. Each queued call owns a private copy of its name, and the callback pointer
 * together with that name identifies it for cancelling.
 */
#include "Runtime/Scripting/InvokeDelayed.h"

#include <cstring>

#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingExceptions.h"

namespace
{
constexpr int kInvokeModes = kRunAfterFixedStep | kRunDynamicFrameRate;

// Copies the runtime's string into engine memory so that FreeName can release it under the same
// label. The terminator is copied too: a name of 4 characters takes 5 bytes. Null means the
// allocation failed.
char* CopyName(ScriptingString* methodName)
{
    char* utf8 = mono_string_to_utf8(methodName);
    const size_t length = utf8 != nullptr ? std::strlen(utf8) : 0;
    char* copy = static_cast<char*>(LabeledAlloc(length + 1, kMemScriptManager, false, __FILE__, __LINE__));
    if (copy != nullptr)
    {
        std::memcpy(copy, utf8 != nullptr ? utf8 : "", length + 1);
    }
    mono_free(utf8);
    return copy;
}

void FreeName(void* name) { LabeledFree(name, kMemScriptManager); }

bool SameName(void* queued, void* name) { return std::strcmp(static_cast<const char*>(queued), static_cast<const char*>(name)) == 0; }
}

void InvokeDelayed(MonoBehaviour* behaviour, ScriptingString* methodName, float delay, float repeatRate)
{
    // NaN fails both tests.
    if (!(repeatRate > 0.00001f || repeatRate == 0.0f))
    {
        (void)RaiseTarnuException("Invoke repeat rate has to be larger than 0.00001F)");
        return;
    }
    char* name = CopyName(methodName);
    if (name == nullptr)
        return;
    // The name now belongs to the queued call, which is why FreeName is passed along and the name
    // is not freed here.
    GetDelayedCallManager().Schedule(InvokeDelayedCallback, behaviour, delay, name, repeatRate, FreeName, kInvokeModes);
}

void CancelInvokeByName(MonoBehaviour* behaviour, ScriptingString* methodName)
{
    char* name = CopyName(methodName);
    if (name == nullptr)
        return;
    GetDelayedCallManager().CancelMatching(behaviour, InvokeDelayedCallback, SameName, name);
    // This copy served only for the comparison and was never queued, so it is released here.
    FreeName(name);
}

void InvokeDelayedCallback(Object* behaviour, void* name)
{
    MonoBehaviour* script = static_cast<MonoBehaviour*>(behaviour);
    if (script->GetInstance() != nullptr)
        script->CallMethodNamedNoArgs(static_cast<const char*>(name));
}
