// The Animator update stages: the motion stage (state machines, layers and root motion) and the
// pose stage (human retargeting, IK passes, the write-back into the Transforms), each over a whole
// list at once with one job per Animator in a few job groups. Scripts run only between groups, on
// the main thread.

#include "Runtime/Animation/Animator.h"

#include "Runtime/Animation/AnimatorAssets.h"
#include "Runtime/Animation/AnimatorJobRunner.h"
#include "Runtime/Animation/AnimatorUpdateLists.h"
#include "Runtime/Animation/Lathrik/HumanSkeletonPose.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"

using namespace lathrik;

namespace
{
AnimatorJobRunner gDefaultRunner;
AnimatorJobRunner* gRunner = &gDefaultRunner;

typedef dynamic_array<Animator*> AnimatorList;

// Scripts called between job groups must not destroy an Animator or a Transform the stage holds.
class DisallowImmediateDestruction
{
public:
    DisallowImmediateDestruction() : m_Previous(IsDestroyImmediateDisallowed()) { SetDestroyImmediateDisallowed(true); }
    ~DisallowImmediateDestruction() { SetDestroyImmediateDisallowed(m_Previous); }

private:
    bool m_Previous;
};

void RunGroup(JobFunction function, const AnimatorList& list) { gRunner->RunGroup(function, list.data(), list.size()); }

ControllerWorkspace& StageFlags(Animator& animator) { return *animator.GetWorkspace()->controllerWorkspace; }

void NotifyAndClearWritten(const AnimatorList& list)
{
    for (Animator* animator : list)
    {
        if (!StageFlags(*animator).m_WritePose)
            continue;
        animator->NotifyTransformsChanged();
        StageFlags(*animator).m_WritePose = false;
    }
}

void RunMotionStage(Animator* const* animators, size_t count, float deltaTime)
{
    AnimatorList selected(kMemAnimationTemp);
    selected.reserve(count);
    for (size_t i = 0; i < count; ++i)
        if (animators[i]->EnsureBound())
            selected.push_back(animators[i]);
    for (Animator* animator : selected)
        animator->PrepareInput(deltaTime);
    RunGroup(Animator::MotionJob, selected);
    for (Animator* animator : selected)
        animator->ApplyRootMotion();
}

void RunPoseStage(Animator* const* animators, size_t count, float deltaTime)
{
    AnimatorList visible(kMemAnimationTemp);
    AnimatorList human(kMemAnimationTemp);
    visible.reserve(count);
    human.reserve(count);
    uint32_t maxLayerCount = 0;
    for (size_t i = 0; i < count; ++i)
    {
        Animator& animator = *animators[i];
        if (!animator.EnsureBound() || !animator.IsVisible())
            continue;
        animator.ResolveBoundTransforms();
        visible.push_back(&animator);
        if (animator.MaxLayerCount() > maxLayerCount)
            maxLayerCount = animator.MaxLayerCount();
        if (animator.IsHuman())
        {
            human.push_back(&animator);
            StageFlags(animator).m_HumanPass = true;
        }
        StageFlags(animator).m_WritePose = true;
    }

    RunGroup(Animator::RetargetJob, human);
    RunGroup(Animator::IKJob, human);
    RunGroup(Animator::WriteTransformsJob, human);
    NotifyAndClearWritten(human);

    for (uint32_t j = 0; j < maxLayerCount; ++j)
    {
        for (Animator* animator : human)
        {
            const ControllerConstant& controller = *animator->GetControllerConstant();
            const bool pass = j < controller.m_LayerCount && (controller.m_LayerArray[j]->m_IKPass & 1) != 0;
            if (pass)
                animator->SendAnimatorIK(static_cast<int>(j));
            StageFlags(*animator).m_HumanPass = pass;
            StageFlags(*animator).m_WritePose = pass;
        }
        RunGroup(Animator::IKJob, human);
        RunGroup(Animator::WriteTransformsJob, human);
        NotifyAndClearWritten(human);
    }

    RunGroup(Animator::WriteTransformsJob, visible);
    for (Animator* animator : visible)
    {
        if (StageFlags(*animator).m_WritePose)
            animator->NotifyTransformsChanged();
        if (deltaTime != 0.0f)
            animator->GetMemory()->m_FirstEval = false;
    }
}
}

