#pragma once
// Loading assets by path and managed type: the searches behind Resources.Load and LoadAll over the
// resource container, and the type tests they share with asset bundles. An object matches a class
// when its managed object (created on first use) is of the class or derives from it; a game object
// that does not match stands in for its first component of the class. Main thread only.

#include <vector>

#include "Runtime/Scripting/ScriptingTypes.h"

class Object;
namespace Tarnu { class GameObject; }

bool ObjectMatchesManagedClass(Object& object, ScriptingClass* klass);
// The engine object of the game object's first component of the class, active or not; null when none.
Object* ComponentOfManagedClass(Tarnu::GameObject& gameObject, ScriptingClass* klass);

// The first resource stored under the path (compared in lower case) that matches, in container
// order, each with its dependencies loaded first; null when none does or no resources are loaded.
Object* LoadResourceOfClass(const char* path, ScriptingClass* klass);
// Every match at or below the path as a folder ("" takes all), in container order.
void LoadAllResourcesOfClass(const char* path, ScriptingClass* klass, std::vector<Object*>& output);

// A new managed array of the engine interface's Object class, one element per object, in order.
ScriptingArray* ObjectsToManagedObjectArray(const std::vector<Object*>& objects);
