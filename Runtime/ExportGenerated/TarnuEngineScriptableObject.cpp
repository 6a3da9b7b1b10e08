// Internal calls of TarnuEngine.ScriptableObject and TarnuEngine.Resources.
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/ExportGenerated/InternalCallRegistry.h"
#include "Runtime/Scripting/FindObjectsOfType.h"
#include "Runtime/Scripting/ScriptableObjectCreation.h"

namespace
{
void ScriptableObject_Internal_CreateScriptableObject(MonoObject* self) { CreateScriptableObjectForManaged(self); }
MonoObject* ScriptableObject_CreateInstanceFromType(MonoObject* type) { return CreateScriptableObjectFromType(type); }
MonoArray* Resources_FindObjectsOfTypeAll(MonoObject* type) { return FindAllObjectsOfType(type, kFindAllObjects); }
}

void RegisterTarnuEngineScriptableObjectBindings()
{
    RegisterInternalCall("TarnuEngine.ScriptableObject::Internal_CreateScriptableObject",
                         reinterpret_cast<const void*>(ScriptableObject_Internal_CreateScriptableObject));
    RegisterInternalCall("TarnuEngine.ScriptableObject::CreateInstanceFromType", reinterpret_cast<const void*>(ScriptableObject_CreateInstanceFromType));
    RegisterInternalCall("TarnuEngine.Resources::FindObjectsOfTypeAll", reinterpret_cast<const void*>(Resources_FindObjectsOfTypeAll));
}