void AnimatorJobRunner::RunGroup(JobFunction function, Animator* const* animators, size_t count)
{
    JobScheduler* scheduler = m_Scheduler != nullptr ? m_Scheduler : (HasJobScheduler() ? &GetJobScheduler() : nullptr);
    if (scheduler == nullptr)
    {
        for (size_t i = 0; i < count; ++i)
            function(animators[i]);
        return;
    }
    const int group = scheduler->BeginGroup(static_cast<int>(count));
    for (size_t i = 0; i < count; ++i)
        if (group < 0 || !scheduler->SubmitJob(group, function, animators[i], nullptr))
            function(animators[i]);
    if (group >= 0)
        scheduler->WaitForGroup(group);
}

void AnimatorJobRunner::Install(AnimatorJobRunner* runner) { gRunner = runner != nullptr ? runner : &gDefaultRunner; }
AnimatorJobRunner& AnimatorJobRunner::Get() { return *gRunner; }

void Animator::UpdateAnimators(Animator* const* animators, size_t count, float deltaTime, bool motion, bool pose)
{
    DisallowImmediateDestruction guard;
    if (motion)
        RunMotionStage(animators, count, deltaTime);
    if (pose)
        RunPoseStage(animators, count, deltaTime);
}

bool Animator::EnsureBound()
{
    if (IsBound())
        return true;
    if (m_BindingFailed)
        return false;
    Bind();
    m_BindingFailed = !IsBound();
    return !m_BindingFailed;
}

uint32_t Animator::MaxLayerCount() const
{
    if (!IsBound())
        return 0;
    AnimatorControllerAsset* controller = ResolveControllerAsset(m_Controller);
    const ControllerConstant* constant = controller != nullptr ? controller->GetConstant() : nullptr;
    return constant != nullptr ? constant->m_LayerCount : 0;
}

bool Animator::IsHuman() const { return m_AvatarConstant != nullptr && IsHumanAvatar(*m_AvatarConstant); }

void Animator::ResolveBoundTransforms()
{
    m_ResolvedTransforms.resize_uninitialized(m_BoundTransforms.size());
    for (size_t i = 0; i < m_BoundTransforms.size(); ++i)
        m_ResolvedTransforms[i] = dynamic_cast<Tarnu::Transform*>(FindObjectWithInstanceID(m_BoundTransforms[i]));
}

int Animator::MotionJob(void* animator)
{
    static_cast<Animator*>(animator)->EvaluateMotion();
    return 0;
}

int Animator::RetargetJob(void* user)
{
    Animator& animator = *static_cast<Animator*>(user);
    ApplyHumanPose(*animator.m_AvatarConstant, *animator.m_Input, *animator.m_Output, *animator.m_Memory, *animator.m_Workspace,
                   animator.m_ControllerConstant);
    return 0;
}

int Animator::IKJob(void* animator)
{
    static_cast<Animator*>(animator)->EvaluateIK();
    return 0;
}

int Animator::WriteTransformsJob(void* animator)
{
    static_cast<Animator*>(animator)->WriteTransforms();
    return 0;
}

void AnimatorUpdateLists::FixedUpdateMotion() { RunList(m_Physics, FixedDeltaTime(), true, false); }
void AnimatorUpdateLists::FixedUpdatePose() { RunList(m_Physics, FixedDeltaTime(), false, true); }
void AnimatorUpdateLists::UpdateMotion() { RunList(m_Normal, FrameDeltaTime(), true, false); }
void AnimatorUpdateLists::UpdatePose() { RunList(m_Normal, FrameDeltaTime(), false, true); }

float AnimatorUpdateLists::FrameDeltaTime()
{
    TimeManager* time = TimeManagerInstance();
    return time != nullptr ? time->GetDeltaTime() : 0.0f;
}

float AnimatorUpdateLists::FixedDeltaTime()
{
    TimeManager* time = TimeManagerInstance();
    return time != nullptr ? time->GetFixedDeltaTime() : 0.0f;
}

void AnimatorUpdateLists::RunList(const List& list, float deltaTime, bool motion, bool pose)
{
    if (list.empty() || deltaTime == 0.0f)
        return;
    Animator::UpdateAnimators(list.data(), list.size(), deltaTime, motion, pose);
}
