/*
 * Ages an emitter's particles by one time step and rewrites the array in place. UpdateAnimator is
 * the entry point: it handles the empty array and the autodestruct state first, then resets the
 * frame bounds and lets SimulateParticles remove dead particles, move the living and widen the
 * bounds again. The renderer later reads those bounds and grownMaxSize from the shared
 * ParticleFrameInfo, so both must describe the particles that survive the step.
 */
#include "Runtime/ParticleSystem/Legacy/ParticleAnimator.h"

#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Misc/ObjectCloning.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

namespace
{
XorShiftRandom gForceRandom(2);
constexpr float kAutodestructDelay = -100.0f;
// Just below 4, so the floor of a colour position is at most 3 and the index 3 - key cannot go
// negative. New particles need this because their energy starts slightly above startEnergy.
constexpr float kLastColorKeyPosition = 3.99999f;
}

XorShiftRandom& ParticleAnimator::GetRandom() { return gForceRandom; }

ParticleAnimator::ParticleAnimator(MemoryLabel label, ObjectCreationMode mode) : Component(label, mode)
{
    const uint8_t alphas[kColorKeys] = { 10, 180, 255, 180, 10 };
    for (int i = 0; i < kColorKeys; ++i)
        colorAnimation[i] = ColorRGBA32(255, 255, 255, alphas[i]);
}

template<class TransferFunction>
void ParticleAnimator::Transfer(TransferFunction& transfer)
{
    static const char* const colorNames[kColorKeys] = { "colorAnimation[0]", "colorAnimation[1]", "colorAnimation[2]", "colorAnimation[3]",
                                                        "colorAnimation[4]" };
    Component::Transfer(transfer);
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Transfer(doesAnimateColor, "Does Animate Color?", kAlignBytesFlag);
        for (int i = 0; i < kColorKeys; ++i)
            transfer.Transfer(colorAnimation[i], colorNames[i]);
        transfer.Transfer(worldRotationAxis, "worldRotationAxis");
        transfer.Transfer(localRotationAxis, "localRotationAxis");
        transfer.Transfer(sizeGrow, "sizeGrow");
        transfer.Transfer(rndForce, "rndForce");
        transfer.Transfer(force, "force");
        transfer.Transfer(damping, "damping");
        transfer.Transfer(stopSimulation, "stopSimulation");
        // Only on or off is stored, not the three-valued state. On reading, SetAutodestruct keeps
        // a state of 2 when the flag is on.
        bool autodestruct = m_AutodestructState != 0;
        transfer.Transfer(autodestruct, "autodestruct");
        if constexpr (TransferFunction::IsReading())
            SetAutodestruct(autodestruct);
    }
    // Not-a-number reads back as 0.
    damping = damping >= 0.0f ? std::min(damping, 1.0f) : 0.0f;
}
template void ParticleAnimator::Transfer(WriteStreamTransfer&);
template void ParticleAnimator::Transfer(ReadStreamTransfer&);
template void ParticleAnimator::Transfer(ReferenceRemapTransfer&);
template void ParticleAnimator::Transfer(TypeTreeBuildTransfer&);

void ParticleAnimator::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ParticleAnimator::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ParticleAnimator::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ParticleAnimator::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ParticleAnimator"); }

// In state 2 an empty array is reason enough. In state 1 no particle has been seen yet, so the
// emitter must have emitted and then been switched off.
bool ParticleAnimator::ShouldAutodestruct(const ParticleFrameInfo& info) const
{
    return m_AutodestructState != 0 && IsGamePlaying() && (m_AutodestructState == 2 || (info.hasEmitted && !info.isEmitting));
}

