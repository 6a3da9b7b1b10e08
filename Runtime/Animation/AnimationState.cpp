/*
 * Advances one clip state through time and moves its weight, firing the clip's events on the way.
 * UpdateTime drives it: the unbounded m_Time grows by the scaled step, the wrap mode turns it into
 * the sampled m_WrappedTime, events between old and new position are dispatched, and then the fade
 * runs. Event handlers may call the setters in the middle of that, so the setters leave a mark in
 * the event-seek bits of m_Flags, which FireEvents and UpdateTime check after dispatching. Clips
 * reach their states through a linked list, which keeps range, event flag and clip pointer
 * current.
 */
#include "Runtime/Animation/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "Runtime/Animation/AnimationEventDispatch.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"

namespace
{
const float kInfinity = std::numeric_limits<float>::infinity();

// A speed of 0 has a sign of its own, so stopping and starting both count as a change of direction
// for the callers.
int Sign(float value) { return value > 0.0f ? 1 : (value < 0.0f ? -1 : 0); }

float Clamp(double time, std::pair<float, float> range)
{
    return static_cast<float>(std::min<double>(std::max<double>(time, range.first), range.second));
}

// Even results are passes from start to stop, odd ones the way back in ping-pong; times before the
// start give negative numbers. The range must have a length above 0, which callers check first.
// With range 0 to 2, time 5 gives 2 and time -1 gives -1.
double HalfCycle(double time, std::pair<float, float> range)
{
    return std::floor((time - range.first) / (range.second - range.first));
}

// Clips tell their user states of every change and of their destruction.
void InstallClipModifiedHook() { SetClipModifiedHook(AnimationState::OnClipChanged); }
void RemoveClipModifiedHook() { SetClipModifiedHook(nullptr); }
}

REGISTER_RUNTIME_INIT_CLEANUP(AnimationStateClipHook, &InstallClipModifiedHook, &RemoveClipModifiedHook);

// The default mode and unknown modes return a time outside the range unchanged.
float WrapTime(float t, std::pair<float, float> range, int mode)
{
    const float start = range.first, stop = range.second;
    if (start <= t && t < stop)
        return t;
    if (mode == kWrapOnce || mode == kWrapClampForever)
        return t >= stop ? stop : start;
    // The length test is written negated so that a NaN length also ends here instead of going into
    // the divisions below.
    const float length = stop - start;
    if ((mode == kWrapLoop || mode == kWrapPingPong) && !(length > 0.0f))
        return start;
    // Range 1 to 3 with t = 6: 5 past the start is two whole lengths and 1 over, so the result is
    // 2. Because floor rounds down, times before the start wrap correctly too.
    if (mode == kWrapLoop)
        return start + (t - start) - std::floor((t - start) / length) * length;
    if (mode == kWrapPingPong)
    {
        // d is the distance from the turning point within a cycle of two lengths. Range 0 to 2
        // with t = 3 gives d = 1 and a result of 1, on the way back; t = 2 gives d = 0 and the
        // stop itself.
        const float d = (t - start) - std::floor((t - start) / (2.0f * length)) * 2.0f * length - length;
        return start + length - std::fabs(d);
    }
    return t;
}

namespace
{
// Repeat in double precision (long-running loops keep their phase).
float WrapTimeRepeatDouble(double t, std::pair<float, float> range)
{
    const double start = range.first, length = static_cast<double>(range.second) - range.first;
    if (start <= t && t < range.second)
        return static_cast<float>(t);
    if (!(length > 0.0))
        return range.first;
    return static_cast<float>(start + (t - start) - std::floor((t - start) / length) * length);
}
}

// OnClipChanged walks list nodes and gets from each to its state through owner, so it is set
// before the node can be linked.
AnimationState::AnimationState() : TrackedWrapperRecord{ 0 }, m_ClipLink() { m_ClipLink.owner = this; }

AnimationState::~AnimationState()
{
    ReleaseTrackedWrapper(this);
    m_Clip = nullptr;
    // A node left in the clip's list would lead the next clip change to a destroyed state.
    m_ClipLink.Unlink();
    ReleaseCurveSlots();
}

