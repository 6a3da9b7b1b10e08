#pragma once
// The bounds of a game object's renderer (or, without a drawing renderer, of its mesh) expressed in
// the game object's own local space.

#include "Runtime/Math/AABB.h"

namespace Tarnu { class GameObject; }

// A renderer that is active and has content: its local box carried through its world matrix into
// the game object's local space. Otherwise the mesh filter's mesh bounds. Otherwise the empty box
// (centre and extent zero) and false.
bool GetRendererBoundsInLocalSpace(Tarnu::GameObject& gameObject, AABB& box);
