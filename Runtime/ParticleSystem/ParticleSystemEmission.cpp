// Creating particles and the sub-emitters: new particles spread over the step they are born in,
// and the birth, collision and death triggers that make other systems emit, buffered while the
// system runs as a frame job and replayed on the main thread.

#include "Runtime/ParticleSystem/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
// Collision and death sub-emissions cover this much time from 0, so that bursts at 0 fire.
constexpr float kEventTriggerStep = 0.0001f;
constexpr float kMinimumEmissionSpeed = 0.00001f;
}

// Appends up to amount particles and starts them in place. With 95 alive, a limit of 100 and 10
// requested, the storage grows to 100 and five are started from slot 95.
void ParticleSystem::Emit(ParticleStorage& storage, float time, float step, int spreadCount, int amount, int remainingSteps)
{
    if (amount <= 0)
        return;
    size_t from = storage.Size();
    const size_t limit = static_cast<size_t>(std::max(m_InitialModule.maxNumParticles, 0));
    const size_t newSize = std::min(from + static_cast<size_t>(amount), limit);
    storage.Resize(newSize);
    // When the limit has dropped below the live count, the Resize above cut the storage; this
    // clamp then leaves StartParticles an empty range instead of one past the end.
    from = std::min(from, newSize);
    // A system that moves with its transform keeps its particles in local space, so they start
    // under the identity matrix; others start in world space.
    const Matrix4x4f matrix = m_Settings->moveWithTransform ? Matrix4x4f() : m_State->localToWorld;
    StartParticles(storage, m_State->emission, m_State->emitterVelocity, matrix, from, step, time, spreadCount, remainingSteps);
}

// Sets up the slots from "from" to the end, then ages each particle by the part of the step it has
// already lived. Speed is multiplied in after the initial and shape modules have run, and the
// inherited velocity is added after that so it is not scaled by the start speed.
void ParticleSystem::StartParticles(ParticleStorage& storage, const EmissionState& emission, const Vector3f& emitterVelocity,
                                    const Matrix4x4f& matrix, size_t from, float step, float time, int spreadCount, int remainingSteps)
{
    m_InitialModule.Emit(*m_Settings, *m_State, storage, matrix, from, time);
    if (m_ShapeModule.GetEnabled())
        m_ShapeModule.Emit(*m_Settings, *m_State, storage, matrix, from, time);

    const float u = time / m_Settings->lengthInSec;
    const Vector3f inherited = emitterVelocity * m_InitialModule.inheritVelocity;
    for (size_t i = from; i < storage.Size(); ++i)
    {
        // The draw depends on the particle's own seed, so the same seed gives the same speed here
        // and in UpdateProcedural.
        const float r = ParticleRandomValue(storage.randomSeed[i], kStartSpeedSeedOffset);
        storage.velocity[i] *= m_InitialModule.startSpeed.Evaluate(u, r);
        storage.velocity[i] += inherited;
    }

    size_t count = storage.Size();
    for (size_t i = from; i < count;)
    {
        const size_t k = i - from;
        // Fraction of the step that particle k has lived. With carry 0.5 and spacing 0.25 the
        // first three get 0.125, 0.375 and 0.625. Particles from spreadCount on get 0 and are born
        // at the end of the step.
        const float f = k >= static_cast<size_t>(std::max(spreadCount, 0)) ? 0.0f
            : std::clamp((static_cast<float>(k) + emission.carry) * emission.spacing, 0.0f, 1.0f);
        const float d = f * step;
        UpdateModulesPreSimulation(storage, i, i + 1, d);
        // Moves the particle back to where the emitter was at its birth. With f 0.5, two steps
        // remaining and a step of 0.02, that is 0.05 seconds of emitter travel.
        storage.position[i] -= emitterVelocity * ((f + static_cast<float>(remainingSteps)) * step);
        storage.lifetime[i] -= d;
        if (storage.lifetime[i] < 0.0f)
        {
            // A lifetime shorter than d ends within the birth step. The kill puts the last
            // particle into slot i, so i is not advanced and that particle is handled next.
            KillParticle(storage, i, count);
            continue;
        }
        storage.position[i] += d * (storage.velocity[i] + storage.animatedVelocity[i]);
        if (storage.UsesRotationalSpeed())
            storage.rotation[i] += d * storage.rotationalSpeed[i];
        ++i;
    }
    storage.Resize(count);
}

