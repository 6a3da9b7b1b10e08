/*
 * Places new legacy particles and gives them their start values. SetupParticles reads the frame
 * time once, runs SetupParticle on the entries from first onwards and grows m_FrameInfo by each
 * start position. The random values come from one generator shared by all emitters of this type,
 * so adding, removing or moving a draw changes the values of everything drawn after it.
 */
#include "Runtime/ParticleSystem/Legacy/EllipsoidParticleEmitter.h"

#include <cmath>

#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
XorShiftRandom gSpawnRandom(3);
constexpr float kTwoPi = 6.2831855f;
constexpr float kCubeRoot = 0.33333334f;
constexpr float kShortestDirection = 0.00001f;

// A point in the unit ball scaled per axis: z uniform in [-1, 1], an angle, and the radius from
// the cube root of a value in [inner, 1].
Vector3f EllipsoidPoint(float r1, float r2, float radiusValue, const Vector3f& extent)
{
    const float z = 1.0f - 2.0f * r1;
    const float phi = (1.0f - r2) * kTwoPi;
    // Volume grows with the cube of the radius, so the cube root of an even draw fills the ball
    // evenly instead of crowding the centre.
    const float rho = std::pow(radiusValue, kCubeRoot);
    const float s = std::sqrt(std::max(1.0f - z * z, 0.0f));
    return Vector3f(std::cos(phi) * s * rho * extent.x, std::sin(phi) * s * rho * extent.y, z * rho * extent.z);
}

Vector3f DirectionOrZero(const Vector3f& v, float length)
{
    return length > kShortestDirection ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}
}

XorShiftRandom& EllipsoidParticleEmitter::GetRandom() { return gSpawnRandom; }

template<class TransferFunction>
void EllipsoidParticleEmitter::Transfer(TransferFunction& transfer)
{
    ParticleEmitter::Transfer(transfer);
    // Remapping concerns object references, and these two fields hold none.
    if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.Align();
        transfer.Transfer(m_Ellipsoid, "m_Ellipsoid");
        transfer.Transfer(m_MinEmitterRange, "m_MinEmitterRange");
    }
}
template void EllipsoidParticleEmitter::Transfer(WriteStreamTransfer&);
template void EllipsoidParticleEmitter::Transfer(ReadStreamTransfer&);
template void EllipsoidParticleEmitter::Transfer(ReferenceRemapTransfer&);
template void EllipsoidParticleEmitter::Transfer(TypeTreeBuildTransfer&);

void EllipsoidParticleEmitter::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void EllipsoidParticleEmitter::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void EllipsoidParticleEmitter::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void EllipsoidParticleEmitter::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "EllipsoidParticleEmitter"); }

void EllipsoidParticleEmitter::SetupParticles(ParticleArray& particles, const Vector3f& velocity, const Matrix3x3f& rotation, uint32_t first)
{
    TimeManager* time = TimeManagerInstance();
    const float dt = time != nullptr ? time->GetDeltaTime() : 0.0f;
    for (size_t i = first; i < particles.size(); ++i)
    {
        SetupParticle(particles[i], velocity, rotation, dt);
        m_FrameInfo.Encapsulate(particles[i].position);
    }
}

void EllipsoidParticleEmitter::SetupParticle(Particle& particle, const Vector3f& velocity, const Matrix3x3f& rotation, float dt)
{
    XorShiftRandom& random = gSpawnRandom;
    InitParticleEnergy(random, particle, dt);

    particle.position = m_PreviousPosition;
    float r = random.GetFloat();
    // The particle starts as if it had already flown for a random part of the frame, from 0 to dt.
    // The separate draw after this one places it on the emitter's path between the previous and
    // current positions.
    particle.position += velocity * (r * 0.0f + (1.0f - r) * dt);
    r = random.GetFloat();
    particle.position += (m_CurrentPosition - m_PreviousPosition) * r;

    float r1 = random.GetFloat();
    float r2 = random.GetFloat();
    float r3 = random.GetFloat();
    // m_MinEmitterRange bounds the value before the cube root is taken: 0.125 leaves a hollow of
    // half the ellipsoid's size, not an eighth.
    const Vector3f offset = EllipsoidPoint(r1, r2, r3 * m_MinEmitterRange + (1.0f - r3), m_Ellipsoid);
    particle.position += rotation.MultiplyVector3(offset);

    particle.velocity = velocity;
    r1 = random.GetFloat();
    r2 = random.GetFloat();
    r3 = random.GetFloat();
    particle.velocity += rotation.MultiplyVector3(EllipsoidPoint(r1, r2, r3, rndVelocity));

    // A draw is made here just when rndRotation is set, so the flag also shifts the draws that
    // follow.
    if (rndRotation)
        particle.rotation = (1.0f - random.GetFloat()) * kTwoPi;
    else
        particle.rotation = 0.0f;

    r = random.GetFloat();
    const float q = rndAngularVelocity;
    // The random part lies between -q and q: angularVelocity 90 with q 30 gives 60 to 120 degrees
    // per second, turned into radians below.
    const float degrees = angularVelocity + (r * -q + (1.0f - r) * q);
    particle.angularVelocity = degrees / 360.0f * 2.0f * 3.14159265f;

    const Vector3f& o = offset;
    // This direction is level and at right angles to the offset, so tangentVelocity.x swirls
    // particles around the emitter's y axis. At the centre it becomes zero and adds nothing.
    const Vector3f a = DirectionOrZero(Vector3f(o.z, 0.0f, -o.x), std::sqrt(o.x * o.x + o.z * o.z));
    const Vector3f b = DirectionOrZero(Vector3f(o.x, 0.0f, -o.y), std::sqrt(o.x * o.x + o.y * o.y));
    // Points outward from the centre, which makes tangentVelocity.z a radial speed.
    const Vector3f c = DirectionOrZero(o, Magnitude(o));
    particle.velocity += rotation.MultiplyVector3(a * tangentVelocity.x) + rotation.MultiplyVector3(b * tangentVelocity.y) +
                         rotation.MultiplyVector3(c * tangentVelocity.z);

    particle.color = ColorRGBA32(255, 255, 255, 255);
    r = random.GetFloat();
    particle.size = r * minSize + (1.0f - r) * maxSize;
}
