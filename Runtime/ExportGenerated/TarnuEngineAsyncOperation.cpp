// Internal calls of TarnuEngine.AsyncOperation: the handle releases its reference to the engine's
// operation when it is collected.
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace
{
void AsyncOperation_InternalDestroy(MonoObject* self)
{
    if (AsyncOperation* operation = static_cast<AsyncOperation*>(ScriptingObjectNativeRecord(self)))
        operation->Release();
}
}

void RegisterTarnuEngineAsyncOperationBindings()
{
    RegisterInternalCall("TarnuEngine.AsyncOperation::InternalDestroy", reinterpret_cast<const void*>(AsyncOperation_InternalDestroy));
}
