#pragma once
// Calling the script method an AnimationEvent names on the animated game object's scripts.
//
// The method name and the argument come from clip data, which may arrive in downloaded bundles:
// any script method of that name on the object can be called. The asset layer verifies downloaded
// bundles; the dispatch itself calls only methods with an accepted parameter shape.

namespace Tarnu { class Component; }
struct AnimationEvent;
class AnimationState;

// Calls functionName on every script of the component's game object (in component order) that
// has it, with no argument or the one the method's parameter asks for. False when the game object
// is inactive, else true whatever the scripts did.
bool FireAnimationEvent(AnimationEvent& event, AnimationState& state, Tarnu::Component* component);

// How states fire their events: FireAnimationEvent unless replaced (null restores it). Playback
// that runs without scripts installs its own.
typedef bool (*AnimationEventFunction)(AnimationEvent& event, AnimationState& state, Tarnu::Component* component);
void SetAnimationEventFunction(AnimationEventFunction function);
bool DispatchAnimationEvent(AnimationEvent& event, AnimationState& state, Tarnu::Component* component);
