// The playback operations of the Animation component: play, cross-fade, blend, queue, stop and
// rewind by name, layer synchronisation and the frame update.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/Animation/Animation.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// With the kStopAll bit set every state passes, whatever its layer; without it only states on the
// given layer do.
bool OnLayer(const AnimationState& state, int layer, int mode)
{
    return (mode & Animation::kStopAll) != 0 || state.GetLayer() == layer;
}
}

void Animation::ReportStateNotFound(const std::string& name)
{
    LogErrorString(FormatString("The animation state %s could not be played because it couldn't be found!\nPlease attach an animation clip with the name '%s' or call this function only for existing animations.",
                                name.c_str(), name.c_str()),
                   __LINE__, GetInstanceID());
}

void Animation::ReportStateNotAttached(const AnimationState& state)
{
    LogErrorString(FormatString("The animation state %s could not be played because it is not attached to the animation component!\nYou have to provide an animation state that is attached to the same animation component.",
                                state.GetName().c_str()),
                   __LINE__, GetInstanceID());
}

// A queued play has no fade, so ProcessQueue holds it until no time is left on its layer; other
// modes start at once. The result is true even for an unknown name, which only reaches the log.
bool Animation::Play(const std::string& name, int mode)
{
    if (mode == kPlayQueued)
        QueueCrossFade(name, 0.0f, 0, 0);
    else
        CrossFade(name, 0.0f, mode);
    return true;
}

bool Animation::PlayDefaultAnimation(int mode)
{
    // A missing default clip gives false silently, while a clip without a state also logs a
    // message.
    AnimationClip* clip = m_Animation.Resolve();
    if (clip == nullptr)
        return false;
    AnimationState* state = GetStateForClip(clip);
    if (state == nullptr)
    {
        LogString("Default clip could not be found in attached animations list.", __LINE__, GetInstanceID());
        return false;
    }
    PlayState(*state, mode);
    return true;
}

void Animation::PlayState(AnimationState& state, int mode)
{
    if (mode == kPlayQueued)
        QueueCrossFadeState(state, 0.0f, 0, 0);
    else
        CrossFadeState(state, 0.0f, mode, true);
}

void Animation::CrossFade(const std::string& name, float fadeLength, int mode)
{
    AnimationState* state = GetState(name);
    if (state == nullptr)
    {
        ReportStateNotFound(name);
        return;
    }
    CrossFadeState(*state, fadeLength, mode, true);
}

// One walk raises the target and lowers every other state that OnLayer accepts. States on other
// layers keep their weights unless mode has the kStopAll bit. ProcessQueue passes false for
// clearQueue so that starting one entry does not discard those behind it.
void Animation::CrossFadeState(AnimationState& target, float fadeLength, int mode, bool clearQueue)
{
    const double now = CurrentGlobalTime();
    const int layer = target.GetLayer();
    bool found = false;
    for (AnimationState* state : GetStates())
    {
        if (!OnLayer(*state, layer, mode))
            continue;
        if (state == &target)
        {
            state->SetEnabled(true, now);
            // Fades of 0.001 or shorter are applied at once: the target gets weight 1 here, and
            // the others are stopped and set to 0 below.
            if (fadeLength > 0.001f)
                state->FadeWeightTo(1.0f, fadeLength, false);
            else
                state->SetWeightImmediate(1.0f, false);
            state->SetFadeOutLength(fadeLength);
            // The target always passes OnLayer, since layer is its own, so found stays false only
            // when the target is not among this component's states.
            found = true;
        }
        else if (fadeLength > 0.001f)
            state->FadeWeightTo(0.0f, fadeLength, true);
        else
        {
            state->Stop();
            state->SetWeightImmediate(0.0f, false);
        }
    }
    if (clearQueue)
    {
        for (size_t i = 0; i < m_PlayQueue.size();)
        {
            AnimationState& queued = *m_PlayQueue[i].state;
            if (!OnLayer(queued, layer, mode))
            {
                ++i;
                continue;
            }
            // Queue entries hold clones made just for the queue. The mark lets the walk in
            // UpdateAnimationInternal remove this one, as it will now never be started.
            queued.MarkForRemoval();
            queued.SetQueuedClone();
            m_PlayQueue.erase(m_PlayQueue.begin() + i);
        }
    }
    if (!found)
        ReportStateNotAttached(target);
}

