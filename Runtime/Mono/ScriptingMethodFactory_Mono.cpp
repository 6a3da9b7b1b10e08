/*
 * Finds a class's method by name and wraps it in a handle that records how it may be called.
 * FindMethodInClass picks the method and passes it to CreateHandle, which reads the signature once
 * and stores the result as flags. A handle comes from the script-manager memory label and must go
 * back through ReleaseHandle.
 */
#include "Runtime/Mono/ScriptingMethodFactory_Mono.h"

#include <cstring>

#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
// A method with type parameters of its own has no compiled code to enter directly: asking the
// runtime for it aborts. Its generic parameters are owned by its MethodDef row (coded index tag 1).
bool IsGenericMethodDefinition(ScriptingMethod* method)
{
    // The token's top byte names its metadata table; a method without a MethodDef row has no owner
    // to look for and counts as not generic.
    const uint32_t token = mono_method_get_token(method);
    if ((token & 0xff000000) != MONO_TOKEN_METHOD_DEF)
        return false;
    const MonoTableInfo* table = mono_image_get_table_info(mono_class_get_image(mono_method_get_class(method)), MONO_TABLE_GENERICPARAM);
    // The row number is shifted left and tagged in the low bit: method row 5 gives 11, while type
    // row 5 gives 10. Type parameters of the enclosing class therefore do not match.
    const uint32_t owner = (mono_metadata_token_index(token) << 1) | 1;
    for (int row = 0; row < mono_table_info_get_rows(table); ++row)
    {
        if (mono_metadata_decode_row_col(table, row, MONO_GENERICPARAM_OWNER) == owner)
            return true;
    }
    return false;
}
}

ScriptMethodHandle* ScriptingMethodFactory_Mono::FindMethodInClass(ScriptingClass* klass, const char* name, int flags)
{
    void* iterator = nullptr;
    // Base classes are not searched. An overload that fails the flags is passed over, and the
    // first one that fits wins.
    while (ScriptingMethod* method = mono_class_get_methods(klass, &iterator))
    {
        if (std::strcmp(mono_method_get_name(method), name) != 0)
            continue;
        MonoMethodSignature* signature = mono_method_signature(method);
        if (MethodPassesLookupFlags(mono_signature_is_instance(signature), static_cast<int>(mono_signature_get_param_count(signature)), flags))
            return CreateHandle(method);
    }
    return nullptr;
}

ScriptMethodHandle* ScriptingMethodFactory_Mono::CreateHandle(ScriptingMethod* method)
{
    MonoMethodSignature* signature = mono_method_signature(method);
    int returnType = mono_type_get_type(mono_signature_get_return_type(signature));
    void* memory = LabeledAlloc(sizeof(ScriptMethodHandle), kMemScriptManager, false, __FILE__, __LINE__);
    if (memory == nullptr)
        return nullptr;
    // No constructor runs on this memory, so a field left unset would hold whatever the allocation
    // contains.
    ScriptMethodHandle* handle = static_cast<ScriptMethodHandle*>(memory);
    handle->method = method;
    handle->flags = mono_signature_is_instance(signature) ? ScriptMethodHandle::kInstance : 0;
    if (returnType == MONO_TYPE_VOID)
        handle->flags |= ScriptMethodHandle::kReturnsVoid;
    else if (returnType == MONO_TYPE_BOOLEAN)
        handle->flags |= ScriptMethodHandle::kReturnsBoolean;
    handle->directEntry = nullptr;
    // Other value-type results would come back raw where callers expect a boxed object.
    bool directReturn = returnType == MONO_TYPE_VOID || returnType == MONO_TYPE_BOOLEAN ||
                        mono_type_is_reference(mono_signature_get_return_type(signature));
    // The handle is only marked as due; directEntry stays null here. An instance void Update()
    // qualifies, an int GetCount() does not. The generic test stands last because it scans a whole
    // metadata table.
    if (handle->IsInstance() && mono_signature_get_param_count(signature) == 0 && directReturn && !IsGenericMethodDefinition(method))
        handle->flags |= ScriptMethodHandle::kDirectEntryDue;
    return handle;
}

void ScriptingMethodFactory_Mono::ReleaseHandle(ScriptMethodHandle* handle)
{
    // Only the handle is freed; the method it points to belongs to the runtime.
    LabeledFree(handle, kMemScriptManager);
}
