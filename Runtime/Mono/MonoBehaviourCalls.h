#pragma once
// The calls a MonoBehaviour makes into its script instance. The instance is held by the caller
// across the call: when the script destroys its own behaviour the engine object is gone, and only
// the managed object's cleared pointer tells.

#include "Runtime/Scripting/ScriptingTypes.h"

// The managed object still points at its engine object.
bool IsScriptInstanceAlive(ScriptingObject* instance);
// Calls a parameterless method (nothing for null), reporting a thrown exception with the
// instance's id; true when the behaviour is still alive afterwards.
bool CallScriptMethod(ScriptMethodHandle* method, ScriptingObject* instance);
