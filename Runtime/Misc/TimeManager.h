#pragma once
// TimeManager: the engine's clock. Once per frame it advances game time from the real-time clock,
// scaled by the time scale and clamped by the maximum step; the fixed-step clock then catches up
// with it in steps of the fixed timestep. The active clock (currentClock) is the frame clock during
// the frame and the fixed clock during each fixed step. Main thread only.

#include <cstdint>

#include "Runtime/BaseClasses/GameManager.h"

struct ClockState
{
    double currentTime;
    double previousTime;
    float deltaTime;
    float smoothDeltaTime;
    float smoothingWeight;   // grows towards 1
    float invDeltaTime;      // 1 / deltaTime, or 1 when deltaTime <= 1e-5
};

class TimeManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_TimeManager;

    TimeManager(MemoryLabel label, ObjectCreationMode mode);

    // Once per frame.
    void Update();
    // The fixed-step loop: the caller repeats while it returns true.
    bool NextFixedStep();

    void ResetClocks();
    // The next two frames advance time by 0 and by one nominal step (0.02 x time scale).
    void OnLevelLoaded();
    // The next frame advances by one nominal step instead of the real interval (after a pause).
    void SetResetPending() { m_ResetPending = 1; }

    // Accepts 0 <= scale < 100; refuses (logged) anything else.
    void SetTimeScale(float scale);
    float GetTimeScale() const { return m_TimeScale; }
    double GetRealtimeSinceStartup() const;

    // Readers of the active clock.
    double GetCurTime() const { return m_CurrentClock.currentTime; }
    double GetTimeSinceLevelLoad() const { return m_CurrentClock.currentTime + m_LevelStartOffset; }
    float GetDeltaTime() const { return m_CurrentClock.deltaTime; }
    float GetSmoothDeltaTime() const { return m_CurrentClock.smoothDeltaTime; }
    float GetInvDeltaTime() const { return m_CurrentClock.invDeltaTime; }
    float GetFixedDeltaTime() const { return m_FixedClock.deltaTime; }
    void SetFixedDeltaTime(float fixedDeltaTime) { m_FixedClock.deltaTime = fixedDeltaTime; }
    float GetMaximumTimestep() const { return m_MaximumTimestep; }
    void SetMaximumTimestep(float maximumTimestep) { m_MaximumTimestep = maximumTimestep; }
    int GetFrameCount() const { return m_FrameCount; }
    int GetRenderFrameCount() const { return m_RenderFrameCount; }
    bool IsInFixedStep() const { return m_InFixedStep != 0; }
    double GetLastMeasuredRealtime() const { return m_LastMeasuredRealtime; }
    const ClockState& GetFrameClock() const { return m_FrameClock; }
    const ClockState& GetFixedClock() const { return m_FixedClock; }
    const ClockState& GetCurrentClock() const { return m_CurrentClock; }

    // Object operations.
    void PostLoadAwake(int mode) override;
    // Clamps the fixed timestep to [0.0001, 10] and raises the maximum step to at least it.
    void CheckConsistency() override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // "Fixed Timestep", "Maximum Allowed Timestep", "m_TimeScale" (floats).
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

private:
    void AdvanceFrameClockTo(double newTime, double now);

    ClockState m_FixedClock;
    ClockState m_FrameClock;
    ClockState m_CurrentClock;
    uint8_t m_FirstFrame;
    uint8_t m_ResetPending;
    uint8_t m_FirstFixedStep;
    int m_FrameCount;
    int m_RenderFrameCount;
    double m_ClockOrigin;
    double m_StartupOrigin;
    double m_LevelStartOffset;
    double m_LastMeasuredRealtime;
    uint8_t m_InFixedStep;
    float m_TimeScale;
    float m_MaximumTimestep;
};

// The manager in ManagerTable slot 7.
TimeManager& GetTimeManager();
TimeManager* TimeManagerInstance();
