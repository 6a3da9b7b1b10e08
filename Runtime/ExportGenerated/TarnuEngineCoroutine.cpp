// Internal calls of TarnuEngine.Coroutine.
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Mono/Coroutine.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
// The finalizer of the managed handle.
void Coroutine_ReleaseCoroutine(MonoObject* self)
{
    // The record is read without the null check that raises, so a handle with no record finalizes
    // quietly. Otherwise the coroutine's own cleanup decides what happens to it; nothing is
    // deleted here.
    if (Coroutine* coroutine = static_cast<Coroutine*>(ScriptingObjectNativeRecord(self)))
        Coroutine::CleanupCoroutineGC(coroutine);
}
}

void RegisterTarnuEngineCoroutineBindings()
{
    RegisterInternalCall("TarnuEngine.Coroutine::ReleaseCoroutine", reinterpret_cast<const void*>(Coroutine_ReleaseCoroutine));
}
