#include "Runtime/Animation/SampleAnimationClip.h"

#include "Runtime/Animation/AnimationSampler.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"

void SampleAnimationClip(Tarnu::GameObject& gameObject, AnimationClip& clip, float time, int wrapMode)
{
    Tarnu::Transform* root = static_cast<Tarnu::Transform*>(gameObject.FindComponentDerived(ClassID_Transform));
    if (root == nullptr)
        return;
    // One state of full weight is the clip's own pose: the sampling pass binds, evaluates and
    // writes every curve with at least two keys, and the bindings go with it.
    AnimationState state;
    state.Init(clip.GetName(), &clip, 0.0, wrapMode, false);
    state.SetTime(time);
    state.SetEnabled(true, 0.0);
    state.SetWeightImmediate(1.0f, false);
    AnimationSampler sampler;
    sampler.SetRoot(root);
    sampler.GetStates().push_back(&state);
    sampler.SampleInternal();
}
