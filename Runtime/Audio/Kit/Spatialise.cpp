// The 3D state of a channel against the listener, worked out once a frame by System::update: the
// roll-off gain (the engine's callback for sounds with custom roll-off), the cone gain, the
// Doppler shift and the 3D pan.

#include <algorithm>
#include <cmath>

#include "Runtime/Audio/Kit/ChannelSlot.h"
#include "Runtime/Audio/Kit/System.h"

namespace AudioKit
{
namespace
{
constexpr float kSpeedOfSound = 340.0f;
constexpr float kPi = 3.14159265358979f;

float Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float Length(const Vector& v) { return std::sqrt(Dot(v, v)); }
Vector Scale(const Vector& v, float s) { return { v.x * s, v.y * s, v.z * s }; }
Vector Cross(const Vector& a, const Vector& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }

// 1 inside half the inside angle, the outside volume beyond half the outside angle, linear between.
float ConeGain(const ChannelSlot& slot, const Vector& towardsListener)
{
    const float orientationLength = Length(slot.coneOrientation);
    if (orientationLength <= 0.0f || slot.coneInside >= 360.0f)
        return 1.0f;
    const float cosine = std::min(1.0f, std::max(-1.0f, Dot(slot.coneOrientation, towardsListener) / orientationLength));
    const float angle = std::acos(cosine) * 360.0f / kPi; // as a full cone angle
    const float inside = slot.coneInside, outside = std::max(slot.coneInside, slot.coneOutside);
    if (angle <= inside)
        return 1.0f;
    if (angle >= outside || outside <= inside)
        return slot.coneOutsideVolume;
    return 1.0f + (slot.coneOutsideVolume - 1.0f) * (angle - inside) / (outside - inside);
}
}

void System::Spatialise(ChannelSlot& slot)
{
    slot.rolloffGain = slot.coneGain = slot.dopplerFactor = 1.0f;
    slot.pan3D = 0.0f;
    if (!(slot.mode & kMode3D))
        return;
    const Vector offset = { slot.position3D.x - m_ListenerPosition.x, slot.position3D.y - m_ListenerPosition.y, slot.position3D.z - m_ListenerPosition.z };
    const float distance = Length(offset);
    if (m_Rolloff != nullptr && slot.sound != nullptr && (slot.sound->m_Mode & kMode3DCustomRolloff))
    {
        Channel handle(this, MakeHandle(static_cast<uint32_t>(&slot - m_Slots.data()), slot.generation));
        const float gain = m_Rolloff(&handle, distance / m_DistanceFactor);
        slot.rolloffGain = std::isfinite(gain) ? std::min(1.0f, std::max(0.0f, gain)) : 0.0f;
    }
    if (distance <= 0.0f)
        return;
    const Vector fromListener = Scale(offset, 1.0f / distance);
    slot.coneGain = ConeGain(slot, Scale(fromListener, -1.0f));

    // Speeds along the line from the listener to the source, kept below the speed of sound.
    const float c = kSpeedOfSound * m_DistanceFactor;
    const float scale = m_DopplerScale * slot.dopplerLevel;
    const float limit = 0.95f * c;
    const float listenerTowards = std::min(limit, std::max(-limit, Dot(m_ListenerVelocity, fromListener) * scale));
    const float sourceAway = std::min(limit, std::max(-limit, Dot(slot.velocity3D, fromListener) * scale));
    slot.dopplerFactor = (c + listenerTowards) / (c + sourceAway);

    const Vector right = Cross(m_ListenerUp, m_ListenerForward);
    const float rightLength = Length(right);
    if (rightLength > 0.0f)
        slot.pan3D = Dot(fromListener, right) / rightLength * std::cos(slot.spread * kPi / 360.0f);
}
}
