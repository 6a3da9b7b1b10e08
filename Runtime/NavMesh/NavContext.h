#pragma once
// The profiling context the crowd reports its phases to. The crowd calls the timers only while
// timerEnabled is set.

#include <cstdint>

class nmContext
{
public:
    nmContext() : logEnabled(1), timerEnabled(1) {}
    virtual ~nmContext() {}

    virtual void ResetLog() = 0;
    virtual void Log(const char* message) = 0;
    virtual void ResetTimers() = 0;
    virtual void StartTimer(int label) = 0;
    virtual void StopTimer(int label) = 0;
    virtual float GetAccumulatedTime(int label) const = 0;

    uint8_t logEnabled;
    uint8_t timerEnabled;
};

// Timer labels of the crowd's phases.
enum nmCrowdTimerLabel
{
    kNavTimerVelocityPlanning = 1,
    kNavTimerSampler = 2,
    kNavTimerProximity = 3,
    kNavTimerGridFill = 4,
    kNavTimerNeighbours = 5,
    kNavTimerRequests = 6,
    kNavTimerSteering = 7,
    kNavTimerIntegration = 8
};

// Brackets a scope with a start and stop of one label when the context's timer switch is on.
class nmScopedTimer
{
public:
    nmScopedTimer(nmContext* context, int label)
        : m_Context(context && context->timerEnabled ? context : nullptr), m_Label(label)
    {
        if (m_Context)
            m_Context->StartTimer(m_Label);
    }
    ~nmScopedTimer()
    {
        if (m_Context)
            m_Context->StopTimer(m_Label);
    }
    nmScopedTimer(const nmScopedTimer&) = delete;
    nmScopedTimer& operator=(const nmScopedTimer&) = delete;

private:
    nmContext* m_Context;
    int m_Label;
};
