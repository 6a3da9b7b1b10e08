#pragma once
// What a player can see and reach of the interface, asked of the managed probe (PlayProbe.dll,
// loaded into the player's domain at first use), which measures the widgets with the interface
// kit's own geometry and hit test. Main thread only, once the player runs scripts.

#include <string>
#include <vector>

#include "Runtime/Math/Vector2.h"

// Empty when a player could tap the object at the path, with the point to touch (0..1 from the
// top left of the view); else why not ("it is covered by ...").
std::string FindTapPoint(const std::string& path, Vector2f& point);
// Empty when the field that has the focus is a text field a player sees; else why not.
std::string CheckFocusedField();
// Empty when the object at the path has a box on the screen (what it draws, else its collider's),
// in pixels from the top left of the view; else why not.
std::string FindMaskBox(const std::string& path, float& left, float& top, float& width, float& height);
// Empty when the interface does not move by itself (no one-shot transition or spring under way,
// which run on the real clock); else the first that does.
std::string FindMovingWidget();
// The layout faults on the screen now, one "<widget path>: <what is wrong>" each. False, with the
// reason in `error`, when the probe could not run.
bool FindLayoutFaults(std::vector<std::string>& faults, std::string& error);
