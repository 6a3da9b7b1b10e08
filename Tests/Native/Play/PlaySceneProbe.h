#pragma once
// What a scripted player sees of the running scene: objects by their path, where a widget shows on
// the view, and the texts that text widgets show (their script's "text" field). Main thread only.

#include <string>

#include "Runtime/Math/Vector2.h"

namespace Tarnu { class GameObject; }

// The active game object at a "/"-separated scene path, or null.
Tarnu::GameObject* FindActiveObject(const std::string& path);
// Where the object shows on the view, 0..1 from the top left: its collider's centre (its position
// without one) through the deepest enabled camera that draws its layer. False when no camera
// shows it on the view.
bool FindViewPoint(Tarnu::GameObject& object, Vector2f& point);
// The text one of the object's scripts holds in its "text" field; false when none has one.
bool ReadShownText(Tarnu::GameObject& object, std::string& text);
// True when an enabled script of an active object holds a "text" that contains the text.
bool IsTextShown(const std::string& text);
// The active objects below the object, one path a line, with the text each shows.
std::string DescribeActiveTree(Tarnu::GameObject& object);
