#pragma once
// Adding components and creating game objects: the one road by which a component is added at run
// time with all its checks, the check that a component may be removed, game-object creation from a
// name and component class names, the script entry points and the built-in primitives.
//
// Refusal texts go back through the optional error string (null: not wanted); the caller decides
// how to log them. Scripts (MonoScript) are passed as Object. Main thread only.

#include <cstdarg>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Utilities/EngineString.h"

typedef struct _MonoClass MonoClass;
typedef struct _MonoObject MonoObject;

// The new component, or null with the refusal in error. Required components are added first and
// stay even when the addition itself is refused afterwards.
Tarnu::Component* AddComponentInternal(Tarnu::GameObject& gameObject, int classID, Object* script, EngineString* error);
// By engine class name (a leading "TarnuEngine." is dropped) or by script class name.
Tarnu::Component* AddComponentByName(Tarnu::GameObject& gameObject, const char* className, EngineString* error);
// Adds each name of the null-terminated list; each failure is logged as an error and the next
// name is still tried.
void AddComponentsByName(Tarnu::GameObject& gameObject, const char* firstName, ...);
void AddComponentsByNameV(Tarnu::GameObject& gameObject, const char* firstName, va_list names);
// A new active game object with the named components (null-terminated list).
Tarnu::GameObject* CreateGameObject(const char* name, const char* firstComponentName, ...);

// False with the reason in error when the component is a Transform or another component of its
// game object depends on it (and it is the only one of its kind).
bool CanRemoveComponent(Tarnu::Component& component, EngineString* error);
// Whether the component's managed class (a script's class, else the one registered for its class
// id) is klass or derives from it.
bool ComponentMatchesManagedClass(Tarnu::Component& component, MonoClass* klass);

// Sphere, capsule, cylinder, cube or plane (types 0 to 4) with the built-in mesh and default
// material; null for another type.
Tarnu::GameObject* CreatePrimitive(int type);
void RefreshComponentDefaults(Tarnu::Component& component);

// Script entry points ("TarnuEngine.GameObject" internal calls). Failures are logged as plain
// entries with the game object's instance id.
Tarnu::GameObject* CreateGameObjectForScript(const char* name);
MonoObject* AddComponentForScript(Tarnu::GameObject& gameObject, const char* className);
// The addition by managed type (AddComponentByType).
MonoObject* AddComponentWithTypeForScript(Tarnu::GameObject& gameObject, MonoObject* systemType, bool newScript);