// Leaves the state disabled, at time 0 with weight 0 and speed 1. Without a clip the name and
// range keep their previous values.
void AnimationState::Init(const std::string& name, AnimationClip* clip, double globalTime, int wrapMode, bool isClone)
{
    m_Clip = clip;
    m_Flags &= ~(kHasEvents | kIsClone);
    if (clip != nullptr)
    {
        m_Range = clip->GetTimeRange();
        m_ClipLink.InsertAfter(clip->GetUsers().head);
        m_Name = name;
        if (!clip->GetEvents().empty())
            m_Flags |= kHasEvents;
    }
    if (isClone)
        m_Flags |= kIsClone;
    m_Weight = m_FadeOutLength = m_WrappedTime = 0.0f;
    m_Time = 0.0;
    m_EventIndex = -1;
    m_LastGlobalTime = globalTime;
    m_Layer = 0;
    m_Speed = m_PlaybackSpeed = 1.0f;
    m_Flags &= ~(kFading | kEnabled | kStopWhenFaded | kQueuedClone | kAutoFadeOutStarted | kRemoveNextUpdate | kEventSeekMask);
    SetEventSeek(kEventSearch);
    // Comes after range, time and speed are set, because it derives the wrapped time and the end
    // time from them.
    SetWrapMode(wrapMode);
    m_Time = 0.0;
    m_WrappedTime = WrapTime(0.0f, m_Range, m_WrapMode);
    SetEventSeek(kEventSearch);
    m_ChangeFlags = kRebind | kResort;
}

// The end is the side of the range the speed heads for: with range 0 to 2, speed 1 ends at 2 and
// speed -1 at 0. Modes above kWrapOnce have no end. Depends on wrap mode, speed and range, so the
// setters of the first two call it.
void AnimationState::UpdateEndTime()
{
    if (m_WrapMode > kWrapOnce)
        m_EndTime = m_Speed >= 0.0f ? kInfinity : -kInfinity;
    else
        m_EndTime = m_Speed >= 0.0f ? m_Range.second : m_Range.first;
}

void AnimationState::SetTime(float time)
{
    m_Time = time;
    m_WrappedTime = WrapTime(time, m_Range, m_WrapMode);
    // The event index belongs to the old position; the next FireEvents looks it up again from the
    // new one.
    SetEventSeek(kEventSearch);
}

// Normally a change of sign makes the event index useless, since it names the next event in the
// old direction. While suspended, the index still names the event whose handler stopped the state,
// and a speed of 0 leaves it so.
void AnimationState::SetSpeed(float speed)
{
    if (GetEventSeek() != kEventsSuspended)
    {
        if (Sign(m_Speed) != Sign(speed))
            SetEventSeek(kEventSearch);
    }
    else if (speed != 0.0f)
    {
        int direction = speed > 0.0f ? 1 : -1;
        // On the way back of a ping-pong, positive speed moves down through the events, so the
        // index direction is turned round.
        if (m_WrapMode == kWrapPingPong && m_Range.second > m_Range.first && static_cast<int64_t>(HalfCycle(m_Time, m_Range)) % 2 != 0)
            direction = -direction;
        SetEventSeek(kEventIndexValid);
        // Steps past the event that already fired, so that resuming does not fire it again: held
        // at event 2, moving up continues with 3 and moving down with 1.
        m_EventIndex += direction;
    }
    m_Speed = m_PlaybackSpeed = speed;
    UpdateEndTime();
}

void AnimationState::SetWrapMode(int wrapMode)
{
    m_WrapMode = wrapMode;
    m_WrappedTime = WrapTime(static_cast<float>(m_Time), m_Range, wrapMode);
    UpdateEndTime();
}

