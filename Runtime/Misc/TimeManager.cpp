#include "Runtime/Misc/TimeManager.h"

#include <cmath>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const double kNominalStep = 0.02;
const double kMinimumElapsed = 1e-5;
const float kSmoothing = 0.2f;
}

TimeManager::TimeManager(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_FixedClock(), m_FrameClock(), m_CurrentClock(), m_FirstFrame(1), m_ResetPending(1),
      m_FirstFixedStep(1), m_FrameCount(0), m_RenderFrameCount(0), m_ClockOrigin(0), m_StartupOrigin(0), m_LevelStartOffset(0),
      m_LastMeasuredRealtime(0), m_InFixedStep(0), m_TimeScale(1.0f), m_MaximumTimestep(1.0f / 3.0f)
{
    m_FixedClock.deltaTime = 0.02f;
    ResetClocks();
}

void TimeManager::ResetClocks()
{
    const bool playing = IsGamePlaying();
    m_FrameClock.currentTime = m_FrameClock.previousTime = 0;
    m_FrameClock.deltaTime = playing ? 0.02f : 0.0f;
    m_FrameClock.invDeltaTime = playing ? 50.0f : 0.0f;
    m_FrameClock.smoothDeltaTime = 0;
    m_FrameClock.smoothingWeight = 0;
    m_FixedClock.currentTime = m_FixedClock.previousTime = 0;
    m_FixedClock.invDeltaTime = 1.0f / m_FixedClock.deltaTime;
    m_CurrentClock = m_FrameClock;
    m_FirstFrame = m_ResetPending = m_FirstFixedStep = 1;
    m_FrameCount = m_RenderFrameCount = 0;
    m_ClockOrigin = m_StartupOrigin = PlatformRealtimeSeconds();
    m_LevelStartOffset = 0;
    m_LastMeasuredRealtime = 0;
}

void TimeManager::AdvanceFrameClockTo(double newTime, double now)
{
    ClockState& clock = m_FrameClock;
    clock.previousTime = clock.currentTime;
    clock.currentTime = newTime;
    clock.deltaTime = static_cast<float>(newTime - clock.previousTime);
    clock.invDeltaTime = clock.deltaTime > kMinimumElapsed ? 1.0f / clock.deltaTime : 1.0f;
    clock.smoothingWeight = clock.smoothingWeight * (1.0f - kSmoothing) + kSmoothing;
    const float weight = kSmoothing / clock.smoothingWeight;
    clock.smoothDeltaTime = clock.deltaTime * weight + (1.0f - weight) * clock.smoothDeltaTime;
    m_CurrentClock = clock;
    // The next update measures the real time elapsed since this one.
    m_ClockOrigin = now - clock.currentTime;
}

void TimeManager::Update()
{
    ++m_FrameCount;
    ++m_RenderFrameCount;
    if (m_FirstFrame)
    {
        m_FirstFrame = 0;
        return;
    }
    const double now = PlatformRealtimeSeconds();
    if (m_ResetPending)
    {
        m_ResetPending = 0;
        AdvanceFrameClockTo(m_FrameClock.currentTime + kNominalStep * m_TimeScale, now);
        m_CurrentClock.smoothingWeight = m_FrameClock.smoothingWeight = 0;
        return;
    }

    const double realtime = now - m_ClockOrigin;
    m_LastMeasuredRealtime = realtime;
    const double elapsed = realtime - m_FrameClock.currentTime;
    const double t = m_FrameClock.currentTime;
    if (elapsed > m_MaximumTimestep)
        AdvanceFrameClockTo(t + m_MaximumTimestep * m_TimeScale, now);
    else if (elapsed < kMinimumElapsed)
        AdvanceFrameClockTo(t + m_TimeScale * kMinimumElapsed, now);
    else if (std::fabs(m_TimeScale - 1.0f) >= 1e-6f)
        AdvanceFrameClockTo(t + elapsed * m_TimeScale, now);
    else
    {
        // Time scale 1: the clock follows real time and its origin is already consistent.
        const double origin = m_ClockOrigin;
        AdvanceFrameClockTo(realtime, now);
        m_ClockOrigin = origin;
    }
}

bool TimeManager::NextFixedStep()
{
    const double next = m_FixedClock.currentTime + m_FixedClock.deltaTime;
    if (next > m_FrameClock.currentTime && !m_FirstFixedStep)
    {
        m_CurrentClock = m_FrameClock;
        m_InFixedStep = 0;
        return false;
    }
    m_FixedClock.previousTime = m_FixedClock.currentTime;
    if (!m_FirstFixedStep)
        m_FixedClock.currentTime = next;
    m_CurrentClock = m_FixedClock;
    m_InFixedStep = 1;
    m_FirstFixedStep = 0;
    return true;
}

void TimeManager::OnLevelLoaded()
{
    m_LevelStartOffset = -m_FrameClock.currentTime;
    m_FirstFrame = m_ResetPending = 1;
}

void TimeManager::SetTimeScale(float scale)
{
    // 0 and negative scales are stored (a negative one runs game time backwards); NaN is refused.
    ERROR_RETURN_VOID_IF(!(scale < 100.0f), "Time.timeScale is out of range. Needs to be between 0.01 and 100.");
    m_TimeScale = scale;
}

double TimeManager::GetRealtimeSinceStartup() const
{
    return PlatformRealtimeSeconds() - m_StartupOrigin;
}

void TimeManager::PostLoadAwake(int)
{
    m_FixedClock.smoothDeltaTime = m_FixedClock.deltaTime;
    m_FixedClock.invDeltaTime = 1.0f / m_FixedClock.deltaTime;
}

void TimeManager::CheckConsistency()
{
    // Written so that a NaN from corrupt data is repaired too: it would stall the fixed-step loop.
    float& fixedStep = m_FixedClock.deltaTime;
    if (!(fixedStep >= 0.0001f))
        fixedStep = 0.0001f;
    else if (fixedStep > 10.0f)
        fixedStep = 10.0f;
    if (!(m_MaximumTimestep >= fixedStep))
        m_MaximumTimestep = fixedStep;
}

template<class TransferFunction>
void TimeManager::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.Transfer(m_FixedClock.deltaTime, "Fixed Timestep");
    transfer.Transfer(m_MaximumTimestep, "Maximum Allowed Timestep");
    transfer.Transfer(m_TimeScale, "m_TimeScale");
}

void TimeManager::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void TimeManager::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void TimeManager::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void TimeManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "TimeManager"); }

TimeManager* TimeManagerInstance()
{
    return static_cast<TimeManager*>(GetGameManager(ManagerContext_TimeManager));
}

TimeManager& GetTimeManager()
{
    return *TimeManagerInstance();
}
