/*
 * Creates and destroys the managers, clips, curves and transforms that legacy animation tests work
 * on. A static initializer registers the engine start-up environment with gtest, which owns it and
 * runs it before the first test, so these helpers are meant to be called from within tests.
 */
#include "Tests/Native/Animation/LegacyAnimationTestSupport.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new EngineClassesEnvironment);
}

void InstallAnimationManagers()
{
    for (int slot : { ManagerContext_TimeManager, ManagerContext_AnimationManager })
    {
        // A manager already in its slot is kept, so each test can call this without replacing one
        // in use.
        if (FindGameManager(slot) == nullptr)
            ManagerTable::Instance().Set(slot, CreateDefaultManager(ManagerTable::Instance().GetClassID(slot)));
    }
}

AnimationClip* NewClip(const char* name)
{
    AnimationClip* clip = static_cast<AnimationClip*>(ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemBaseObject, CreationModeDefault));
    clip->SetName(name);
    clip->PostLoadAwake(0);
    return clip;
}

void DestroyObject(Object* object)
{
    // Null is accepted, so a test can clean up without checking first.
    if (object != nullptr)
        DeleteObject(object);
}

AnimationCurve FloatCurveOf(std::initializer_list<std::pair<float, float>> keys)
{
    std::vector<Keyframe> frames;
    for (const auto& key : keys)
        frames.emplace_back(key.first, key.second, 0.0f, 0.0f);
    AnimationCurve curve;
    curve.SetKeys(frames.data(), frames.size());
    return curve;
}

AnimationCurve LinearCurveOf(std::initializer_list<std::pair<float, float>> keys)
{
    std::vector<Keyframe> frames;
    for (const auto& key : keys)
        frames.emplace_back(key.first, key.second, 0.0f, 0.0f);
    // Each segment's slope goes to both of its ends: keys (0, 0) and (2, 4) give slope 2. Key
    // times must increase, since equal times would divide by zero. The first key's inSlope and the
    // last key's outSlope stay 0, and the i + 1 form also handles an empty list.
    for (size_t i = 0; i + 1 < frames.size(); ++i)
    {
        const float slope = (frames[i + 1].value - frames[i].value) / (frames[i + 1].time - frames[i].time);
        frames[i].outSlope = slope;
        frames[i + 1].inSlope = slope;
    }
    AnimationCurve curve;
    curve.SetKeys(frames.data(), frames.size());
    return curve;
}

Tarnu::Transform* NewTransform(const char* name, Tarnu::Transform* parent)
{
    Tarnu::Transform* transform = Tarnu::GetTransformOf(*CreateGameObject(name, "Transform", nullptr));
    // Without a parent the transform is left as a root.
    if (parent != nullptr)
        transform->SetParentKeepingWorldPose(parent, 0);
    return transform;
}

void DestroyHierarchy(Tarnu::Transform* root)
{
    if (root != nullptr)
        DestroyGameObjectHierarchy(*root->GetGameObject());
}
