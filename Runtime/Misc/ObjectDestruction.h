#pragma once
// Immediate destruction of engine objects on request, with the checks that keep the scene whole:
// a component (removed from its game object), a game object with all its descendants, or any
// other object. Refusals are logged as errors and leave the object as it was. Main thread only,
// except DeleteObjectsByInstanceIDs.

#include <cstddef>

#include "Runtime/BaseClasses/GameObject.h"

// True when the object was destroyed. force skips the dependency check of CanRemoveComponent.
bool DestroyObjectWithChecks(Object* object, bool force);
// Deactivates, marks (top down) and deletes (bottom up) the game object and its descendants.
bool DestroyGameObjectHierarchy(Tarnu::GameObject& gameObject);
void WillDestroyHierarchy(Tarnu::GameObject& gameObject);
bool DeleteHierarchy(Tarnu::GameObject& gameObject);
// Deletes the objects of the ids found in memory under the instance-map lock, without telling
// the persistent manager; the caller has made sure that nothing refers to them.
void DeleteObjectsByInstanceIDs(const int* instanceIDs, size_t count);
