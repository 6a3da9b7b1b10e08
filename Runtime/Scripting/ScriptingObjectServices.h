#pragma once
// Services behind the script-facing internal calls of Object, GameObject and Component: managed
// objects by instance id, equality of managed objects, destruction from scripts, tag names and
// component lookup by name. Main thread only, except the loading-thread form of the lookup.

#include "Runtime/Scripting/ScriptingTypes.h"

class Object;
namespace Tarnu { class GameObject; }

// Null for 0; else the object (loaded from its file when needed) and its managed object.
ScriptingObject* ScriptingObjectFromInstanceID(int instanceID);
// Mode 1 is the loading thread's form: a locked lookup, else the loading thread's load.
ScriptingObject* ScriptingObjectFromInstanceIDOnThread(int instanceID, int mode);
ScriptingClass* GetScriptingClassForClassID(int classID);

// Engine-object equality: a null reference and a wrapper of a destroyed object are both dead;
// two dead operands are equal, a dead and a live one are not, two live ones compare instance ids.
bool CompareBaseObjects(ScriptingObject* left, ScriptingObject* right);

// With a delay of 0 or less a behaviour is disabled at once, and a game object has its own and its
// direct children's behaviours disabled; then the destruction is queued with the delay.
void DestroyObjectFromScript(int instanceID, float delay);
void DestroyObjectImmediateFromScript(Object* object);

// The number of a tag name; an undefined name raises TarnuException and gives -1 (the binding
// must return).
int ManagedTagToNumber(ScriptingString* name);

// The first component whose engine class, or whose script class (or a subclass or implementer of
// it), has the name; null when none.
ScriptingObject* GetComponentByName(Tarnu::GameObject& gameObject, const char* name);