void AnimationState::SetEnabled(bool enabled, double globalTime)
{
    // The clock restarts on the change from disabled to enabled; otherwise the first update would
    // advance by the whole time spent disabled. Enabling an enabled state must not touch it, or
    // the time since the last update would be lost.
    if (enabled && !IsEnabled())
        m_LastGlobalTime = globalTime;
    m_Flags = enabled ? (m_Flags | kEnabled) : (m_Flags & ~kEnabled);
}

void AnimationState::Stop()
{
    // Tested before kEnabled is cleared below: a queued copy is marked for removal when it stops
    // after having played, not when it was already disabled.
    if (IsEnabled() && (m_Flags & kQueuedClone))
        m_Flags |= kRemoveNextUpdate;
    m_Flags &= ~kEnabled;
    m_Time = 0.0;
    m_WrappedTime = WrapTime(0.0f, m_Range, m_WrapMode);
    m_Flags &= ~(kFading | kStopWhenFaded);
    SetEventSeek(kEventSearch);
}

// The rate is in weight per second: from 1 to 0 over 2 seconds it is -0.5. Lengths up to 0.001 use
// a huge rate instead of a division by nearly zero.
void AnimationState::FadeWeightTo(float target, float length, bool stopWhenFaded)
{
    float rate = length > 0.001f ? (target - m_Weight) / length : (target - m_Weight) * 100000.0f;
    const bool sameFade = IsFading() && std::fabs(m_FadeTarget - target) < 0.0001f;
    // Asking again for the fade already running must not slow it down. Halfway through that fade,
    // at weight 0.5, the same call would compute -0.25; the running -0.5 is kept.
    if (sameFade && std::fabs(m_FadeRate) > std::fabs(rate))
        rate = m_FadeRate;
    // With the weight already at the target the rate would be about 0 and the fade would not end;
    // the large rate overshoots at the next step and AdvanceFade snaps back to the target.
    if (std::fabs(rate) < 0.0001f)
        rate = 100000.0f;
    m_FadeRate = rate;
    m_FadeTarget = target;
    m_Flags &= ~(kFading | kStopWhenFaded | kAutoFadeOutStarted);
    m_Flags |= kFading;
    if (stopWhenFaded)
        m_Flags |= kStopWhenFaded;
}

void AnimationState::SetWeightImmediate(float weight, bool stopWhenFaded)
{
    m_Weight = weight;
    // Clearing kFading keeps UpdateFading from moving the new weight on with the old rate.
    m_Flags &= ~(kFading | kStopWhenFaded | kAutoFadeOutStarted);
    if (stopWhenFaded)
        m_Flags |= kStopWhenFaded;
}

// Returns true only when the fade's end also stopped the state. The comparison is strict, so a
// weight landing exactly on the target ends one advance later unless force is set.
bool AnimationState::AdvanceFade(float dt, bool force)
{
    m_Weight += m_FadeRate * dt;
    const bool ended = force || (m_FadeRate > 0.0f ? m_Weight > m_FadeTarget : m_Weight < m_FadeTarget);
    if (!ended)
        return false;
    m_Weight = m_FadeTarget;
    const bool stop = (m_Flags & kStopWhenFaded) != 0;
    m_Flags &= ~(kFading | kAutoFadeOutStarted);
    if (!stop)
        return false;
    // Saved before Stop rewinds the wrapped time, so that BeginFinalSample can pose the state
    // where it stopped.
    m_StopTime = m_WrappedTime;
    Stop();
    return true;
}

bool AnimationState::UpdateFading(float dt)
{
    bool stopped = false;
    if (!(m_Flags & kAutoFadeOutStarted) && (m_WrapMode == kWrapDefault || m_WrapMode == kWrapOnce))
    {
        // Seconds by which the time is past the point where the fade-out should begin. With end 2,
        // fade-out 0.5 and time 1.6 it is 0.1, which takes a weight of 1 to 0.8 at once. Playing
        // backwards mirrors the sum.
        const double overshoot = m_Speed >= 0.0f ? m_Time - (m_EndTime - m_FadeOutLength) : (m_EndTime + m_FadeOutLength) - m_Time;
        if (overshoot > 0.0)
        {
            FadeWeightTo(0.0f, m_FadeOutLength, true);
            // Set after FadeWeightTo, which clears this flag; without it the fade would be started
            // anew on each update. A fade-out length of 0 forces the end, so weight and state stop
            // in the same call.
            m_Flags |= kAutoFadeOutStarted;
            // The fade began overshoot seconds ago: that advance covers this step's part of it.
            return AdvanceFade(static_cast<float>(overshoot), m_FadeOutLength == 0.0f);
        }
    }
    if (IsFading())
        stopped = AdvanceFade(dt, false);
    return stopped;
}

