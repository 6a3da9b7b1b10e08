#pragma once
// Invoke and InvokeRepeating: a script's parameterless method called by name after a delay, once
// or repeatedly, through the delayed-call manager against the behaviour's instance id (so that a
// destroyed behaviour receives nothing); the method is looked up only when the call comes due.

#include "Runtime/Scripting/ScriptingTypes.h"

class MonoBehaviour;
class Object;

// A repeat rate must be 0 (once) or above 0.00001; another raises TarnuException before anything
// is queued (the binding must return).
void InvokeDelayed(MonoBehaviour* behaviour, ScriptingString* methodName, float delay, float repeatRate);
// Removes every queued call of the behaviour with that name.
void CancelInvokeByName(MonoBehaviour* behaviour, ScriptingString* methodName);
// The callback of the queued calls; the user data is the method name.
void InvokeDelayedCallback(Object* behaviour, void* name);
