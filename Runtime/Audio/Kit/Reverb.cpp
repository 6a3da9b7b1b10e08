/*
 * Keeps the position, range, property record and on/off state of one 3D reverb, and turns the
 * properties into settings of its engine. Setters store values under the system's mutex, the one
 * the mixer thread holds while it mixes, so a block never sees a half-written record. Weight then
 * turns a listener position into a gain from the stored position and range.
 */
#include "Runtime/Audio/Kit/Reverb.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/Audio/Kit/AlgorithmicReverb.h"
#include "Runtime/Audio/Kit/System.h"

namespace AudioKit
{
Reverb::Reverb(System* system, int sampleRate) : m_System(system), m_Properties(), m_Engine(std::make_unique<AlgorithmicReverb>(sampleRate))
{
    // Silent until given properties.
    m_Properties.Room = -10000;
    m_Engine->configure(m_Properties);
}

Reverb::~Reverb() = default;

int Reverb::release()
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    auto& reverbs = m_System->m_Reverbs;
    // The pointer leaves the system's list before the object dies, both under the mutex, so no
    // mixing round can meet a dead reverb.
    reverbs.erase(std::remove(reverbs.begin(), reverbs.end(), this), reverbs.end());
    delete this;
    return kOK;
}

int Reverb::set3DAttributes(const Vector* position, float minDistance, float maxDistance)
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    // A null position keeps the old one; both distances are taken either way.
    if (position != nullptr)
        m_Position = *position;
    m_MinDistance = minDistance;
    m_MaxDistance = maxDistance;
    return kOK;
}

int Reverb::get3DAttributes(Vector* position, float* minDistance, float* maxDistance)
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    if (position != nullptr)
        *position = m_Position;
    if (minDistance != nullptr)
        *minDistance = m_MinDistance;
    if (maxDistance != nullptr)
        *maxDistance = m_MaxDistance;
    return kOK;
}

int Reverb::setProperties(const ReverbProperties* properties)
{
    if (properties == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    // Zones set their record every frame: the engine is worked out again only on a change.
    if (std::memcmp(&m_Properties, properties, sizeof(ReverbProperties)) == 0)
        return kOK;
    // The byte comparison above is exact because the record is twenty four-byte fields without
    // padding.
    m_Properties = *properties;
    m_Engine->configure(m_Properties);
    return kOK;
}

int Reverb::getProperties(ReverbProperties* properties)
{
    if (properties == nullptr)
        return kErrInvalidParam;
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    *properties = m_Properties;
    return kOK;
}

int Reverb::setActive(bool active)
{
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);
    m_Active = active;
    return kOK;
}

int Reverb::getActive(bool* active)
{
    if (active == nullptr)
        return kErrInvalidParam;
    *active = m_Active;
    return kOK;
}

float Reverb::Weight(const Vector& listener) const
{
    const float dx = listener.x - m_Position.x, dy = listener.y - m_Position.y, dz = listener.z - m_Position.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Tested before the maximum, so the division below runs only with minimum < distance < maximum
    // and its divisor is above zero.
    if (distance <= m_MinDistance)
        return 1.0f;
    if (distance >= m_MaxDistance)
        return 0.0f;
    // With a range of 10 to 30, a listener at distance 15 gets (30 - 15) / 20 = 0.75.
    return (m_MaxDistance - distance) / (m_MaxDistance - m_MinDistance);
}
}