// Lets m_Time be set back to an event without losing the cycles played. Range 0 to 2, m_Time 5 and
// event 0.5 give 4.5 when looping; ping-pong at m_Time 3 is on the way back and gives 3.5, which
// wraps to 0.5 again.
double AnimationState::TimeInCurrentCycle(float eventTime) const
{
    const double length = static_cast<double>(m_Range.second) - m_Range.first;
    if ((m_WrapMode != kWrapLoop && m_WrapMode != kWrapPingPong) || !(length > 0.0))
        return eventTime;
    const double cycle = HalfCycle(m_Time, m_Range);
    if (m_WrapMode == kWrapLoop || static_cast<int64_t>(cycle) % 2 == 0)
        return m_Range.first + cycle * length + (eventTime - m_Range.first);
    return m_Range.first + cycle * length + (m_Range.second - eventTime);
}

// The event index is kept between updates and names the next event to fire, so an event equal to
// the limit fires once and is then behind the index. The searches take the first match, which
// relies on events sorted by time.
bool AnimationState::FireEvents(float to, bool forward, Tarnu::Component* component)
{
    if (m_Clip == nullptr || GetEventSeek() == kEventsSuspended)
        return true;
    if (GetEventSeek() == kEventSearch)
    {
        const AnimationClip::Events& events = m_Clip->GetEvents();
        const int count = static_cast<int>(events.size());
        int found = -1;
        if (forward)
        {
            for (int i = 0; i < count && found < 0; ++i)
                found = events[i].time >= m_WrappedTime ? i : -1;
        }
        else
        {
            for (int i = count - 1; i >= 0 && found < 0; --i)
                found = events[i].time <= m_WrappedTime ? i : -1;
        }
        // With nothing found the index is -1, so later calls skip the loop until a setter asks for
        // a new search or FireWrappedEvents starts another pass.
        m_EventIndex = found;
        SetEventSeek(found >= 0 ? uint32_t(kEventIndexValid) : uint32_t(kEventNone));
        if (found < 0)
            return true;
    }
    const float wrappedAtStart = m_WrappedTime;
    const float playbackAtStart = m_PlaybackSpeed;
    const int step = forward ? 1 : -1;
    // Clip and event count are read again on each round, because the handler called in the last
    // one may have changed both.
    while (m_Clip != nullptr && m_EventIndex >= 0 && m_EventIndex < static_cast<int>(m_Clip->GetEvents().size()))
    {
        // A copy: a handler may add events to the clip or destroy it.
        AnimationEvent event = m_Clip->GetEvents()[m_EventIndex];
        if (forward ? event.time > to : event.time < to)
            return true;
        const float eventTime = event.time;
        DispatchAnimationEvent(event, *this, component);
        // The setters put kEventSearch here when a handler calls them, and the search above has
        // already replaced any earlier one. Finding it now means that this handler interfered. The
        // state itself must outlive the dispatch.
        if (GetEventSeek() != kEventSearch)
        {
            m_EventIndex += step;
            continue;
        }
        // The handler moved the time, or reset the search while the direction stayed the same: its
        // values stand, and the next update searches from there.
        if (Sign(m_PlaybackSpeed) == Sign(playbackAtStart) || m_WrappedTime != wrappedAtStart)
            return false;
        // The handler reversed or stopped the movement where it stands: hold at this event.
        m_WrappedTime = eventTime;
        m_Time = TimeInCurrentCycle(eventTime);
        if (m_PlaybackSpeed == 0.0f)
            SetEventSeek(kEventsSuspended);
        else
        {
            SetEventSeek(kEventIndexValid);
            // After a reversal the next event is the one before the event just fired: going up at
            // index 3, the walk down continues with 2.
            m_EventIndex -= step;
        }
        return false;
    }
    return true;
}

