#pragma once
// The job groups of the Animator update stages on a JobScheduler, each waited for before the stage
// goes on. A group runs one or more steps (job callbacks taking the Animator) over a list: one job
// per worker, and the jobs and the waiting thread each take the next untaken Animator of the list
// and run every step on it, so consecutive steps share one wait and a worker that wakes late
// leaves nothing unfinished for the wait to hold on. The steps of one Animator touch only that
// Animator, so this gives what one group per step gives.
// The stages use the installed runner, by default one over the process scheduler (the steps run
// at once on the calling thread without one, or when it has no workers).

#include <cstddef>
#include <initializer_list>

#include "Runtime/Utilities/JobScheduler.h"

class Animator;

class AnimatorJobRunner
{
public:
    // Null: the process scheduler when there is one, at the time of each group.
    explicit AnimatorJobRunner(JobScheduler* scheduler = nullptr) : m_Scheduler(scheduler) {}
    virtual ~AnimatorJobRunner() = default;

    // Runs the steps in order on each Animator; nothing when count is 0.
    virtual void RunGroup(std::initializer_list<JobFunction> steps, Animator* const* animators, size_t count);

    // Installs the runner the stages use (not owned); null restores the default.
    static void Install(AnimatorJobRunner* runner);
    static AnimatorJobRunner& Get();

private:
    JobScheduler* m_Scheduler;
};
