#pragma once
// The search for all live engine objects of a managed type, in ascending instance id.

#include "Runtime/Scripting/ScriptingTypes.h"

enum FindObjectsMode
{
    kFindSceneObjects = 1,  // skips objects from files, do-not-save objects and inactive scene objects
    kFindAllObjects = 2,
};

// A managed array of the type; null (logged) for a type that is not an engine object type.
ScriptingArray* FindAllObjectsOfType(ScriptingObject* systemType, int mode);
