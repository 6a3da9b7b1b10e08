// The per-frame (or per-fixed-step) 3D update of a source's channels against the listener, and
// the roll-off gain the kit asks for.

#include <algorithm>

#include "Runtime/Audio/AudioClip.h"
#include "Runtime/Audio/AudioFilter.h"
#include "Runtime/Audio/AudioListener.h"
#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Audio/KitVectorConversion.h"
#include "Runtime/Dynamics/Kit/NxActor.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"

using namespace AudioKit;

namespace
{
// A single key's value, else the curve at t clamped into its key range.
float EvaluateClamped(AnimationCurve& curve, float t)
{
    // The curve needs at least one key, since the key at index 0 is read; the callers test the key
    // count first.
    const int keys = curve.GetKeyCount();
    if (keys == 1)
        return curve.GetKey(0).value;
    // With keys from 0 to 1, a t of 1.5 is evaluated at 1, so the curve is not asked for a value
    // beyond its end keys.
    return curve.Evaluate(std::min(curve.GetKey(keys - 1).time, std::max(curve.GetKey(0).time, t)));
}

float CurrentInverseDeltaTime()
{
    // Without a time manager the factor is 1, and a displacement then passes unchanged as the
    // velocity.
    TimeManager* time = TimeManagerInstance();
    return time != nullptr ? time->GetInvDeltaTime() : 1.0f;
}
}

void AudioSource::Update()
{
    // Mode 0 means not decided yet: the manager is asked until it gives another value, which is
    // then kept.
    if (m_VelocityUpdateMode == 0 && GetGameObject() != nullptr)
        m_VelocityUpdateMode = AudioManager::GetVelocityUpdateMode(*GetGameObject());
    // Mode 2 is served here and mode 1 in FixedUpdate, so a source is moved by one of the two
    // loops and not by both.
    if (m_VelocityUpdateMode == 2)
        UpdateSpatial();
}

void AudioSource::FixedUpdate()
{
    if (m_VelocityUpdateMode == 0 && GetGameObject() != nullptr)
        m_VelocityUpdateMode = AudioManager::GetVelocityUpdateMode(*GetGameObject());
    if (m_VelocityUpdateMode == 1)
        UpdateSpatial();
}

void AudioSource::UpdateSpatial()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    if (!GetEnabled() || gameObject == nullptr || !gameObject->IsActiveInHierarchy())
        return;
    // i advances only past a one-shot that stays; erasing moves the next one into the same index.
    for (size_t i = 0; i < m_OneShots.size();)
    {
        bool playing = false;
        // A one-shot is also dropped when UpdateChannel3D fails, which happens for a dead handle
        // or an object without a transform.
        if (m_OneShots[i]->channel.isPlaying(&playing) == kOK && playing && UpdateChannel3D(m_OneShots[i]->channel))
        {
            ++i;
            continue;
        }
        // The channel is stopped through the record, so this has to come before the delete. On a
        // handle that is already gone stop just returns an error.
        m_OneShots[i]->channel.stop();
        delete m_OneShots[i];
        m_OneShots.erase(m_OneShots.begin() + static_cast<long>(i));
    }
    if (!m_Channel)
        return;
    bool paused = false;
    const int result = m_Channel.getPaused(&paused);
    // The voice no longer exists, so the handle is reset and the delay flags that belonged to it
    // are cleared. A paused voice keeps its handle but gets no 3D update until it resumes.
    if (result == kErrInvalidHandle)
    {
        m_HasStartDelay = m_HasEndDelay = false;
        m_Channel = Channel();
    }
    else if (!paused)
        UpdateChannel3D(m_Channel);
}