// Removes by moving the last live particle into the gap, so order is not kept. The death trigger
// comes first because it reads the dying particle's position and velocity. Only count shrinks; the
// caller must resize the storage afterwards, as StartParticles does.
void ParticleSystem::KillParticle(ParticleStorage& storage, size_t index, size_t& count)
{
    TriggerSubEmitters(kSubEmitterDeath, storage, index);
    storage.CopyParticle(index, count - 1);
    --count;
}

void ParticleSystem::TriggerSubEmitters(int kind, ParticleStorage& storage, size_t particle)
{
    const dynamic_array<SubEmitterData>& records = m_State->subEmitters[kind];
    for (size_t j = 0; j < records.size(); ++j)
        TriggerSubEmitter(records[j], storage, kind, static_cast<int>(j), particle, 0.0f, kEventTriggerStep, 1.0f);
}

// Works out how many particles the sub-emitter gives over this step and sends it a command, at
// once or through the buffer. A non-null carry brings the fractional emission in from the caller's
// last step and takes the new one back.
void ParticleSystem::TriggerSubEmitter(const SubEmitterData& data, ParticleStorage& storage, int kind, int index, size_t particle,
                                       float time, float step, float length, float* carry)
{
    ParticleSystemRuntimeState& state = *m_State;
    Vector3f position = storage.position[particle];
    Vector3f velocity = storage.velocity[particle] + storage.animatedVelocity[particle];
    if (m_Settings->moveWithTransform)
    {
        // Commands carry world-space values because the receiving system may use another space;
        // EmitFromSubEmitterCommand converts them to its own.
        position = state.localToWorld.MultiplyPoint3(position);
        velocity = state.localToWorld.MultiplyVector3(velocity);
    }

    SubEmitterCommand command;
    command.emission = EmissionState();
    if (carry != nullptr)
        command.emission.carry = *carry;
    // The step is cut off at the emission length: time 0.9 plus step 0.2 with length 1 ends at 1.
    const float t1 = std::min(time + step, length);
    int spreadCount = 0;
    int amount = 0;
    data.emission->CalculateEmission(command.emission, amount, spreadCount, Vector3f(0.0f, 0.0f, 0.0f), time, t1, step, length);
    // Stored before the test for zero, so that steps too short to give a whole particle still add
    // up.
    if (carry != nullptr)
        *carry = command.emission.carry;
    if (amount == 0)
        return;
    command.position = position;
    command.velocity = velocity;
    command.kind = kind;
    command.index = index;
    command.amount = amount;
    command.spreadCount = spreadCount;
    command.step = step;
    command.time = time;
    command.age = 0.0f;

    if (!state.inFrameJob)
    {
        // Outside a frame job the particles go into the target's staging storage, and MergeStaging
        // adds them to its main one.
        data.system->EmitFromSubEmitterCommand(command, true);
        return;
    }
    // The buffer is not grown past commandCapacity; commands that do not fit are counted and lost.
    if (state.commands.size() < state.commandCapacity)
        state.commands.push_back(command);
    else
        ++state.droppedCommands;
}

// Rebuilds the compact list of sub-emitters for each kind and returns their total. Null entries
// are skipped, so a record's position is the index that commands carry and
// ReplaySubEmitterCommands counts back. If the module is disabled, the old records are left as
// they are.
int ParticleSystem::PrepareSubEmitters()
{
    if (!m_SubModule->GetEnabled())
        return 0;
    int total = 0;
    for (int kind = 0; kind < kSubEmitterKindCount; ++kind)
    {
        ParticleSystem* systems[SubModule::kPerKind];
        m_SubModule->GetSubEmitters(kind, systems);
        dynamic_array<SubEmitterData>& records = m_State->subEmitters[kind];
        records.clear();
        for (ParticleSystem* system : systems)
        {
            if (system == nullptr)
                continue;
            const ParticleSystemSettings& settings = *system->m_Settings;
            records.push_back(SubEmitterData{ &system->m_EmissionModule, system->m_InitialModule.startLifetime.scalar, settings.startDelay,
                                              settings.looping ? kLoopingSubEmitterLength : settings.lengthInSec, system });
            // These flags stop the system from emitting by itself, so that it emits on command,
            // and make CanCull false for it.
            system->m_State->stopEmitting = true;
            system->m_State->proceduralBlocked = true;
            system->m_State->isSubEmitter = true;
        }
        total += static_cast<int>(records.size());
    }
    return total;
}

