#pragma once
// The data a particle system shares with its modules: the serialized settings, the runtime state,
// and the records of emission and sub-emission.

#include <cstdint>
#include <cstring>
#include <limits>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Plane.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Utilities/dynamic_array.h"

class ParticleSystem;
class EmissionModule;

struct ParticleSystemSettings
{
    float lengthInSec = 5.0f;
    float startDelay = 0.0f;
    float speed = 1.0f;
    uint32_t randomSeed = 0;
    bool looping = true;
    bool prewarm = false;
    bool playOnAwake = true;
    bool moveWithTransform = true;

    static constexpr float kMaxSimulationSpeed = 100.0f;

    // lengthInSec >= 0.1, startDelay >= 0, 0 <= speed <= kMaxSimulationSpeed (not a number: 0).
    void CheckConsistency();
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(lengthInSec, "lengthInSec");
        transfer.Transfer(startDelay, "startDelay");
        transfer.Transfer(speed, "speed");
        transfer.Transfer(randomSeed, "randomSeed");
        transfer.Transfer(looping, "looping");
        transfer.Transfer(prewarm, "prewarm");
        transfer.Transfer(playOnAwake, "playOnAwake");
        transfer.Transfer(moveWithTransform, "moveWithTransform", kAlignBytesFlag);
    }
};

// The continuous emission's spacing (share of a step between two particles; 1 when nothing was
// emitted) and the fractional particle carried into the next step.
struct EmissionState
{
    float spacing = 0.0f;
    float carry = 0.0f;
};

enum SubEmitterKind
{
    kSubEmitterBirth = 0,
    kSubEmitterCollision = 1,
    kSubEmitterDeath = 2,
    kSubEmitterKindCount = 3
};

// The counting data of one sub-emitter, copied for one frame. (The emission data is a pointer to
// the sub-system's module: the sub-system is not simulated between the copy and its use.)
struct SubEmitterData
{
    const EmissionModule* emission;
    float startLifetimeScalar;
    float startDelay;
    float length; // lengthInSec, or the largest float when the sub-system loops
    ParticleSystem* system;
};

// One step's emission, kept in procedural mode so that the particles can be rebuilt from it.
struct EmissionRecord
{
    float time;    // cycle time at which the step's emission was counted
    float age;     // time since then
    float carry;   // the emission carry at that step
    float spacing; // time between two continuous particles
    int count;
    int spreadCount;
};

struct SubEmitterCommand
{
    EmissionState emission;
    Vector3f position;
    Vector3f velocity;
    int kind;
    int index;
    int amount;
    int spreadCount;
    float step;
    float time;
    float age;
};

// One external force source as the step sees it (world space).
struct ExternalForceEntry
{
    Vector3f position;
    Vector3f forward;
    int mode;
    float radius;
    float strength;
};

// Stores value unless the field holds the same bits already: the main thread prepares every
// system each frame, and a field it writes unchanged would still take the cache line from the
// core that simulated the system.
template<class T> inline void StoreIfChanged(T& field, const T& value)
{
    if (std::memcmp(&field, &value, sizeof(T)) != 0)
        field = value;
}

// Gives a per-frame buffer's memory back. One that holds none is not written, so that its cache
// line is not taken from the core that simulated the system.
template<class T> inline void ReleaseFrameBuffer(dynamic_array<T>& buffer)
{
    if (buffer.capacity() != 0 || !buffer.owns_data())
        buffer = dynamic_array<T>(kMemParticlesTemp);
}

struct ParticleSystemRuntimeState
{
    float accumulatedTime = 0.0f;
    float delayRemaining = 0.0f;
    bool playing = false;
    bool needsRestart = true;
    bool stopEmitting = false;
    int raycastBudget = 0;
    int raycastCursor = 0;
    bool isSubEmitter = false;
    bool inFrameJob = false;
    bool supportsProcedural = true;
    bool proceduralBlocked = false;
    bool culled = false;
    double cullTime = 0.0;
    int loopCount = 0;
    Matrix4x4f localToWorld;
    Matrix4x4f worldToLocal;
    // The local pose of the root transform the two matrices and emitterScale were last made from,
    // bit for bit: while the transform is a root of that pose, they would be made the same again.
    // Not known for a transform with a parent, whose world pose is the chain's.
    bool emitterPoseKnown = false;
    Vector3f emitterPosePosition;
    Quaternionf emitterPoseRotation;
    Vector3f emitterPoseScale;
    Vector3f emitterVelocity = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f emitterScale = Vector3f(1.0f, 1.0f, 1.0f);
    Vector3f boundsMin = Vector3f(0.0f, 0.0f, 0.0f);
    Vector3f boundsMax = Vector3f(0.0f, 0.0f, 0.0f);
    float maxSize = 0.0f;
    float cycleTime = 0.0f;
    // Per-frame buffers ("ParticlesTemp"), freed by ParticleSystem::FinishUpdate. The command
    // buffer's capacity is fixed for the frame; commands beyond it are dropped and counted.
    dynamic_array<SubEmitterData> subEmitters[kSubEmitterKindCount] = {
        dynamic_array<SubEmitterData>(kMemParticlesTemp), dynamic_array<SubEmitterData>(kMemParticlesTemp),
        dynamic_array<SubEmitterData>(kMemParticlesTemp) };
    dynamic_array<SubEmitterCommand> commands = dynamic_array<SubEmitterCommand>(kMemParticlesTemp);
    size_t commandCapacity = 0;
    int droppedCommands = 0;
    EmissionState emission;
    dynamic_array<EmissionRecord> emissionRecords = dynamic_array<EmissionRecord>(kMemDynamicArray);
    // The external force sources of this frame, from PrepareForUpdate to FinishUpdate.
    dynamic_array<ExternalForceEntry> externalForces = dynamic_array<ExternalForceEntry>(kMemParticlesTemp);
    // The collision module's planes of this frame (simulation space), likewise.
    dynamic_array<Plane> collisionPlanes = dynamic_array<Plane>(kMemParticlesTemp);
};

constexpr float kLoopingSubEmitterLength = std::numeric_limits<float>::max();
