#pragma once
// The engine class a managed class stands for, by name.

#include "Runtime/Scripting/ScriptingTypes.h"

// Walking up from the class, the first class of namespace TarnuEngine whose name
// ("ScriptableObject" read as "MonoBehaviour") is a registered engine class gives its class id;
// -1 when there is none.
int ClassIDForManagedClassByName(ScriptingClass* klass);