void ParticleSystem::ReplaySubEmitterCommands()
{
    for (const SubEmitterCommand& command : m_State->commands)
    {
        // Indices outside the table are skipped before kind is used to look up the systems.
        if (command.kind < 0 || command.kind >= kSubEmitterKindCount || command.index < 0 || command.index >= SubModule::kPerKind)
            continue;
        ParticleSystem* systems[SubModule::kPerKind];
        m_SubModule->GetSubEmitters(command.kind, systems);
        // The index counts the non-null sub-emitters of the kind, as the records were made.
        int seen = 0;
        for (ParticleSystem* system : systems)
        {
            if (system == nullptr)
                continue;
            if (seen++ == command.index)
            {
                system->EmitFromSubEmitterCommand(command, false);
                break;
            }
        }
    }
    // Without the clear the same commands would emit again at the next replay.
    m_State->commands.clear();
}

// Turns a world-space command into particles of this system, oriented along the velocity of the
// particle that triggered it. The result goes into the staging or the main storage, within the
// same limit as Emit.
void ParticleSystem::EmitFromSubEmitterCommand(const SubEmitterCommand& command, bool intoStaging)
{
    if (command.amount < 1)
        return;
    ParticleSystemRuntimeState& state = *m_State;
    Vector3f v = command.velocity;
    const float speed = Magnitude(v);
    const Vector3f dir = speed > kMinimumEmissionSpeed ? v / speed : Vector3f(0.0f, 0.0f, 0.0f);
    const float a = std::fabs(Dot(dir, Vector3f(0.0f, 0.0f, 1.0f)));
    // Picks an up vector that is not parallel to dir: for dir along z, a is 1 and up is y; for dir
    // along x, a is 0 and up is z.
    const Vector3f up = Vector3f(0.0f, 0.0f, 1.0f) * (1.0f - a) + Vector3f(0.0f, 1.0f, 0.0f) * a;
    Matrix3x3f rotation;
    // A particle at rest has a zero dir and gives no look rotation, so the emission keeps the
    // unrotated axes.
    if (!rotation.MakeLookRotation(dir, up))
        rotation.MakeIdentity();
    Matrix4x4f matrix(rotation);
    matrix.SetPosition(command.position);
    if (m_Settings->moveWithTransform)
    {
        matrix = state.worldToLocal * matrix;
        v = state.worldToLocal.MultiplyVector3(v);
    }
    float time = command.time;
    if (m_Settings->looping)
        time = std::fmod(time, m_Settings->lengthInSec);

    ParticleStorage& storage = intoStaging ? m_StagingParticles : m_Particles;
    const size_t old = storage.Size();
    const size_t limit = static_cast<size_t>(std::max(m_InitialModule.maxNumParticles, 0));
    const size_t newSize = std::min(old + static_cast<size_t>(command.amount), limit);
    storage.Resize(newSize);
    const size_t from = std::min(newSize, old);
    StartParticles(storage, command.emission, v, matrix, from, command.step, time, command.spreadCount, 0);
    if (from == 0)
        ActivateAsSubEmitter();

    TimeManager* timeManager = TimeManagerInstance();
    const float fixed = timeManager != nullptr ? timeManager->GetFixedDeltaTime() : 0.0f;
    // Catches the new particles up by whole fixed steps: age 0.05 with a step of 0.02 runs two
    // updates. The guard matters because a zero step would never reduce age. An age of 0, as
    // TriggerSubEmitter sets it, runs none.
    if (fixed > 0.0001f)
        for (float age = command.age; fixed <= age; age -= fixed)
            UpdateParticles(storage, from, fixed);
}

void ParticleSystem::ActivateAsSubEmitter()
{
    if (!IsGameObjectActive())
        return;
    // Playing with stopEmitting set means the system's particles are updated while it starts none
    // of its own.
    m_State->playing = true;
    m_State->stopEmitting = true;
    AddToUpdateList();
}

void ParticleSystem::MergeStaging()
{
    const size_t staged = m_StagingParticles.Size();
    if (staged == 0)
        return;
    const size_t n = m_Particles.Size();
    m_Particles.Resize(n + staged);
    // Copies behind the n existing particles, so the Resize must come first. The flags follow what
    // the main storage holds, not what staging holds.
    m_Particles.CopyFrom(m_StagingParticles, n, m_Particles.UsesAxisOfRotation(), m_Particles.GetEmitAccumulatorCount() > 0);
    m_StagingParticles.Resize(0);
}
