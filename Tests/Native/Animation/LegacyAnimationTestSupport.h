#pragma once
// Clips, curves and small hierarchies for the tests of legacy playback (clips, states, binding
// and sampling). The engine's classes are started once per test process.

#include <initializer_list>
#include <string>
#include <utility>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Transform/Transform.h"

// The time manager and the animation manager in their slots (made once per process).
void InstallAnimationManagers();

// A registered, awake clip (destroyed with DestroyObject).
AnimationClip* NewClip(const char* name = "clip");
void DestroyObject(Object* object);

// A float curve through (time, value) keys with flat slopes unless given.
AnimationCurve FloatCurveOf(std::initializer_list<std::pair<float, float>> keys);
// A linear float curve: slopes of the segments between the keys.
AnimationCurve LinearCurveOf(std::initializer_list<std::pair<float, float>> keys);

// A game object with a transform under parent (null: a root).
Tarnu::Transform* NewTransform(const char* name, Tarnu::Transform* parent = nullptr);
// Destroys the transform's game object and its children.
void DestroyHierarchy(Tarnu::Transform* root);