void Animation::Blend(const std::string& name, float targetWeight, float fadeLength)
{
    AnimationState* state = GetState(name);
    if (state == nullptr)
    {
        ReportStateNotFound(name);
        return;
    }
    BlendState(*state, targetWeight, fadeLength);
}

void Animation::BlendState(AnimationState& target, float targetWeight, float fadeLength)
{
    // Checked before anything is changed, so a state of another component is left as it was.
    // Unlike a cross-fade, a blend does not touch the weights of the other states.
    if (!IsInStateList(target))
    {
        ReportStateNotAttached(target);
        return;
    }
    target.SetEnabled(true, CurrentGlobalTime());
    target.FadeWeightTo(targetWeight, fadeLength, false);
    target.SetFadeOutLength(fadeLength);
}

AnimationState* Animation::QueueCrossFade(const std::string& name, float fadeLength, int queueMode, int playMode)
{
    AnimationState* state = GetState(name);
    if (state == nullptr)
    {
        ReportStateNotFound(name);
        return nullptr;
    }
    return QueueCrossFadeState(*state, fadeLength, queueMode, playMode);
}

// Plays a clone, so the same state can be queued while it is still playing and keeps its own time
// and weight. Callers get the clone, or null when the source is not in the state list. A queueMode
// of 0 leaves the start to ProcessQueue; other values start the clone now, which also drops the
// waiting entries that playMode covers.
AnimationState* Animation::QueueCrossFadeState(AnimationState& state, float fadeLength, int queueMode, int playMode)
{
    AnimationState* copy = CloneStateForQueue(state);
    if (copy == nullptr)
    {
        ReportStateNotAttached(state);
        return nullptr;
    }
    copy->SetQueuedClone();
    if (queueMode != 0)
        CrossFadeState(*copy, fadeLength, playMode, true);
    else
        m_PlayQueue.push_back(QueuedPlay{ playMode, fadeLength, copy });
    return copy;
}

AnimationState* Animation::CloneStateForQueue(AnimationState& source)
{
    BuildAnimationStates();
    if (!IsInStateList(source))
        return nullptr;
    AnimationState* copy = NewState(source.GetName() + " - Queued Clone", source.GetClip(), true, source.GetWrapMode());
    copy->CopyForQueue(source);
    // Name and layer are the keys of SortStates, and the clone brings a new name, so the order has
    // to be worked out again.
    m_Sampler.MarkDirty(AnimationSampler::kDirtyResort);
    return copy;
}

void Animation::Stop()
{
    for (AnimationState* state : GetStates())
        state->Stop();
    // Without this, ProcessQueue would find no time remaining at the next update and start the
    // waiting entries.
    m_PlayQueue.clear();
}

void Animation::StopByName(const std::string& name)
{
    for (AnimationState* state : GetStates())
    {
        // Clones also answer to their source's name: stopping "walk" stops "walk" and "walk -
        // Queued Clone" alike. The entries still waiting in the queue are matched by source name
        // below.
        if (state->GetName() == name || (state->IsClone() && state->GetSourceName() == name))
            state->Stop();
    }
    m_PlayQueue.erase(std::remove_if(m_PlayQueue.begin(), m_PlayQueue.end(), [&](const QueuedPlay& entry) { return entry.state->GetSourceName() == name; }),
                      m_PlayQueue.end());
}

void Animation::Rewind()
{
    for (AnimationState* state : GetStates())
        state->SetTime(0.0f);
}

