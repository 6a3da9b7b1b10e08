// The pre-render step of the physics manager: the skinned cloth scenes stepped in parallel on the
// job workers between the renderers' cloth skinning pass and drawing.
#include <vector>

#include "Runtime/Dynamics/Kit/NxCloth.h"
#include "Runtime/Dynamics/Kit/NxPhysicsSDK.h"
#include "Runtime/Dynamics/Kit/NxScene.h"
#include "Runtime/Dynamics/PhysicsManager.h"
#include "Runtime/Dynamics/SkinnedClothBridge.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Utilities/JobScheduler.h"

namespace
{
struct ClothSceneJob
{
    NxScene* scene;
    Vector3f gravity;
    float fixedDelta;
    float smoothedDelta;
};

// One scene on a worker: gravity and each cloth's own acceleration scaled by the ratio of the
// fixed step to the frame, then the step and the write-back. The cloth's base acceleration is
// scaled, never its current one, so the scaling does not compound from frame to frame.
int StepClothScene(void* data)
{
    const ClothSceneJob& job = *static_cast<ClothSceneJob*>(data);
    const float ratio = job.fixedDelta / job.smoothedDelta;
    NxScene& scene = *job.scene;
    scene.setGravity(job.gravity * ratio);
    for (uint32_t i = 0; i < scene.getNbCloths(); ++i)
    {
        NxCloth& cloth = *scene.getCloths()[i];
        if (const SkinnedClothBridge* bridge = static_cast<const SkinnedClothBridge*>(cloth.userData))
            cloth.setExternalAcceleration(bridge->GetExternalAcceleration() * ratio);
    }
    scene.simulate(job.smoothedDelta);
    scene.flushStream();
    scene.fetchResults(true);
    for (uint32_t i = 0; i < scene.getNbCloths(); ++i)
    {
        if (SkinnedClothBridge* bridge = static_cast<SkinnedClothBridge*>(scene.getCloths()[i]->userData))
            bridge->WriteBack();
    }
    return 0;
}
}

void PhysicsManager::PreRenderUpdate()
{
    const float delta = GetTimeManager().GetDeltaTime();
    m_SmoothedDeltaTime = m_SmoothedDeltaTime == 0.0f ? delta : m_SmoothedDeltaTime * 0.99f + delta * 0.01f;
    std::vector<NxScene*>& scenes = GetClothScenes();
    if (scenes.empty())
        return;
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.SkinClothMeshes();
    JobScheduler* scheduler = HasJobScheduler() ? &GetJobScheduler() : nullptr;
    m_ClothJobGroup = scheduler != nullptr ? scheduler->BeginGroup(static_cast<int>(scenes.size())) : -1;
    std::vector<ClothSceneJob> jobs;
    jobs.reserve(scenes.size());
    for (NxScene*& scene : scenes)
    {
        if (scene == nullptr)
            continue;
        if (scene->getNbCloths() == 0)
        {
            PhysicsSdkInstance()->releaseScene(*scene);
            scene = nullptr;
            continue;
        }
        jobs.push_back(ClothSceneJob{ scene, m_Gravity, GetTimeManager().GetFixedDeltaTime(), m_SmoothedDeltaTime });
        // Without a group (none free, or no scheduler) the scene steps here.
        if (m_ClothJobGroup < 0 || !scheduler->SubmitJob(m_ClothJobGroup, StepClothScene, &jobs.back(), nullptr))
            StepClothScene(&jobs.back());
    }
    if (m_ClothJobGroup >= 0)
        scheduler->WaitForGroup(m_ClothJobGroup);
    m_ClothJobGroup = -1;
    hooks.UploadSkinnedCopies();
}
