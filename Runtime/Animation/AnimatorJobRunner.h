#pragma once
// The job groups of the Animator update stages: one job per Animator of a list, in list order, on
// a JobScheduler, waited for before the stage goes on. The stages use the installed runner, by
// default one over the process scheduler (jobs run at once without one).

#include <cstddef>

#include "Runtime/Utilities/JobScheduler.h"

class Animator;

class AnimatorJobRunner
{
public:
    // Null: the process scheduler when there is one, at the time of each group.
    explicit AnimatorJobRunner(JobScheduler* scheduler = nullptr) : m_Scheduler(scheduler) {}
    virtual ~AnimatorJobRunner() = default;

    virtual void RunGroup(JobFunction function, Animator* const* animators, size_t count);

    // Installs the runner the stages use (not owned); null restores the default.
    static void Install(AnimatorJobRunner* runner);
    static AnimatorJobRunner& Get();

private:
    JobScheduler* m_Scheduler;
};
