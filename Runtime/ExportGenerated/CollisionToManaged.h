#pragma once
// The managed Collision of a native collision record, seen from the receiver the record's flags
// name; null when the engine assembly lacks the Collision or ContactPoint class.

#include "Runtime/Scripting/ScriptingTypes.h"

struct Collision;

ScriptingObject* CollisionToManaged(const Collision& collision);
