#pragma once
// Scene-wide queries over the active game-object lists: game objects by tag, the main camera, a
// component of a class or script, the text form of an object, and one message delivered to every
// active game object. Main thread only.

#include <string>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"

// The first active game object of the tagged list with that tag; tag 0 is never found.
Tarnu::GameObject* FindGameObjectWithTag(int tag);
void FindGameObjectsWithTag(int tag, std::vector<Tarnu::GameObject*>& out);
// The enabled Camera of the first active game object tagged "MainCamera" that has one; computed
// anew on every call.
Tarnu::Component* FindMainCamera();
// Every game object active when the call starts, in ascending instance id; one destroyed or
// deactivated by an earlier receiver is skipped.
void SendMessageToAllGameObjects(const MessageDescriptor& message, MessageData data);
// For MonoBehaviour (114): the first script component whose managed object's class is the
// script's class or derives from it; for other classes the first component derived from classID.
Tarnu::Component* FindComponentOfClassOrScript(Tarnu::GameObject& gameObject, int classID, Object* script);
// "null", or "name (type)" with the type "TarnuEngine.<class>" or a script's full class name (the
// object description, DescribeObject).
std::string ObjectToString(Object* object);
