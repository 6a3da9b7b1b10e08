#pragma once
// What a scripted player reads of the running scene: objects by their path and the texts that text
// widgets show (their script's "text" field). Main thread only.

#include <string>

namespace Tarnu { class GameObject; }

// The active game object at a "/"-separated scene path, or null.
Tarnu::GameObject* FindActiveObject(const std::string& path);
// The text one of the object's scripts holds in its "text" field; false when none has one.
bool ReadShownText(Tarnu::GameObject& object, std::string& text);
// True when an enabled script of an active object holds a "text" that contains the text.
bool IsTextShown(const std::string& text);
// The active objects below the object, one path a line, with the text each shows.
std::string DescribeActiveTree(Tarnu::GameObject& object);
