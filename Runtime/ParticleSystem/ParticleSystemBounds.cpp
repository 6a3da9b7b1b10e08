// The box around a system's particles, in their own space, and its hand-over to the renderer.

#include <algorithm>
#include <cmath>
#include <limits>

#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"

namespace
{
// Scales the largest start size into the margin on each side of the box: a start size of 2 gives 2
// * 0.71 = 1.42.
constexpr float kSizeMarginFactor = 0.71f;
constexpr float kMinStretchSpeedSquared = 0.00001f;

void Encapsulate(Vector3f& lo, Vector3f& hi, const Vector3f& p)
{
    lo = Min(lo, p);
    hi = Max(hi, p);
}
} // namespace

void ParticleSystem::UpdateBounds(const ParticleStorage& storage, ParticleSystemRuntimeState& state)
{
    const size_t count = storage.Size();
    if (count == 0)
    {
        // With no particles the loops below would leave lo and hi infinite, so an empty system
        // gets a zero box at the origin.
        state.boundsMin = state.boundsMax = Vector3f(0.0f, 0.0f, 0.0f);
        return;
    }
    const float inf = std::numeric_limits<float>::infinity();
    Vector3f lo(inf, inf, inf), hi(-inf, -inf, -inf);
    if (CanCull())
    {
        // Procedural: how far a particle can get along the emission axis under gravity.
        const float maxLife = m_InitialModule.startLifetime.FindMinMax().second;
        const std::pair<float, float> speed = m_InitialModule.startSpeed.FindMinMax();
        lo = hi = Vector3f(0.0f, 0.0f, 0.0f);
        // Both ends of the speed range are added because a negative speed sends particles
        // backwards: speeds -1 to 3 over a lifetime of 2 cover z from -2 to 6.
        Encapsulate(lo, hi, Vector3f(0.0f, 0.0f, speed.first * maxLife));
        Encapsulate(lo, hi, Vector3f(0.0f, 0.0f, speed.second * maxLife));
        if (m_ShapeModule.GetEnabled())
        {
            MinMaxBox shape(lo, hi);
            m_ShapeModule.GetBounds(shape, state.emitterScale, speed.first * maxLife, speed.second * maxLife);
            lo = shape.m_Min;
            hi = shape.m_Max;
        }
        // Distance fallen from rest, g * t * t / 2. The Min and Max against zero stretch the box
        // in the direction of the fall and keep the other side, where new particles still are.
        const Vector3f fall = m_InitialModule.GetGravity(*m_Settings, state) * (maxLife * maxLife * 0.5f);
        lo += Min(fall, Vector3f(0.0f, 0.0f, 0.0f));
        hi += Max(fall, Vector3f(0.0f, 0.0f, 0.0f));
        // Starts as a zero box, so with both modules off it adds nothing to lo and hi.
        MinMaxBox motion(Vector3f(0.0f, 0.0f, 0.0f), Vector3f(0.0f, 0.0f, 0.0f));
        if (m_VelocityModule->GetEnabled())
            m_VelocityModule->CalculateBounds(motion, state.localToWorld, maxLife);
        if (m_ForceModule->GetEnabled())
            m_ForceModule->CalculateBounds(motion, state.localToWorld, maxLife);
        lo += motion.m_Min;
        hi += motion.m_Max;
    }
    else
    {
        for (size_t i = 0; i < count; ++i)
            Encapsulate(lo, hi, storage.position[i]);
        const ParticleSystemRenderer* renderer = FindParticleSystemRenderer(GetGameObject());
        if (renderer != nullptr && renderer->GetRenderMode() == kParticleRenderStretched)
        {
            const float vs = renderer->GetVelocityScale();
            const float ls = renderer->GetLengthScale();
            for (size_t i = 0; i < count; ++i)
            {
                const Vector3f v = storage.velocity[i] + storage.animatedVelocity[i];
                const float speedSquared = SqrMagnitude(v);
                // Adds the tail of the stretched particle, which lies behind it along its
                // velocity. At speed 4, velocity scale 0.5, length scale 2 and size 1 the factor
                // is 0.5 + 2 / 4 = 1, so the tail is 4 units back. The threshold keeps the
                // division away from zero.
                if (speedSquared > kMinStretchSpeedSquared)
                    Encapsulate(lo, hi, storage.position[i] - v * (vs + ls * storage.size[i] / std::sqrt(speedSquared)));
            }
        }
    }
    float margin = m_InitialModule.startSize.FindMinMax().second * kSizeMarginFactor;
    if (m_SizeModule->GetEnabled())
        margin *= m_SizeModule->value.FindMinMax().second;
    if (m_SizeBySpeedModule->GetEnabled())
        margin *= m_SizeBySpeedModule->value.FindMinMax().second;
    // The size modules may shrink the margin, but it does not fall below the state's maxSize.
    margin = std::max(margin, state.maxSize);
    const Vector3f grow(margin, margin, margin);
    state.boundsMin = lo - grow;
    state.boundsMax = hi + grow;
}

// Reads the bounds kept in the system states, so UpdateBounds has to run first. The renderer takes
// a centre and half extents: a side from -1 to 3 becomes centre 1 and extent 2.
void ParticleSystem::HandBoundsToRenderer()
{
    ParticleSystemRenderer* renderer = FindParticleSystemRenderer(GetGameObject());
    if (renderer == nullptr)
        return;
    const float inf = std::numeric_limits<float>::infinity();
    MinMaxBox box;
    box.m_Min = Vector3f(inf, inf, inf);
    box.m_Max = Vector3f(-inf, -inf, -inf);
    renderer->ComputeBounds(box);
    renderer->SetParticleBounds((box.m_Min + box.m_Max) * 0.5f, (box.m_Max - box.m_Min) * 0.5f);
}
