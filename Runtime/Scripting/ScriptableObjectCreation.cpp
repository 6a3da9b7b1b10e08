#include "Runtime/Scripting/ScriptableObjectCreation.h"

#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

namespace
{
ScriptingObject* CreateWithScript(MonoScript& script, ScriptingObject* existing)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(ProduceObjectHelper<MonoBehaviour>(kMemBaseObject, CreationModeDefault));
    if (behaviour == nullptr)
        return nullptr;
    RegisterObjectWithNewInstanceID(behaviour);
    behaviour->AssignScript(PPtr<MonoScript>(&script), existing);
    const int instanceID = behaviour->GetInstanceID();
    InitializeCreatedScriptableObject(*behaviour);
    behaviour = static_cast<MonoBehaviour*>(FindObjectWithInstanceID(instanceID));
    return behaviour != nullptr ? behaviour->GetInstance() : nullptr;
}
}

MonoScript* FindScriptForScriptableObjectClass(ScriptingClass* klass)
{
    if (klass == nullptr)
    {
        ScriptingLog(kLogModeError, 0, "Instance couldn't be created because type was null.");
        return nullptr;
    }
    const char* name = mono_class_get_name(klass);
    MonoScript* script = static_cast<MonoScript*>(GetScriptingManager().FindScriptForClass(klass));
    if (script == nullptr)
    {
        ScriptingLog(kLogModeError, 0, "Instance of %s couldn't be created because there is no script with that name.", name);
        return nullptr;
    }
    if (script->GetScriptType() != MonoScriptType::ScriptableObjectDerived)
    {
        ScriptingLog(kLogModeError, 0, "Instance of %s couldn't be created. The the script class needs to derive from ScriptableObject.", name);
        return nullptr;
    }
    if (script->GetClass() == nullptr)
    {
        ScriptingLog(kLogModeError, 0, "Instance of %s couldn't be created. All script needs to successfully compile first!", name);
        return nullptr;
    }
    return script;
}

void InitializeCreatedScriptableObject(MonoBehaviour& object)
{
    object.ResetToDefaults();
    object.ContextualReset();
    object.PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

ScriptingObject* CreateScriptableObjectFromType(ScriptingObject* systemType)
{
    ScriptingClass* klass = GetScriptingManager().GetScriptingTypeCache().ClassFromSystemType(systemType);
    MonoScript* script = FindScriptForScriptableObjectClass(klass);
    return script != nullptr ? CreateWithScript(*script, nullptr) : nullptr;
}

void CreateScriptableObjectForManaged(ScriptingObject* managed)
{
    if (ScriptingObjectInstanceID(managed) != 0)
        return;
    ScriptingClass* klass = mono_object_get_class(managed);
    const char* nameSpace = mono_class_get_namespace(klass);
    const char* name = mono_class_get_name(klass);
    ScriptingLog(kLogModeScriptWarning, 0, "%s%s%s must be instantiated using the ScriptableObject.CreateInstance method instead of new %s.", nameSpace,
                 nameSpace[0] != '\0' ? "." : "", name, name);
    if (MonoScript* script = FindScriptForScriptableObjectClass(klass))
        CreateWithScript(*script, managed);
}
