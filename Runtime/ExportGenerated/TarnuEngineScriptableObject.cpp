// Internal calls of TarnuEngine.ScriptableObject and TarnuEngine.Resources.
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/ExportGenerated/AsyncOperationToManaged.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/Player/PreloadLevelOperation.h"
#include "Runtime/Scripting/FindObjectsOfType.h"
#include "Runtime/Scripting/ManagedAssetSearch.h"
#include "Runtime/Scripting/ScriptableObjectCreation.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

namespace
{
// Scriptable objects are created and assets are found, loaded and unloaded for scripts here,
// mostly by handing the call on to the engine. The two load calls do more: they turn the
// System.Type into a ScriptingClass and the path into an engine string, then wrap the native
// result for the managed side. Unused assets are unloaded through an operation object that goes
// back to the script.
void ScriptableObject_Internal_CreateScriptableObject(MonoObject* self) { CreateScriptableObjectForManaged(self); }
// Starts from a type and returns the new object, whereas Internal_CreateScriptableObject is given
// a managed object that already exists.
MonoObject* ScriptableObject_CreateInstanceFromType(MonoObject* type) { return CreateScriptableObjectFromType(type); }
MonoArray* Resources_FindObjectsOfTypeAll(MonoObject* type) { return FindAllObjectsOfType(type, kFindAllObjects); }

// Has no null test of its own; Resources_Load and Resources_LoadAll refuse a null type before they
// call it.
ScriptingClass* ClassOfType(MonoObject* type) { return GetScriptingManager().GetScriptingTypeCache().ClassFromSystemType(type); }

MonoObject* Resources_Load(MonoString* path, MonoObject* type)
{
    // Comes before the class lookup, so a null type never gets to ClassOfType. The text "(null)"
    // is the literal message the script sees.
    if (type == nullptr)
        return RaiseNullReferenceException("(null)");
    ScriptingClass* klass = ClassOfType(type);
    // The engine string is a temporary that lives to the end of this statement, long enough for
    // the load to read the path.
    return GetOrCreateManagedObject(LoadResourceOfClass(ScriptingStringToEngineString(path).c_str(), klass));
}

MonoArray* Resources_LoadAll(MonoString* path, MonoObject* type)
{
    // A null type is an error here too, not a request for assets of every type.
    if (type == nullptr)
        return RaiseNullReferenceException("(null)");
    ScriptingClass* klass = ClassOfType(type);
    // Holds plain pointers and owns nothing: when the vector goes away at the end of the call, the
    // loaded objects stay.
    std::vector<Object*> found;
    LoadAllResourcesOfClass(ScriptingStringToEngineString(path).c_str(), klass, found);
    return ObjectsToManagedObjectArray(found);
}

// UnloadAssetFromScript: a non-null object is unloaded from memory.
void Resources_UnloadAsset(MonoObject* asset) { UnloadFromMemory(ScriptingObjectToObject<Object>(asset)); }

// The script receives the managed form of the operation just started, which it can use to follow
// the unload.
MonoObject* Resources_UnloadUnusedAssets() { return AsyncOperationToManaged(StartUnusedAssetUnload()); }
}

void RegisterTarnuEngineScriptableObjectBindings()
{
    // The functions have internal linkage, so this registration is the only way for code outside
    // to reach them. A function added above stays out of reach until it gets a line here.
    RegisterInternalCall("TarnuEngine.ScriptableObject::Internal_CreateScriptableObject",
                         reinterpret_cast<const void*>(ScriptableObject_Internal_CreateScriptableObject));
    RegisterInternalCall("TarnuEngine.ScriptableObject::CreateInstanceFromType", reinterpret_cast<const void*>(ScriptableObject_CreateInstanceFromType));
    RegisterInternalCall("TarnuEngine.Resources::FindObjectsOfTypeAll", reinterpret_cast<const void*>(Resources_FindObjectsOfTypeAll));
    RegisterInternalCall("TarnuEngine.Resources::Load", reinterpret_cast<const void*>(Resources_Load));
    RegisterInternalCall("TarnuEngine.Resources::LoadAll", reinterpret_cast<const void*>(Resources_LoadAll));
    RegisterInternalCall("TarnuEngine.Resources::UnloadAsset", reinterpret_cast<const void*>(Resources_UnloadAsset));
    RegisterInternalCall("TarnuEngine.Resources::UnloadUnusedAssets", reinterpret_cast<const void*>(Resources_UnloadUnusedAssets));
}
