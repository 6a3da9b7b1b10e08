#pragma once
// GetComponent and GetComponents by managed type: the type becomes an engine class id (when it is
// exactly the managed class of an engine class) or a script class, and the game object's
// components (and, when asked, its descendants') are matched against it. Main thread only.

#include "Runtime/Scripting/ScriptingTypes.h"

namespace Tarnu
{
class Component;
class GameObject;
}

struct ComponentSearchKey
{
    int classID;                // -1 for a script key
    bool exactClass;            // an engine class matched by its own id only (no derived classes)
    ScriptingClass* scriptClass;
};
ComponentSearchKey ClassIDOrScriptClass(ScriptingClass* klass);
// The key of a managed class whose engine class id (-1: none) is known.
ComponentSearchKey ComponentSearchKeyFor(ScriptingClass* klass, int classID);
bool ComponentEntryMatches(Tarnu::GameObject& gameObject, int index, const ComponentSearchKey& key);
// The first matching component on the game object itself, active or not; null when none.
Tarnu::Component* FirstMatchingComponent(Tarnu::GameObject& gameObject, const ComponentSearchKey& key);

// The first match on the game object itself, active or not; null when none or no type.
ScriptingObject* GetComponentForType(Tarnu::GameObject& gameObject, ScriptingObject* systemType);
// Every match as a managed array typed by the searched class (typedArray) or of Component.
ScriptingArray* GetComponentsForType(Tarnu::GameObject& gameObject, ScriptingObject* systemType, bool typedArray, bool recursive,
                                     bool includeInactive);