void Animation::RewindByName(const std::string& name)
{
    if (GetStates().empty())
        return;
    if (AnimationState* state = GetState(name))
        state->SetTime(0.0f);
}

bool Animation::IsPlaying()
{
    for (AnimationState* state : GetStates())
    {
        if (state->IsEnabled())
            return true;
    }
    return false;
}

bool Animation::IsPlayingByName(const std::string& name)
{
    for (AnimationState* state : GetStates())
    {
        if (!state->IsEnabled())
            continue;
        // A clone is known here by its source name only, so asking for "walk - Queued Clone" gives
        // false even while that clone plays.
        if (state->IsClone() ? state->GetSourceName() == name : state->GetName() == name)
            return true;
    }
    return false;
}

void Animation::Sample()
{
    bool contributes = false;
    for (AnimationState* state : GetStates())
    {
        contributes = contributes || StateContributes(*state);
        // Flags are passed on even when nothing contributes, so a change made now still causes a
        // rebind or resort at the next real pass.
        m_Sampler.MarkDirty(state->TakeChangeFlags());
    }
    if (contributes)
        SampleInternal();
}

void Animation::SyncLayer(int layer)
{
    // The list stays sorted and free of duplicates: adding 1 to {0, 2} gives {0, 1, 2}, and adding
    // it again changes nothing.
    auto at = std::lower_bound(m_SyncedLayers.begin(), m_SyncedLayers.end(), layer);
    if (at == m_SyncedLayers.end() || *at != layer)
        m_SyncedLayers.insert(at, layer);
}

// Brings the enabled states of a layer to one normalised time and speed, averaged by weight. With
// lengths 1 and 2, speeds of 1 and weights of 0.5, the mean normalised speed is 0.5 + 0.25 = 0.75;
// the states then run at 0.75 and 1.5, so both take the same time to play through.
void Animation::SyncLayerTime(int layer)
{
    float weightSum = 0.0f, speedSum = 0.0f, timeSum = 0.0f;
    for (AnimationState* state : GetStates())
    {
        // A state of no length has no normalised time.
        const float stop = state->GetRange().second;
        if (!state->IsEnabled() || state->GetLayer() != layer || !(stop > 0.0f))
            continue;
        const float weight = std::max(state->GetWeight(), 0.0f);
        weightSum += weight;
        speedSum += weight * state->GetSpeed() / stop;
        timeSum += weight * static_cast<float>(state->GetTime() / stop);
    }
    // Guards the divisions below; a layer with almost no weight keeps its times and speeds.
    if (!(weightSum > 0.0001f))
        return;
    const float speed = speedSum / weightSum, time = timeSum / weightSum;
    for (AnimationState* state : GetStates())
    {
        const float stop = state->GetRange().second;
        if (!state->IsEnabled() || state->GetLayer() != layer || !(stop > 0.0f))
            continue;
        state->SetSpeed(stop * speed);
        state->SetTime(stop * time);
    }
}

// Gives the longest time left over all enabled states first, then the longest on the given layer.
// Both start at 0, so a state past its end cannot make them negative, and 0 also means that
// nothing plays.
std::pair<float, float> Animation::GetRemainingPlayTimes(int layer)
{
    const float infinity = std::numeric_limits<float>::infinity();
    std::pair<float, float> remaining(0.0f, 0.0f);
    for (AnimationState* state : GetStates())
    {
        if (!state->IsEnabled())
            continue;
        const bool onLayer = state->GetLayer() == layer;
        // Wrap modes from kWrapLoop upwards count as never ending. The infinite result keeps
        // queued entries waiting behind them, unless their fade length is infinite too.
        if (state->GetWrapMode() >= kWrapLoop)
        {
            remaining.first = infinity;
            if (onLayer)
                remaining.second = infinity;
            continue;
        }
        const float left = state->GetRange().second - static_cast<float>(state->GetTime());
        remaining.first = std::max(remaining.first, left);
        if (onLayer)
            remaining.second = std::max(remaining.second, left);
    }
    return remaining;
}