// Each crossing takes two walks, and the second is skipped when a handler interrupted the first. A
// step longer than the range still makes just these two, so passes in between fire nothing.
void AnimationState::FireWrappedEvents(float unwrapped, float newWrapped, double previousTime, Tarnu::Component* component)
{
    const bool forward = m_PlaybackSpeed >= 0.0f;
    const float start = m_Range.first, stop = m_Range.second;
    const int lastEvent = m_Clip != nullptr ? static_cast<int>(m_Clip->GetEvents().size()) - 1 : -1;
    if (m_WrapMode == kWrapLoop)
    {
        // Range 0 to 2, from 1.8 by 0.5: unwrapped is 2.3 and newWrapped 0.3, so events from 1.8
        // to 2 fire, then the index restarts at 0 for those up to 0.3.
        if (unwrapped >= stop && FireEvents(stop, forward, component))
        {
            m_EventIndex = 0;
            SetEventSeek(kEventIndexValid);
            FireEvents(newWrapped, forward, component);
        }
        else if (unwrapped < start && FireEvents(start, forward, component))
        {
            m_EventIndex = lastEvent;
            SetEventSeek(kEventIndexValid);
            FireEvents(newWrapped, forward, component);
        }
        else if (unwrapped >= start && unwrapped < stop)
            FireEvents(unwrapped, forward, component);
        return;
    }
    // Ping-pong: the direction of travel in the new half-cycle, and a turning point crossed.
    const bool hasLength = stop > start;
    const double oldHalf = hasLength ? HalfCycle(previousTime, m_Range) : 0.0;
    const double newHalf = hasLength ? HalfCycle(m_Time, m_Range) : 0.0;
    bool newForward = forward;
    if (static_cast<int64_t>(newHalf) % 2 != 0)
        newForward = !newForward;
    if (oldHalf == newHalf)
    {
        FireEvents(newWrapped, newForward, component);
        return;
    }
    // The turning point lies behind the new direction, and the first walk reaches it in the
    // opposite one. Range 0 to 2, from 1.5 to 2.5: up to 2, then down to 1.5.
    const float turn = newForward ? start : stop;
    if (!FireEvents(turn, !newForward, component) || m_Clip == nullptr)
        return;
    const AnimationClip::Events& events = m_Clip->GetEvents();
    m_EventIndex = newForward ? 0 : lastEvent;
    // An event exactly on the turning point fired in the first walk, so the way back starts with
    // its neighbour.
    if (m_EventIndex >= 0 && m_EventIndex <= lastEvent && events[m_EventIndex].time == turn)
        m_EventIndex += newForward ? 1 : -1;
    SetEventSeek(kEventIndexValid);
    FireEvents(newWrapped, newForward, component);
}

