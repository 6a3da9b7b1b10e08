#pragma once
// Posing a game object's hierarchy with one clip at one time, without an Animation component:
// every curve of the clip is bound for this call only and its value written directly.

namespace Tarnu { class GameObject; }
class AnimationClip;

// The time is wrapped into the clip's range by the wrap mode first.
void SampleAnimationClip(Tarnu::GameObject& gameObject, AnimationClip& clip, float time, int wrapMode);
