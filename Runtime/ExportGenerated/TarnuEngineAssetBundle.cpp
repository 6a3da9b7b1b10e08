// Internal calls of TarnuEngine.AssetBundle (its main asset, loads by name and type, and unloading)
// and of TarnuEngine.AssetBundleCreateRequest.
#include <string>
#include <vector>

#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/ManagedAssetSearch.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Streaming/AssetBundle.h"
#include "Runtime/Streaming/AssetBundleCreateOperation.h"

namespace
{
// Lets scripts load assets out of a bundle, unload it, and fetch the bundle a create request has
// produced. The bundle calls resolve the wrapper through this helper and return null, or do
// nothing, when it finds no bundle. Loaded native objects are turned into managed ones before they
// are returned.
AssetBundle* AssetBundleOf(MonoObject* self) { return ScriptingObjectToObjectChecked<AssetBundle>(self); }

MonoObject* AssetBundle_get_mainAsset(MonoObject* self)
{
    AssetBundle* bundle = AssetBundleOf(self);
    return bundle != nullptr ? GetOrCreateManagedObject(bundle->LoadMainAsset()) : nullptr;
}

// The type is checked before `this`.
MonoObject* AssetBundle_Load(MonoObject* self, MonoString* name, MonoObject* type)
{
    // A missing type has no default such as "any object"; the call ends here before the bundle is
    // looked up.
    if (type == nullptr)
        return RaiseNullReferenceException("(null)");
    AssetBundle* bundle = AssetBundleOf(self);
    if (bundle == nullptr)
        return nullptr;
    // AssetBundle::LoadNamedAsset: the bundle's LoadAsset by name and type.
    return GetOrCreateManagedObject(bundle->LoadAsset(ScriptingStringToEngineString(name).c_str(), type));
}

MonoArray* AssetBundle_LoadAll(MonoObject* self, MonoObject* type)
{
    // Same order as in Load: with both type and bundle missing, the script sees the exception for
    // the type.
    if (type == nullptr)
        return RaiseNullReferenceException("(null)");
    AssetBundle* bundle = AssetBundleOf(self);
    if (bundle == nullptr)
        return nullptr;
    // Collects native pointers first; the managed array is then built from the finished list in
    // one go.
    std::vector<Object*> found;
    bundle->LoadAllAssets(type, found);
    return ObjectsToManagedObjectArray(found);
}

// Null while the operation refers to no bundle, and for a request without operation.
MonoObject* AssetBundleCreateRequest_get_assetBundle(MonoObject* self)
{
    // A request wraps a plain native record, not an engine object, so the cast is unchecked and
    // the record must be a create operation.
    AssetBundleCreateOperation* operation = static_cast<AssetBundleCreateOperation*>(ScriptingObjectNativeRecord(self));
    // The reference is resolved on each read, so a request that gave null earlier can give the
    // bundle later.
    return operation != nullptr ? GetOrCreateManagedObject(operation->GetAssetBundle().Resolve()) : nullptr;
}

void AssetBundle_Unload(MonoObject* self, MonoBoolean unloadAllLoadedObjects)
{
    // The bundle pointer must not be used after this call.
    if (AssetBundle* bundle = AssetBundleOf(self))
        AssetBundle::UnloadBundle(bundle, unloadAllLoadedObjects != 0);
}
}

void RegisterTarnuEngineAssetBundleBindings()
{
    RegisterInternalCall("TarnuEngine.AssetBundle::get_mainAsset", reinterpret_cast<const void*>(AssetBundle_get_mainAsset));
    RegisterInternalCall("TarnuEngine.AssetBundle::Load", reinterpret_cast<const void*>(AssetBundle_Load));
    RegisterInternalCall("TarnuEngine.AssetBundle::LoadAll", reinterpret_cast<const void*>(AssetBundle_LoadAll));
    RegisterInternalCall("TarnuEngine.AssetBundle::Unload", reinterpret_cast<const void*>(AssetBundle_Unload));
    RegisterInternalCall("TarnuEngine.AssetBundleCreateRequest::get_assetBundle", reinterpret_cast<const void*>(AssetBundleCreateRequest_get_assetBundle));
}
