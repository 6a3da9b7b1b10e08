// Internal calls of TarnuEngine.AsyncOperation: the handle releases its reference to the engine's
// operation when it is collected.
#include <cstring>

#include "Runtime/ExportGenerated/AsyncOperationToManaged.h"
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
// A managed handle owns one reference to a native operation: AsyncOperationToManaged stores the
// pointer in a new wrapper, and this call gives the reference back when the wrapper dies.
void AsyncOperation_InternalDestroy(MonoObject* self)
{
    if (AsyncOperation* operation = static_cast<AsyncOperation*>(ScriptingObjectNativeRecord(self)))
        operation->Release();
}
}

ScriptingObject* AsyncOperationToManaged(AsyncOperation* operation)
{
    ScriptingClass* klass = GetScriptingManager().GetCommonClasses().asyncOperation;
    if (operation == nullptr || klass == nullptr)
    {
        // The caller has given its reference away, so without a wrapper to hold it, it must be
        // dropped here or the operation would leak.
        if (operation != nullptr)
            operation->Release();
        return nullptr;
    }
    MonoObject* wrapper = ScriptingObjectNew(klass);
    // Copies the pointer, not the operation, and adds no reference.
    std::memcpy(reinterpret_cast<char*>(wrapper) + ScriptingFirstFieldOffset(klass), &operation, sizeof(operation));
    return wrapper;
}

void RegisterTarnuEngineAsyncOperationBindings()
{
    RegisterInternalCall("TarnuEngine.AsyncOperation::InternalDestroy", reinterpret_cast<const void*>(AsyncOperation_InternalDestroy));
}