void ParticleAnimator::UpdateAnimator(ParticleArray& particles, ParticleFrameInfo& info, float dt)
{
    if (particles.empty())
    {
        if (ShouldAutodestruct(info))
            DestroyObjectDelayed(GetGameObject(), kAutodestructDelay);
        return;
    }
    // This comes before the stopSimulation exit, so a stopped animator still records that
    // particles existed.
    if (m_AutodestructState == 1)
        m_AutodestructState = 2;
    if (stopSimulation)
        return;
    // SimulateParticles only widens the box, so without the reset it would keep covering places
    // the particles have left.
    info.ResetBounds();
    SimulateParticles(particles, info, dt);
    // An upper bound for the size at the end of the longest life: maxSize 0.1, sizeGrow 1 and 3
    // seconds give 0.1 * 2^3 = 0.8. With negative growth the largest size is the one at birth.
    info.grownMaxSize = sizeGrow >= 0.0f ? info.emitterMaxSize * std::pow(1.0f + sizeGrow, info.maxLifetime) : info.emitterMaxSize;
}

void ParticleAnimator::SimulateParticles(ParticleArray& particles, ParticleFrameInfo& info, float dt)
{
    // Powers of dt make damping and growth per-second rates: damping 0.5 over two steps of 0.5 s
    // still halves the velocity.
    const float damp = std::pow(damping, dt);
    const float grow = std::pow(1.0f + sizeGrow, dt);
    const Vector3f step = force * dt;
    const Vector3f k = rndForce * dt;
    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    const Quaternionf rotation = transform != nullptr ? transform->GetWorldRotation() : Quaternionf::identity();
    // Both axes are brought into simulation space, where the velocities are, and scaled to this
    // step.
    const Vector3f axis = (info.simulateInWorldSpace ? worldRotationAxis + RotateVectorByQuat(rotation, localRotationAxis)
                                                     : localRotationAxis + RotateVectorByQuat(Inverse(rotation), worldRotationAxis)) * dt;

    size_t count = particles.size();
    for (size_t i = 0; i < count;)
    {
        Particle& p = particles[i];
        p.energy -= dt;
        // Written as a negation so that a not-a-number energy also removes the particle.
        if (!(p.energy > 0.0f))
        {
            // The last living particle fills the gap and i stays put, so the moved one is aged
            // next. Array order is not preserved.
            p = particles[count - 1];
            --count;
            continue;
        }
        if (doesAnimateColor)
        {
            // The position runs from 4 at birth down to 0 at death, so the keys are indexed
            // backwards. With startEnergy 3 and energy 2.625, t is 3.5, key 3 and w 128: alpha
            // goes from 180 (key 1) towards 10 (key 0) and becomes 180 - 85 = 95.
            float t = std::min(4.0f * p.energy / p.startEnergy, kLastColorKeyPosition);
            if (!(t >= 0.0f))
                t = 0.0f; // a negative or not-a-number start energy from corrupt data
            const int key = static_cast<int>(std::floor(t));
            const int w = static_cast<int>(std::floor((t - static_cast<float>(key)) * 255.0f + 0.5f));
            const ColorRGBA32& a = colorAnimation[4 - key];
            const ColorRGBA32& b = colorAnimation[3 - key];
            auto mix = [w](uint8_t from, uint8_t to) {
                const int d = (static_cast<int>(to) - static_cast<int>(from)) * w;
                // Floor division: the byte difference may be negative.
                return static_cast<uint8_t>(from + (d >= 0 ? d / 256 : -((-d + 255) / 256)));
            };
            p.color = ColorRGBA32(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a));
        }
        p.velocity = p.velocity * damp + step;
        // Drawn in separate statements because C++ leaves the evaluation order of function
        // arguments open, which could swap the axes' random numbers.
        const float r1 = gForceRandom.GetFloat();
        const float r2 = gForceRandom.GetFloat();
        const float r3 = gForceRandom.GetFloat();
        // A draw of 0 gives +k and a draw of 1 gives -k, so the kick on an axis lies between those
        // two.
        p.velocity += Vector3f(r1 * -k.x + (1.0f - r1) * k.x, r2 * -k.y + (1.0f - r2) * k.y, r3 * -k.z + (1.0f - r3) * k.z);
        // A small-angle rotation: it adds the sideways change for this step, after damping and
        // forces have been applied.
        p.velocity += Cross(axis, p.velocity);
        p.position += p.velocity * dt;
        p.size *= grow;
        info.Encapsulate(p.position);
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
    particles.resize_uninitialized(count);
}
