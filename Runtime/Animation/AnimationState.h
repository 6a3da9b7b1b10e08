#pragma once
// AnimationState: one playable clip of a legacy Animation component. It carries the clip's time
// range, its own local time, speed, weight and wrap mode, a weight fade, its place in the clip's
// event list and the curve slots the sampling pass reads. The component advances every enabled
// state each frame with UpdateTime.

#include <cstdint>
#include <string>
#include <utility>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

namespace Tarnu { class Component; }

// The wrap modes of states, clips and components (script numbers).
enum AnimationWrapMode
{
    kWrapDefault = 0,
    kWrapOnce = 1,
    kWrapLoop = 2,
    kWrapPingPong = 4,
    kWrapClampForever = 8
};

// t mapped into [start, stop] by the wrap mode; a range of length 0 gives its start.
float WrapTime(float time, std::pair<float, float> range, int wrapMode);

// The base holds the handle of the state's script wrapper (made on first use, forgotten when the
// state dies).
class AnimationState : public TrackedWrapperRecord
{
public:
    enum Flags : uint32_t
    {
        kFading = 0x1,
        kEnabled = 0x2,
        kStopWhenFaded = 0x4,
        kQueuedClone = 0x8,
        kOwnsCurveSlots = 0x10,
        kAutoFadeOutStarted = 0x20,
        kRemoveNextUpdate = 0x40,
        kHasEvents = 0x80,
        kIsClone = 0x100,
        kEventSeekMask = 0x600,
    };
    enum EventSeek : uint32_t
    {
        kEventIndexValid = 0,
        kEventSearch = 0x200,
        kEventNone = 0x400,
        kEventsSuspended = 0x600,
    };
    enum ChangeFlags : uint32_t { kRebind = 1, kResort = 2 };

    AnimationState();
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    void Init(const std::string& name, AnimationClip* clip, double globalTime, int wrapMode, bool isClone);

    void SetTime(float time);
    void SetSpeed(float speed);
    void SetWrapMode(int wrapMode);
    void SetEnabled(bool enabled, double globalTime);
    void Stop();
    void FadeWeightTo(float target, float length, bool stopWhenFaded);
    void SetWeightImmediate(float weight, bool stopWhenFaded);
    void SetFadeOutLength(float length) { m_FadeOutLength = length; }
    // Advances time, fires the events crossed and runs the fades; true when a fade with
    // stop-when-faded ended during the call.
    bool UpdateTime(double globalTime, Tarnu::Component* component);
    // The clip-modified hook: every user state re-reads its clip (null: the clip is gone).
    static void OnClipChanged(AnimationClip* clip, AnimationClipUserList& users);

    void AllocateCurveSlots(size_t count);
    void ReleaseCurveSlots();
    // A queued copy reads the slots of the state it was copied from.
    void ShareCurveSlots(const AnimationState& source) { ReleaseCurveSlots(); m_CurveSlots = source.m_CurveSlots; }
    void** GetCurveSlots() const { return m_CurveSlots; }
    // A queued copy of source: its source name and layer, source's curve slots, no change flags.
    void CopyForQueue(const AnimationState& source);
    // The last sample of a state that stopped in this update: at the time where it stopped, with
    // a weight just above the contribution threshold; End restores it, disabled.
    void BeginFinalSample();
    void EndFinalSample();
    // Stopped and deleted by the component after its current update walk.
    void MarkForRemoval() { Stop(); m_Flags |= kRemoveNextUpdate; }
    bool IsMarkedForRemoval() const { return (m_Flags & kRemoveNextUpdate) != 0; }
    bool IsClone() const { return (m_Flags & kIsClone) != 0; }
    void SetQueuedClone() { m_Flags |= kQueuedClone; }
    // A queued copy's source state name; empty for others.
    const std::string& GetSourceName() const { return m_SourceName; }

    float GetWeight() const { return m_Weight; }
    float GetWrappedTime() const { return m_WrappedTime; }
    double GetTime() const { return m_Time; }
    int GetLayer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; m_ChangeFlags |= kResort; }
    float GetSpeed() const { return m_Speed; }
    int GetWrapMode() const { return m_WrapMode; }
    bool IsEnabled() const { return (m_Flags & kEnabled) != 0; }
    bool IsFading() const { return (m_Flags & kFading) != 0; }
    uint32_t GetFlags() const { return m_Flags; }
    uint32_t GetEventSeek() const { return m_Flags & kEventSeekMask; }
    // Bits the component ORs into its dirty flags (1 rebind, 2 re-sort); Take clears them.
    uint32_t TakeChangeFlags() { uint32_t flags = m_ChangeFlags; m_ChangeFlags = 0; return flags; }
    AnimationClip* GetClip() const { return m_Clip; }
    std::pair<float, float> GetRange() const { return m_Range; }
    const std::string& GetName() const { return m_Name; }
    float GetStopTime() const { return m_StopTime; }

private:
    void SetEventSeek(uint32_t seek) { m_Flags = (m_Flags & ~kEventSeekMask) | seek; }
    void UpdateEndTime();
    bool AdvanceFade(float dt, bool force);
    bool UpdateFading(float dt);
    // Fires the events from the event index up to (forward) or down to the time; false when a
    // handler interrupted the walk.
    bool FireEvents(float to, bool forward, Tarnu::Component* component);
    // Repeat and ping-pong: the events up to the end crossed, then from the other end on.
    void FireWrappedEvents(float unwrapped, float newWrapped, double previousTime, Tarnu::Component* component);
    // The unbounded time of the event time within the current cycle (half-cycle for ping-pong).
    double TimeInCurrentCycle(float eventTime) const;

    void** m_CurveSlots = nullptr;
    float m_Weight = 0.0f;
    float m_WrappedTime = 0.0f;
    double m_Time = 0.0;
    double m_LastGlobalTime = 0.0;
    int32_t m_Layer = 0;
    float m_Speed = 1.0f;
    float m_PlaybackSpeed = 1.0f;
    float m_EndTime = 0.0f;
    float m_FadeOutLength = 0.0f;
    float m_FadeTarget = 0.0f;
    uint32_t m_Flags = kEventSearch;
    int32_t m_EventIndex = -1;
    uint32_t m_ChangeFlags = kRebind | kResort;
    int32_t m_WrapMode = 0;
    float m_FadeRate = 0.0f;
    float m_StopTime = 0.0f;
    std::pair<float, float> m_Range = { 0.0f, 1.0f };
    AnimationClip* m_Clip = nullptr;
    AnimationClipUserNode m_ClipLink;
    std::string m_Name;
    std::string m_SourceName;
    float m_SavedWeight = 0.0f;
};
