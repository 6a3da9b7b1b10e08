#pragma once
// ParticleSystem: the component that owns a set of particles, the settings that drive them and
// sixteen modules, and simulates them once per frame. The frame update prepares every listed
// system on the main thread, simulates one system per job on the job scheduler's workers and
// merges the results on the main thread; everything that touches other objects (transforms,
// other systems) happens on the main thread before or after the jobs.

#include <cstdint>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/ParticleSystem/Modules/CollisionModule.h"
#include "Runtime/ParticleSystem/Modules/EmissionModule.h"
#include "Runtime/ParticleSystem/Modules/InitialModule.h"
#include "Runtime/ParticleSystem/Modules/LookModules.h"
#include "Runtime/ParticleSystem/Modules/ShapeModule.h"
#include "Runtime/ParticleSystem/Modules/SubModule.h"
#include "Runtime/ParticleSystem/Modules/UVModule.h"
#include "Runtime/ParticleSystem/Modules/VelocityModules.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

class JobScheduler;

class ParticleSystem : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_ParticleSystem;

    ParticleSystem(MemoryLabel label, ObjectCreationMode mode);
    ~ParticleSystem() override;

    // Object and component operations.
    void PostLoadAwake(int mode) override;
    void HandleDeactivation(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The Component part, the settings, then the sixteen module records.
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Class callbacks: the update list.
    static void InitializeClass();
    static void CleanupClass();

    // Playback (main thread). A sub-emitter ignores Play.
    void Play(bool prewarmAllowed = true);
    // Empties both storages; a system that stopped emitting stops playing and leaves the list.
    void Clear();
    // Prepare, simulate and finish on the calling thread; procedural records the emission and
    // rebuilds the particles from the records instead of simulating them step by step.
    void UpdateImmediate(float delta, bool fixedStep, int raycastBudget, bool procedural = false);
    bool IsPlaying() const { return m_State->playing; }
    // The texture sheet's tile counts (x, y): the texture sheet module's while it is enabled.
    void GetSheetTiles(int& x, int& y) const;
    // The drawing values of particles [first, end): colours and sizes, and the sheet frames while
    // the texture sheet module is enabled (the sheet array sized to capacity and zeroed on first
    // use); a disabled module zeroes the range of an existing sheet array.
    void ComputeRenderValues(const ParticleStorage& particles, ColorRGBA32* colors, float* sizes, dynamic_array<float>& sheet,
                             size_t capacity, size_t first, size_t end) const;
    // Culling: only when every enabled module can be evaluated from the time since emission, and
    // never in the stretched render mode.
    bool CanCull();
    void Cull();

    // Fast-forward: runs the system forward by time on the calling thread (from a fresh start with
    // restart, simulating only the window whose particles can still be alive) and leaves it paused.
    void Simulate(float time, bool restart);
    // The window to simulate for a jump to time, with the clock and emission carry set for its
    // start; false for a non-looping system that would have nothing alive.
    bool PrepareFastForward(float time, float& window);
    // The longest a chain of sub-emitters outlives a particle of lifetime base.
    float MaxSubEmitterLifetime(float base) const;
    void Prewarm();
    // Whether every enabled module can be evaluated from the time since emission (after reading).
    bool DetermineSupportsProcedural() const;
    // The renderer's visibility changes: culling and catching up.
    void HandleBecameVisible();
    void HandleBecameInvisible();

    // The frame update: the player loop's two steps, and the wait that the renderer, the culling
    // preparation and deactivation also use.
    static void StartFrameUpdate();
    static void StartFrameUpdate(JobScheduler& scheduler, float delta, int particleRaycastBudget);
    static void FinishFrameUpdate();
    static void WaitForUpdateJobs();
    // Shares the quality level's raycast budget among the listed systems with world collision.
    static void DistributeRaycastBudget(int particleRaycastBudget);
    static const dynamic_array<ParticleSystem*>& GetUpdateList();

    // One system's update, in three parts: main thread, any one thread, main thread.
    void PrepareForUpdate(float delta, bool fixedStep);
    void Update(float delta, bool fixedStep, int raycastBudget, bool procedural = false);
    void FinishUpdate();
    // The box around the particles (boundsMin, boundsMax of the state), with the size margin; from
    // the curves instead of the positions while the system may be culled.
    void UpdateBounds(const ParticleStorage& storage, ParticleSystemRuntimeState& state);

    // Procedural mode: keeps a step's emission (capped at the particle limit) and rebuilds every
    // particle still alive from the records, in closed form.
    void RecordEmission(float time, float step, int spreadCount, int count);
    void UpdateProcedural();

    // Emits amount particles born during the step that ends at system time `time`; the first
    // spreadCount are spread over the step, the rest are born at its end.
    void Emit(ParticleStorage& storage, float time, float step, int spreadCount, int amount, int remainingSteps);
    // Emits what a sub-emitter command asks for into this system's staging or main storage.
    void EmitFromSubEmitterCommand(const SubEmitterCommand& command, bool intoStaging);
    void MergeStaging();
    int EstimateSubEmitterCommands(float delta, bool fixedStep) const;

    // Rotation axes on both storages (mesh particles).
    void EnableAxisOfRotation()
    {
        m_Particles.EnableAxisOfRotation();
        m_StagingParticles.EnableAxisOfRotation();
    }
    ParticleStorage& GetParticles() { return m_Particles; }
    ParticleStorage& GetStagingParticles() { return m_StagingParticles; }
    ParticleSystemSettings& GetSettings() { return *m_Settings; }
    ParticleSystemRuntimeState& GetState() { return *m_State; }
    const ParticleSystemRuntimeState& GetState() const { return *m_State; }
    int GetUpdateListIndex() const { return m_UpdateListIndex; }
    int GetRaycastBudget() const { return m_RaycastBudget; }
    int GetCollisionFrameCountdown() const { return m_CollisionFrameCountdown; }

    // Used by the collision and sub-emitter modules from the system's own update. KillParticle
    // fires the death sub-emitters and moves the last particle (count - 1) into index.
    void KillParticle(ParticleStorage& storage, size_t index, size_t& count);
    // Every record of a kind emits its time-0 bursts at the particle (collisions and deaths).
    void TriggerSubEmitters(int kind, ParticleStorage& storage, size_t particle);
    // One record emits at the particle over [time, time + step) bounded by length; carry, when
    // given, is the fractional particle carried in and out (the birth accumulators).
    void TriggerSubEmitter(const SubEmitterData& data, ParticleStorage& storage, int kind, int index, size_t particle,
                           float time, float step, float length, float* carry = nullptr);

    InitialModule m_InitialModule;
    ShapeModule m_ShapeModule;
    EmissionModule m_EmissionModule;
    SizeModule* m_SizeModule;
    RotationModule* m_RotationModule;
    ColorModule* m_ColorModule;
    UVModule* m_UVModule;
    VelocityModule* m_VelocityModule;
    ForceModule* m_ForceModule;
    ExternalForcesModule* m_ExternalForcesModule;
    ClampVelocityModule* m_ClampVelocityModule;
    SizeBySpeedModule* m_SizeBySpeedModule;
    RotationBySpeedModule* m_RotationBySpeedModule;
    ColorBySpeedModule* m_ColorBySpeedModule;
    CollisionModule* m_CollisionModule;
    SubModule* m_SubModule;

private:
    static int UpdateJob(void* system);
    // The frame's systems in runs of jobs: appends the runs of one group, a few for each of the
    // threads that take its jobs, and returns their count; submits the runs of the raycasting
    // systems (range 0) or of the others (range 1) and returns their group (-1: none, all run here).
    static size_t AppendUpdateBatches(const dynamic_array<ParticleSystem*>& systems, size_t threads);
    static int SubmitUpdateBatches(JobScheduler& scheduler, int rangeIndex);
    static int UpdateBatchesJob(void* batches);
    bool IsGameObjectActive();
    void AddToUpdateList();
    void RemoveFromUpdateList();
    bool WantsRaycasts();

    // The simulation (ParticleSystemSimulation.cpp).
    float GetSubStepTime(bool fixedStep, float delta) const;
    void RunUpdate(float delta, bool fixedStep, int raycastBudget, bool procedural);
    void HandBoundsToRenderer();
    void ClearAndRefreshBounds();
    void RunSteps(float step, bool procedural);
    void AdvanceTime(float step);
    void UpdateParticles(ParticleStorage& storage, size_t from, float step);
    void UpdateModulesPreSimulation(ParticleStorage& storage, size_t from, size_t to, float step);
    void UpdateModulesPostSimulation(ParticleStorage& storage, size_t from, float step);
    void Integrate(ParticleStorage& storage, size_t from, float step);
    int CountEmission(EmissionState& emission, int& rateCount, float t0, float t1, float step) const;

    // Emission and sub-emitters (ParticleSystemEmission.cpp).
    void StartParticles(ParticleStorage& storage, const EmissionState& emission, const Vector3f& emitterVelocity,
                        const Matrix4x4f& matrix, size_t from, float step, float time, int spreadCount, int remainingSteps);
    int PrepareSubEmitters();
    void ReplaySubEmitterCommands();
    void ActivateAsSubEmitter();
    void FreeFrameBuffers();

    // The members with the m_ prefix of the engine's style: particles, stagingParticles, jobDeltaTime,
    // lastCollisionQuality, collisionFrameSkip, collisionFrameCountdown, raycastBudget.
    ParticleStorage m_Particles;
    ParticleStorage m_StagingParticles;
    ParticleSystemSettings* m_Settings;
    ParticleSystemRuntimeState* m_State;
    float m_JobDeltaTime;
    int m_LastCollisionQuality;
    int m_CollisionFrameSkip;
    int m_CollisionFrameCountdown;
    int m_RaycastBudget;
    int m_UpdateListIndex;
};
