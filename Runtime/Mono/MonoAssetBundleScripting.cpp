/*
 * Answers asset bundle questions that need the scripting runtime, by turning names into a
 * MonoScript, or a System.Type into its class, and passing the test on to the shared search
 * helpers. It keeps no state of its own.
 */
#include "Runtime/Mono/MonoAssetBundleScripting.h"

#include "Runtime/Mono/MonoScript.h"
#include "Runtime/Scripting/ManagedAssetSearch.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

namespace
{
ScriptingClass* ClassOfType(MonoObject* systemType) { return GetScriptingManager().GetScriptingTypeCache().ClassFromSystemType(systemType); }
}

bool MonoAssetBundleScripting::FindScriptPropertiesHash(const std::string& className, const std::string& nameSpace,
                                                        const std::string& assemblyName, uint32_t& hash)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    Object* script = manager != nullptr ? manager->FindScript(className.c_str(), nameSpace.c_str(), assemblyName.c_str()) : nullptr;
    // The class ID is checked before the cast below. On false, hash is left as the caller set it.
    if (script == nullptr || script->GetClassID() != ClassID_MonoScript)
        return false;
    hash = static_cast<MonoScript*>(script)->GetPropertiesHash();
    return true;
}

bool MonoAssetBundleScripting::IsObjectOfManagedType(Object& object, MonoObject* systemType)
{
    return ObjectMatchesManagedClass(object, ClassOfType(systemType));
}

Object* MonoAssetBundleScripting::GetComponentOfManagedType(Tarnu::GameObject& gameObject, MonoObject* systemType)
{
    return ComponentOfManagedClass(gameObject, ClassOfType(systemType));
}

MonoAssetBundleScripting& GetMonoAssetBundleScripting()
{
    // Built on the first call and shared by every later one.
    static MonoAssetBundleScripting scripting;
    return scripting;
}
