#pragma once
// Script data objects: engine MonoBehaviour objects without a game object whose script derives
// from TarnuEngine.ScriptableObject. Failures are logged and give null. Main thread only.

#include "Runtime/Scripting/ScriptingTypes.h"

class MonoScript;
class MonoBehaviour;

// "TarnuEngine.ScriptableObject::CreateInstanceFromType".
ScriptingObject* CreateScriptableObjectFromType(ScriptingObject* systemType);
// "TarnuEngine.ScriptableObject::Internal_CreateScriptableObject", from the managed constructor:
// the managed object becomes the script instance of a new engine object (with a warning).
void CreateScriptableObjectForManaged(ScriptingObject* managed);
MonoScript* FindScriptForScriptableObjectClass(ScriptingClass* klass);
// Reset, contextual reset and awake (mode 4) as MonoBehaviour overrides them.
void InitializeCreatedScriptableObject(MonoBehaviour& object);