// Starts each entry whose fade is at least as long as the time left, so that the fade overlaps the
// end of what is playing. With 0.25 left, a fade of 0.3 starts now and one of 0.2 waits.
bool Animation::ProcessQueue()
{
    // Remaining times are cached between entries; a negative value means not computed, which is
    // unambiguous because GetRemainingPlayTimes never returns less than 0.
    float allLayers = -1.0f, oneLayer = -1.0f;
    int cachedLayer = -1;
    bool started = false;
    for (size_t i = 0; i < m_PlayQueue.size();)
    {
        // Copied, because the entry is erased before its values are used.
        const QueuedPlay entry = m_PlayQueue[i];
        const int layer = entry.state->GetLayer();
        float remaining;
        if (entry.playMode == kStopAll)
        {
            if (allLayers < 0.0f)
                allLayers = GetRemainingPlayTimes(layer).first;
            remaining = allLayers;
        }
        else
        {
            if (cachedLayer != layer || oneLayer < 0.0f)
            {
                oneLayer = GetRemainingPlayTimes(layer).second;
                cachedLayer = layer;
            }
            remaining = oneLayer;
        }
        if (entry.fadeLength >= remaining)
        {
            m_PlayQueue.erase(m_PlayQueue.begin() + i);
            CrossFadeState(*entry.state, entry.fadeLength, entry.playMode, false);
            started = true;
            // The cross-fade has just changed which states are enabled, so later entries must be
            // measured against the new ones. Two entries queued on a layer therefore do not both
            // start on the strength of the same old clip ending.
            allLayers = oneLayer = -1.0f;
        }
        else
            ++i;
    }
    return started;
}

void Animation::UpdateAnimation(double globalTime)
{
    UpdateAnimationInternal(globalTime);
}

// Runs in a fixed order: synchronise layers, advance times and remove marked states, start queued
// entries, then sample. Queued entries are thus judged by the times just advanced, and what they
// start is sampled in the same update.
void Animation::UpdateAnimationInternal(double globalTime)
{
    for (size_t i = 0; i < m_SyncedLayers.size(); ++i)
        SyncLayerTime(m_SyncedLayers[i]);

    std::vector<AnimationState*> stopped;
    bool needsSampling = false;
    ++m_UpdateDepth;
    // Walks by index and reads the size anew each turn, since the list can shrink on the way;
    // after a removal i stays put for the state that moves into its place.
    for (size_t i = 0; i < GetStates().size();)
    {
        AnimationState* state = GetStates()[i];
        if (state->IsEnabled() && state->UpdateTime(globalTime, this) && !state->IsMarkedForRemoval())
            stopped.push_back(state);
        needsSampling = needsSampling || StateContributes(*state);
        m_Sampler.MarkDirty(state->TakeChangeFlags());
        if (!state->IsMarkedForRemoval())
        {
            ++i;
            continue;
        }
        // Removal waits for the walk's end when nested inside another update.
        if (m_UpdateDepth > 1)
        {
            ++i;
            continue;
        }
        --m_UpdateDepth;
        // The pointers in stopped are used after the walk, so a removed state must not stay among
        // them.
        stopped.erase(std::remove(stopped.begin(), stopped.end(), state), stopped.end());
        RemoveState(i);
        ++m_UpdateDepth;
    }
    --m_UpdateDepth;

    if (ProcessQueue())
        needsSampling = true;
    // States that reached their end in this walk get one last pass, bracketed by BeginFinalSample
    // and EndFinalSample. It runs even when needsSampling is false.
    if (!stopped.empty())
    {
        for (AnimationState* state : stopped)
            state->BeginFinalSample();
        SampleInternal();
        for (AnimationState* state : stopped)
            state->EndFinalSample();
    }
    else if (needsSampling)
        SampleInternal();
}
