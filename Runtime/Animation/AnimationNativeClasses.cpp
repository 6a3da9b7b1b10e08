// The native classes of this area: the animation components, clips and their manager.

#include "Runtime/Animation/Animation.h"
#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/AnimationManager.h"
#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/Motion.h"
#include "Runtime/BaseClasses/NativeClassRows.h"

namespace
{
// The fields are positional, so keep their order when adding a row. Rows stand in ascending order
// of the first field, and AnimationClip's third field, 207, is the number of the Motion row.
// Motion is the one row made through ProduceAbstractObject and the one whose fourth field is true;
// Animator alone fills the last field.
const NativeClassRow kAnimationClasses[] = {
    { 71, "AnimationManager", 6, false, true, sizeof(AnimationManager), ProduceObjectHelper<AnimationManager>, nullptr, nullptr, nullptr },
    { 74, "AnimationClip", 207, false, true, sizeof(AnimationClip), ProduceObjectHelper<AnimationClip>, AnimationClip::InitializeClass, nullptr, nullptr },
    { 95, "Animator", 8, false, true, sizeof(Animator), ProduceObjectHelper<Animator>, Animator::InitializeClass, nullptr, Animator::CleanupClass },
    { 111, "Animation", 8, false, true, sizeof(Animation), ProduceObjectHelper<Animation>, Animation::InitializeClass, nullptr, nullptr },
    { 207, "Motion", 130, true, true, sizeof(Motion), ProduceAbstractObject, nullptr, nullptr, nullptr },
};
}

NativeClassRows AnimationNativeClasses() { return MakeNativeClassRows(kAnimationClasses); }