// The step is scaled by the speed, but the fades get the unscaled dt and go on at speed 0.
bool AnimationState::UpdateTime(double globalTime, Tarnu::Component* component)
{
    const float dt = static_cast<float>(globalTime - m_LastGlobalTime);
    m_LastGlobalTime = globalTime;
    const float step = dt * m_PlaybackSpeed;
    if (step != 0.0f)
    {
        const double previousTime = m_Time;
        const float previousWrapped = m_WrappedTime;
        m_Time += step;
        const float unwrapped = m_WrappedTime + step;
        float wrapped = unwrapped;
        bool knownMode = true;
        switch (m_WrapMode)
        {
        case kWrapDefault: wrapped = unwrapped; break;
        case kWrapOnce:
        case kWrapClampForever: wrapped = Clamp(m_Time, m_Range); break;
        // Wraps from the double m_Time: near 100000 seconds a float has steps of 1/128 second,
        // which would make a loop stutter.
        case kWrapLoop: wrapped = WrapTimeRepeatDouble(m_Time, m_Range); break;
        case kWrapPingPong: wrapped = WrapTime(static_cast<float>(m_Time), m_Range, m_WrapMode); break;
        default:
            LogErrorString("Unknown wrapMode");
            knownMode = false;
            break;
        }
        bool handlerMovedTime = false;
        if (knownMode && (m_Flags & kHasEvents))
        {
            const bool forward = m_PlaybackSpeed >= 0.0f;
            if (m_WrapMode == kWrapDefault)
                FireEvents(unwrapped, forward, component);
            else if (m_WrapMode == kWrapOnce || m_WrapMode == kWrapClampForever)
                FireEvents(static_cast<float>(m_Time), forward, component);
            else
                FireWrappedEvents(unwrapped, wrapped, previousTime, component);
            // m_WrappedTime still holds the old position while events fire, as the search starts
            // from it. A difference, or a search requested again, therefore comes from a handler,
            // whose position must not be overwritten below.
            handlerMovedTime = m_WrappedTime != previousWrapped || GetEventSeek() == kEventSearch;
        }
        if (!handlerMovedTime)
            m_WrappedTime = wrapped;
    }
    return UpdateFading(dt);
}

void AnimationState::OnClipChanged(AnimationClip* clip, AnimationClipUserList& users)
{
    AnimationClipUserNode* node = users.head.next;
    while (node != &users.head)
    {
        // Read before Unlink takes the node out of the circular list, whose head marks the end of
        // the walk.
        AnimationClipUserNode* next = node->next;
        AnimationState& state = *node->owner;
        if (clip != nullptr)
        {
            state.m_Range = clip->GetTimeRange();
            state.m_Flags = clip->GetEvents().empty() ? (state.m_Flags & ~kHasEvents) : (state.m_Flags | kHasEvents);
        }
        else
        {
            state.m_Clip = nullptr;
            state.m_Flags &= ~kHasEvents;
            node->Unlink();
        }
        state.m_ChangeFlags |= kRebind;
        node = next;
    }
}

// The slots start as null pointers. Ownership is flagged even for a count of 0, where the later
// delete[] of null does nothing.
void AnimationState::AllocateCurveSlots(size_t count)
{
    ReleaseCurveSlots();
    m_CurveSlots = count > 0 ? new void*[count]() : nullptr;
    m_Flags |= kOwnsCurveSlots;
}

// Slots taken through ShareCurveSlots carry no ownership flag: they are just forgotten here, and
// the source deletes them. The sharing state must therefore not read them after the source has
// released them.
void AnimationState::ReleaseCurveSlots()
{
    if (m_Flags & kOwnsCurveSlots)
        delete[] m_CurveSlots;
    m_CurveSlots = nullptr;
    m_Flags &= ~kOwnsCurveSlots;
}

// Belongs after Init, which would set the layer back to 0 and raise the change flags again. Clip,
// time and speed are not copied.
void AnimationState::CopyForQueue(const AnimationState& source)
{
    m_SourceName = source.m_Name;
    m_Layer = source.m_Layer;
    ShareCurveSlots(source);
    m_ChangeFlags = 0;
}

void AnimationState::BeginFinalSample()
{
    std::swap(m_WrappedTime, m_StopTime);
    m_SavedWeight = m_Weight;
    uint32_t bits = 0x38D1ECC8;
    // Copied as a bit pattern, so the weight is this exact float with no rounding from a decimal
    // constant.
    std::memcpy(&m_Weight, &bits, sizeof(m_Weight));
    // Sets the bit directly, since SetEnabled would also restart the clock.
    m_Flags |= kEnabled;
}

// Must follow each BeginFinalSample exactly once: the same swap puts the rewound time back, and a
// second call would exchange the two times again.
void AnimationState::EndFinalSample()
{
    std::swap(m_WrappedTime, m_StopTime);
    m_Weight = m_SavedWeight;
    m_Flags &= ~kEnabled;
}
