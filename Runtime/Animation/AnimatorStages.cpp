// The Animator update stages: the motion stage (state machines, layers and root motion) and the
// pose stage (human retargeting, IK passes, the write-back into the Transforms), each over a whole
// list at once in a few job groups: one for the motion stage, and in the pose stage one for the
// human pose, one per IK pass and one for the other Animators' write-back. Scripts run only between
// groups, on the main thread; when no human has an IK script the pose stage is one group, each job
// running an Animator's steps in the same order (every wait costs the workers' wake-up).

#include "Runtime/Animation/Animator.h"

#include <algorithm>
#include <atomic>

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

void RunGroup(std::initializer_list<JobFunction> steps, const AnimatorList& list) { gRunner->RunGroup(steps, list.data(), list.size()); }

void RunSteps(const JobFunction* steps, size_t stepCount, Animator* const* animators, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        for (size_t s = 0; s < stepCount; ++s)
            steps[s](animators[i]);
}

// The shared state of a group's jobs: each job takes the next untaken Animator until none is left,
// so a thread that wakes late finds the list done instead of holding up the wait with a batch.
struct AnimatorQueue
{
    const JobFunction* steps;
    size_t stepCount;
    Animator* const* animators;
    size_t count;
    std::atomic<size_t> next;
};

int QueueJob(void* user)
{
    AnimatorQueue& queue = *static_cast<AnimatorQueue*>(user);
    for (size_t i = queue.next.fetch_add(1, std::memory_order_relaxed); i < queue.count; i = queue.next.fetch_add(1, std::memory_order_relaxed))
        RunSteps(queue.steps, queue.stepCount, queue.animators + i, 1);
    return 0;
}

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
    RunGroup({Animator::MotionJob}, selected);
    for (Animator* animator : selected)
        animator->ApplyRootMotion();
}

// The pose stage in steps, for a stage where scripts run between the IK passes: the human pose,
// then each layer's IK pass over the humans whose layer has it (their scripts first), then the
// write-back of the other Animators, which keep their write flag for the notification after.
void RunStagedPasses(const AnimatorList& visible, const AnimatorList& human, uint32_t maxLayerCount)
{
    RunGroup({Animator::RetargetJob, Animator::IKJob, Animator::WriteTransformsJob}, human);
    NotifyAndClearWritten(human);

    AnimatorList pass(kMemAnimationTemp);
    pass.reserve(human.size());
    for (uint32_t j = 0; j < maxLayerCount; ++j)
    {
        pass.clear();
        bool scriptsRan = false;
        for (Animator* animator : human)
        {
            const ControllerConstant& controller = *animator->GetControllerConstant();
            const bool flag = j < controller.m_LayerCount && (controller.m_LayerArray[j]->m_IKPass & 1) != 0;
            if (flag)
            {
                scriptsRan = animator->SendAnimatorIK(static_cast<int>(j)) || scriptsRan;
                pass.push_back(animator);
            }
            StageFlags(*animator).m_HumanPass = flag;
            StageFlags(*animator).m_WritePose = flag;
        }
        // A script may have changed any hierarchy: the next notifications walk them again.
        if (scriptsRan)
            for (Animator* animator : visible)
                animator->ForgetChangedTransforms();
        RunGroup({Animator::IKJob, Animator::WriteTransformsJob}, pass);
        NotifyAndClearWritten(pass);
    }

    AnimatorList writers(kMemAnimationTemp);
    writers.reserve(visible.size());
    for (Animator* animator : visible)
        if (StageFlags(*animator).m_WritePose)
            writers.push_back(animator);
    RunGroup({Animator::WriteTransformsJob}, writers);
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
        animator.ForgetChangedTransforms();
        visible.push_back(&animator);
        if (animator.MaxLayerCount() > maxLayerCount)
            maxLayerCount = animator.MaxLayerCount();
        const bool isHuman = animator.IsHuman();
        if (isHuman)
            human.push_back(&animator);
        StageFlags(animator).m_HumanPass = isHuman;
        StageFlags(animator).m_WritePose = true;
    }

    if (std::none_of(human.begin(), human.end(), [](Animator* animator) { return animator->HasAnimatorIKScript(); }))
        RunGroup({Animator::PoseJob}, visible);
    else
        RunStagedPasses(visible, human, maxLayerCount);
    // Every Animator still flagged has written its pose since its last notification.
    for (Animator* animator : visible)
    {
        if (StageFlags(*animator).m_WritePose)
            animator->NotifyTransformsChanged();
        if (deltaTime != 0.0f)
            animator->GetMemory()->m_FirstEval = false;
    }
}
}

void AnimatorJobRunner::RunGroup(std::initializer_list<JobFunction> steps, Animator* const* animators, size_t count)
{
    JobScheduler* scheduler = m_Scheduler != nullptr ? m_Scheduler : (HasJobScheduler() ? &GetJobScheduler() : nullptr);
    const size_t workers = scheduler != nullptr ? static_cast<size_t>(scheduler->GetWorkerCount()) : 0;
    // The calling thread works through the list too, so at most count - 1 workers can help.
    const size_t jobCount = count > 1 ? std::min(count - 1, workers) : 0;
    if (jobCount == 0)
    {
        RunSteps(steps.begin(), steps.size(), animators, count);
        return;
    }
    AnimatorQueue queue{steps.begin(), steps.size(), animators, count, {0}};
    const int group = scheduler->BeginGroup(static_cast<int>(jobCount));
    for (size_t j = 0; j < jobCount; ++j)
        if (group < 0 || !scheduler->SubmitJob(group, QueueJob, &queue, nullptr))
            break;
    QueueJob(&queue);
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
    const uint64_t mapChange = InstanceIdMapChangeCount();
    if (m_TransformsResolved && m_ResolvedAtMapChange == mapChange && m_ResolvedTransforms.size() == m_BoundTransforms.size())
        return;
    m_TransformsResolved = true;
    m_ResolvedAtMapChange = mapChange;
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

int Animator::PoseJob(void* user)
{
    Animator& animator = *static_cast<Animator*>(user);
    ControllerWorkspace& flags = StageFlags(animator);
    if (!flags.m_HumanPass)
    {
        animator.WriteTransforms();
        return 0;
    }
    RetargetJob(user);
    animator.EvaluateIK();
    animator.WriteTransforms();
    const ControllerConstant& controller = *animator.GetControllerConstant();
    for (uint32_t j = 0; j < controller.m_LayerCount; ++j)
    {
        const bool flag = (controller.m_LayerArray[j]->m_IKPass & 1) != 0;
        flags.m_HumanPass = flag;
        flags.m_WritePose = flag;
        animator.EvaluateIK();
        animator.WriteTransforms();
    }
    // Written: the stage notifies it after the group.
    flags.m_HumanPass = false;
    flags.m_WritePose = true;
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