// Returns false when there is nothing to update, which UpdateSpatial takes as the end of a
// one-shot.
bool AudioSource::UpdateChannel3D(Channel& channel)
{
    bool playing = false;
    // isPlaying reports true for any handle that still resolves, so the error code is the real
    // test here.
    if (!channel || channel.isPlaying(&playing) == kErrInvalidHandle)
        return false;
    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? static_cast<Tarnu::Transform*>(gameObject->FindComponentDerived(ClassID_Transform)) : nullptr;
    if (transform == nullptr)
        return false;
    const Vector3f position = transform->GetWorldPosition();
    // Displacement times inverse step: 0.5 units at an inverse delta of 50 gives 25 units per
    // second.
    Vector3f velocity = (position - m_LastPosition) * CurrentInverseDeltaTime();
    // A body with a live actor replaces the measured velocity with the simulated one.
    if (Rigidbody* body = static_cast<Rigidbody*>(gameObject->FindComponentDerived(ClassID_Rigidbody)); body != nullptr && body->GetActor() != nullptr)
        velocity = body->GetActor()->getLinearVelocity();

    // The cone faces along the object's forward direction.
    const Vector3f forward = transform->TransformDirection(Vector3f(0.0f, 0.0f, 1.0f));
    const float length = Magnitude(forward);
    // A forward vector too short to normalise becomes zero instead of being divided by a length
    // near 0.
    const AudioKit::Vector orientation = ToKitVector(length > 0.00001f ? forward / length : Vector3f::zero);
    ChannelSetConeOrientation(channel, &orientation);
    const AudioKit::Vector kitPosition = ToKitVector(position), kitVelocity = ToKitVector(velocity);
    channel.set3DAttributes(&kitPosition, &kitVelocity);

    AudioManager* manager = AudioManagerInstance();
    if (AudioListener* listener = manager != nullptr ? manager->FirstListener() : nullptr)
    {
        // The curves run over distance as a fraction of the maximum: 25 units away with a maximum
        // of 100 gives t = 0.25. Without a listener the pan level, spread and cutoff keep their
        // last values.
        const float t = Magnitude(position - listener->GetLastPosition()) / m_MaxDistance;
        if (m_PanLevelCustomCurve.GetKeyCount() > 0)
            channel.set3DPanLevel(EvaluateClamped(m_PanLevelCustomCurve, t));
        // The curve holds a fraction of a full circle: 0.5 becomes 180 degrees.
        if (GetAudioClip() != nullptr && m_SpreadCustomCurve.GetKeyCount() > 0)
            channel.set3DSpread(EvaluateClamped(m_SpreadCustomCurve, t) * 360.0f);
        AudioLowPassFilter* lowPass = dynamic_cast<AudioLowPassFilter*>(gameObject->FindComponentDerived(ClassID_AudioLowPassFilter));
        if (lowPass != nullptr && lowPass->GetRolloffCurve().GetKeyCount() > 1)
        {
            // Curve value 0 opens the filter to 22000 Hz, 1 closes it to 10 Hz and 0.5 gives 11005
            // Hz. A curve with a single key is not applied, which leaves the cutoff as it was set.
            lowPass->SetCutoffFrequency(EvaluateClamped(lowPass->GetRolloffCurve(), t) * -21990.0f + 22000.0f);
            lowPass->Update();
        }
    }
    m_LastPosition = position;
    return true;
}

float AudioSource::GetRolloffGain(float distance)
{
    const float m = m_MinDistance, M = m_MaxDistance;
    float gain = 1.0f;
    switch (m_RolloffMode)
    {
        case 0:
        {
            AudioManager* manager = AudioManagerInstance();
            const float scale = manager != nullptr ? manager->GetRolloffScale() : 1.0f;
            float scaled = distance;
            // The scale stretches just the part beyond the minimum distance: m = 1, distance 11
            // and scale 2 give 21, so the gain is 1/21 instead of 1/11.
            if (m < distance && scale != 1.0f)
                scaled = m + scale * (distance - m);
            // Inside the minimum distance the quotient exceeds 1 and the final clamp brings it
            // back to full gain. The floor avoids dividing by zero at distance 0.
            gain = m / std::max(scaled, 0.000001f);
            break;
        }
        // Linear fall: m = 10, M = 110 and distance 35 give 75/100 = 0.75. Past M the value turns
        // negative and is clamped to 0; an empty range means full gain.
        case 1: gain = M - m <= 0.0f ? 1.0f : (M - distance) / (M - m); break;
        case 2: gain = M <= 0.0f ? 1.0f : m_RolloffCustomCurve.Evaluate(distance / M); break;
        default: break;
    }
    return std::min(1.0f, std::max(0.0f, gain));
}

float AudioSource::RolloffCallback(Channel* channel, float distance)
{
    // A channel that leads to no source gets gain 0 and is silent.
    AudioSource* source = channel != nullptr ? SourceFromChannel(*channel) : nullptr;
    return source != nullptr ? source->GetRolloffGain(distance) : 0.0f;
}
