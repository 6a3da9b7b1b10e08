#include "Runtime/ParticleSystem/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <memory>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The systems to simulate each frame, each knowing its slot (updateListIndex).
dynamic_array<ParticleSystem*> gUpdateList(kMemDynamicArray);
// Main thread only: jobs of the frame still running, their two groups and their scheduler.
bool gJobsPending = false;   // jobsPending
int gRaycastGroup = -1;
int gOtherGroup = -1;
JobScheduler* gJobScheduler = nullptr;

// Systems go to the workers in runs of about an equal share of their group's particles (each
// system counting a fixed share besides), many runs for each thread that takes jobs (the workers
// and the waiting main thread), so that the threads end together even when one of them starts
// late or is held up: the last run taken is short. A run is handed out with one atomic operation;
// it holds at least kMinParticlesPerJob, a system of a few hundred particles (some microseconds).
constexpr size_t kJobsPerThread = 16;
constexpr size_t kMinParticlesPerJob = 256;
constexpr size_t kSystemWeight = 64;

// A run of systems of one group, updated in order by the job that claims it.
struct UpdateBatch
{
    ParticleSystem* const* systems;
    size_t count;
};
// The runs of a thread's stripe (its runs own, own + threads, ...) not handed out yet, [front,
// back) in one word: the thread takes them from the front, threads out of runs of their own from
// the back, so that a late thread still finds its first runs, whose particles its core holds, and
// the runs taken from it are about the same ones each frame. Each cursor has a cache line of its
// own: a thread taking its runs does not move the other threads' cursors between cores.
struct alignas(64) StripeCursor
{
    std::atomic<uint64_t> frontAndBack; // front in the low half, back in the high half

    static uint64_t Pack(uint64_t front, uint64_t back) { return front | back << 32; }
    void Reset(size_t runs) { frontAndBack.store(Pack(0, runs), std::memory_order_relaxed); }
    // The index in the stripe of the run taken, or -1 once none is left.
    ptrdiff_t Take(bool fromFront)
    {
        uint64_t word = frontAndBack.load(std::memory_order_relaxed);
        for (;;)
        {
            const uint64_t front = word & 0xffffffffu, back = word >> 32;
            if (front >= back)
                return -1;
            const uint64_t next = fromFront ? Pack(front + 1, back) : Pack(front, back - 1);
            if (frontAndBack.compare_exchange_weak(word, next, std::memory_order_relaxed))
                return static_cast<ptrdiff_t>(fromFront ? front : back - 1);
        }
    }
};
// How many of count runs, dealt in turn to threads stripes, stripe gets.
size_t StripeRuns(size_t stripe, size_t count, size_t threads)
{
    return stripe < count ? (count - stripe + threads - 1) / threads : 0;
}
// The runs [first, first + count) of one group, each belonging to thread (run - first) mod
// threads of the scheduler (JobScheduler::CurrentThreadIndex): a system is mostly simulated by the
// same thread every frame, so its particles stay in that core's caches.
struct UpdateBatchRange
{
    size_t first;
    size_t count;
    size_t threads;
    StripeCursor* stripes; // threads of them
};
// The frame's systems by group, the runs the jobs read, the stripes' cursors of both groups, and
// the two groups' ranges: rebuilt before the jobs start and left alone until they are waited for.
dynamic_array<ParticleSystem*> gRaycastSystems(kMemDynamicArray);
dynamic_array<ParticleSystem*> gOtherSystems(kMemDynamicArray);
dynamic_array<UpdateBatch> gBatches(kMemDynamicArray);
std::unique_ptr<StripeCursor[]> gStripeCursors;
size_t gStripeCursorCapacity = 0;
UpdateBatchRange gBatchRanges[2];

constexpr float kMinimumFrameDelta = 0.0001f;

template<class T> bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Whether the emitter's matrices and scale were made from the transform as it is now: a root of
// the remembered local pose.
bool HasEmitterPose(const ParticleSystemRuntimeState& state, const Tarnu::Transform& transform)
{
    return state.emitterPoseKnown && transform.HasNoParentLink() && SameBits(state.emitterPosePosition, transform.GetLocalPosition()) &&
           SameBits(state.emitterPoseRotation, transform.GetLocalRotation()) && SameBits(state.emitterPoseScale, transform.GetLocalScale());
}

template<class T> T* NewModule()
{
    return new T();
}

void ShapeMeshDeleted(Object* receiver, int, MessageData&)
{
    if (ParticleSystem* system = dynamic_cast<ParticleSystem*>(receiver))
        system->m_ShapeModule.OnMeshGone();
}

void ShapeMeshChanged(Object* receiver, int, MessageData&)
{
    if (ParticleSystem* system = dynamic_cast<ParticleSystem*>(receiver))
        system->m_ShapeModule.AwakeFromLoad(*system, system->GetSettings());
}
} // namespace

void ParticleSystemSettings::CheckConsistency()
{
    lengthInSec = std::max(lengthInSec, 0.1f);
    startDelay = std::max(startDelay, 0.0f);
    // A stored speed is a multiplier of the frame delta: a huge one would run enormous sub-step
    // loops, and one that is not a number would freeze nothing.
    speed = speed >= 0.0f ? std::min(speed, kMaxSimulationSpeed) : 0.0f;
}

ParticleSystem::ParticleSystem(MemoryLabel label, ObjectCreationMode mode)
    : Component(label, mode),
      m_SizeModule(NewModule<SizeModule>()), m_RotationModule(NewModule<RotationModule>()), m_ColorModule(NewModule<ColorModule>()),
      m_UVModule(NewModule<UVModule>()), m_VelocityModule(NewModule<VelocityModule>()), m_ForceModule(NewModule<ForceModule>()),
      m_ExternalForcesModule(NewModule<ExternalForcesModule>()), m_ClampVelocityModule(NewModule<ClampVelocityModule>()),
      m_SizeBySpeedModule(NewModule<SizeBySpeedModule>()), m_RotationBySpeedModule(NewModule<RotationBySpeedModule>()),
      m_ColorBySpeedModule(NewModule<ColorBySpeedModule>()), m_CollisionModule(NewModule<CollisionModule>()),
      m_SubModule(NewModule<SubModule>()),
      m_Settings(new ParticleSystemSettings()), m_State(new ParticleSystemRuntimeState()),
      m_JobDeltaTime(1.0f), m_LastCollisionQuality(0), m_CollisionFrameSkip(0), m_CollisionFrameCountdown(0),
      m_RaycastBudget(0), m_UpdateListIndex(-1)
{
}

ParticleSystem::~ParticleSystem()
{
    // No job may still be simulating this system.
    WaitForUpdateJobs();
    RemoveFromUpdateList();
    delete m_State;
    delete m_Settings;
    delete m_SizeModule;
    delete m_RotationModule;
    delete m_ColorModule;
    delete m_UVModule;
    delete m_VelocityModule;
    delete m_ForceModule;
    delete m_ExternalForcesModule;
    delete m_ClampVelocityModule;
    delete m_SizeBySpeedModule;
    delete m_RotationBySpeedModule;
    delete m_ColorBySpeedModule;
    delete m_CollisionModule;
    delete m_SubModule;
}

template<class TransferFunction>
void ParticleSystem::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    m_Settings->Transfer(transfer);
    if constexpr (TransferFunction::IsReading())
        m_Settings->CheckConsistency();
    transfer.Transfer(m_InitialModule, "InitialModule");
    transfer.Transfer(m_ShapeModule, "ShapeModule");
    transfer.Transfer(m_EmissionModule, "EmissionModule");
    transfer.Transfer(*m_SizeModule, "SizeModule");
    transfer.Transfer(*m_RotationModule, "RotationModule");
    transfer.Transfer(*m_ColorModule, "ColorModule");
    transfer.Transfer(*m_UVModule, "UVModule");
    transfer.Transfer(*m_VelocityModule, "VelocityModule");
    transfer.Transfer(*m_ForceModule, "ForceModule");
    transfer.Transfer(*m_ExternalForcesModule, "ExternalForcesModule");
    transfer.Transfer(*m_ClampVelocityModule, "ClampVelocityModule");
    transfer.Transfer(*m_SizeBySpeedModule, "SizeBySpeedModule");
    transfer.Transfer(*m_RotationBySpeedModule, "RotationBySpeedModule");
    transfer.Transfer(*m_ColorBySpeedModule, "ColorBySpeedModule");
    transfer.Transfer(*m_CollisionModule, "CollisionModule");
    transfer.Transfer(*m_SubModule, "SubModule");
    if constexpr (TransferFunction::IsReading())
    {
        m_InitialModule.CheckConsistency();
        m_ShapeModule.CheckConsistency();
        m_EmissionModule.CheckConsistency();
        m_UVModule->CheckConsistency();
        m_ClampVelocityModule->CheckConsistency();
        m_SizeBySpeedModule->CheckConsistency();
        m_RotationBySpeedModule->CheckConsistency();
        m_ColorBySpeedModule->CheckConsistency();
        m_CollisionModule->CheckConsistency();
        m_State->supportsProcedural = DetermineSupportsProcedural();
    }
}

void ParticleSystem::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void ParticleSystem::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void ParticleSystem::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void ParticleSystem::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "ParticleSystem"); }

template void ParticleSystem::Transfer(WriteStreamTransfer&);
template void ParticleSystem::Transfer(ReadStreamTransfer&);
template void ParticleSystem::Transfer(ReferenceRemapTransfer&);
template void ParticleSystem::Transfer(TypeTreeBuildTransfer&);

void ParticleSystem::InitializeClass()
{
    gUpdateList.reserve(32);
    AddMessageHandlerForClass(kClassID, kOnDidModifyMeshDelete, ShapeMeshDeleted);
    AddMessageHandlerForClass(kClassID, kOnDidModifyMesh, ShapeMeshChanged);
}

void ParticleSystem::CleanupClass()
{
    gUpdateList = dynamic_array<ParticleSystem*>(kMemDynamicArray);
}

bool ParticleSystem::IsGameObjectActive()
{
    Tarnu::GameObject* gameObject = GetGameObject();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy();
}

const dynamic_array<ParticleSystem*>& ParticleSystem::GetUpdateList()
{
    return gUpdateList;
}

void ParticleSystem::AddToUpdateList()
{
    if (m_UpdateListIndex >= 0)
        return;
    if (gUpdateList.size() == gUpdateList.capacity())
        gUpdateList.reserve(std::max<size_t>(32, gUpdateList.capacity() * 2));
    m_UpdateListIndex = static_cast<int>(gUpdateList.size());
    gUpdateList.push_back(this);
}

void ParticleSystem::RemoveFromUpdateList()
{
    if (m_UpdateListIndex < 0)
        return;
    ParticleSystem* last = gUpdateList.back();
    gUpdateList[m_UpdateListIndex] = last;
    last->m_UpdateListIndex = m_UpdateListIndex;
    gUpdateList.pop_back();
    m_UpdateListIndex = -1;
}

void ParticleSystem::PostLoadAwake(int mode)
{
    Component::PostLoadAwake(mode);
    m_InitialModule.ResetSeed(*m_Settings);
    m_ShapeModule.AwakeFromLoad(*this, *m_Settings);
    Tarnu::GameObject* gameObject = GetGameObject();
    if (gameObject == nullptr || mode == 0 || !gameObject->IsActiveInHierarchy())
        return;
    if (Tarnu::Transform* transform = static_cast<Tarnu::Transform*>(gameObject->FindComponentDerived(ClassID_Transform)))
    {
        m_State->localToWorld = transform->GetLocalToWorldMatrixNoScale();
        m_State->worldToLocal = transform->GetWorldToLocalMatrixNoScale();
        m_State->emitterPoseKnown = false;
    }
    m_State->maxSize = 0.0f;
    m_State->proceduralBlocked = false;
    // The player's world is always playing.
    if (m_Settings->playOnAwake)
        Play(true);
    if (m_Particles.Size() > 0 || m_State->playing)
        AddToUpdateList();
}

void ParticleSystem::Play(bool prewarmAllowed)
{
    if (!IsGameObjectActive() || m_State->isSubEmitter)
        return;
    ParticleSystemRuntimeState& state = *m_State;
    state.stopEmitting = false;
    state.playing = true;
    if (state.needsRestart)
    {
        if (!m_Settings->prewarm)
            state.delayRemaining = m_Settings->startDelay;
        else if (prewarmAllowed)
            Prewarm();
        state.playing = true;
        state.cycleTime = 0.0f;
        state.loopCount = 0;
        state.proceduralBlocked = false;
        state.accumulatedTime = 0.0f;
        state.emission = EmissionState();
    }
    if (state.culled && CanCull())
    {
        Cull();
        return;
    }
    AddToUpdateList();
}

void ParticleSystem::Clear()
{
    m_Particles.Resize(0);
    m_StagingParticles.Resize(0);
    m_State->emissionRecords.clear();
    if (m_State->stopEmitting)
    {
        m_State->playing = false;
        RemoveFromUpdateList();
    }
}

void ParticleSystem::GetSheetTiles(int& x, int& y) const
{
    x = y = 1;
    if (m_UVModule->GetEnabled())
        m_UVModule->GetTiles(x, y);
}

void ParticleSystem::ComputeRenderValues(const ParticleStorage& particles, ColorRGBA32* colors, float* sizes,
                                         dynamic_array<float>& sheet, size_t capacity, size_t first, size_t end) const
{
    std::copy(particles.color.begin() + first, particles.color.begin() + end, colors + first);
    std::copy(particles.size.begin() + first, particles.size.begin() + end, sizes + first);
    if (m_ColorModule->GetEnabled())
        m_ColorModule->Update(particles, colors, first, end);
    if (m_ColorBySpeedModule->GetEnabled())
        m_ColorBySpeedModule->Update(particles, colors, first, end);
    if (m_SizeModule->GetEnabled())
        m_SizeModule->Update(particles, sizes, first, end);
    if (m_SizeBySpeedModule->GetEnabled())
        m_SizeBySpeedModule->Update(particles, sizes, first, end);
    if (m_UVModule->GetEnabled())
    {
        if (sheet.empty())
            sheet.resize_initialized(capacity, 0.0f);
        m_UVModule->Update(particles, sheet.data(), first, end);
    }
    else if (!sheet.empty())
        std::fill(sheet.begin() + first, sheet.begin() + end, 0.0f);
}

void ParticleSystem::HandleDeactivation(int mode)
{
    Component::HandleDeactivation(mode);
    WaitForUpdateJobs();
    RemoveFromUpdateList();
}

void ParticleSystem::UpdateImmediate(float delta, bool fixedStep, int raycastBudget, bool procedural)
{
    m_State->inFrameJob = false;
    PrepareForUpdate(delta, fixedStep);
    Update(delta, fixedStep, raycastBudget, procedural);
    FinishUpdate();
}

// The frame update.

int ParticleSystem::UpdateJob(void* system)
{
    ParticleSystem& self = *static_cast<ParticleSystem*>(system);
    self.Update(self.m_JobDeltaTime, false, self.m_RaycastBudget);
    return 0;
}

void ParticleSystem::StartFrameUpdate()
{
    if (gUpdateList.empty())
        return;
    TimeManager* time = TimeManagerInstance();
    QualitySettings* quality = QualitySettingsInstance();
    StartFrameUpdate(GetJobScheduler(), time != nullptr ? time->GetDeltaTime() : 0.0f,
                     quality != nullptr ? quality->GetCurrentLevel().particleRaycastBudget : 0);
}

void ParticleSystem::StartFrameUpdate(JobScheduler& scheduler, float delta, int particleRaycastBudget)
{
    if (delta < kMinimumFrameDelta)
        return;
    // A frame started twice finishes the first one, so that its job group is not lost.
    WaitForUpdateJobs();
    // As many workers as the last frame's runs could keep busy wake while the systems are prepared.
    const size_t threads = static_cast<size_t>(scheduler.GetWorkerCount()) + 1;
    const size_t expectedJobs = std::min(gBatchRanges[0].count, threads) + std::min(gBatchRanges[1].count, threads);
    if (expectedJobs > 1)
        scheduler.ExpectJobs(static_cast<int>(expectedJobs) - 1);
    for (size_t i = 0; i < gUpdateList.size();)
    {
        ParticleSystem& system = *gUpdateList[i];
        if (!system.IsGameObjectActive())
        {
            system.RemoveFromUpdateList();
            continue;
        }
        StoreIfChanged(system.m_State->inFrameJob, true);
        system.PrepareForUpdate(delta, false);
        ++i;
    }
    gJobsPending = true;
    gJobScheduler = &scheduler;
    DistributeRaycastBudget(particleRaycastBudget);

    gRaycastSystems.clear();
    gOtherSystems.clear();
    for (ParticleSystem* system : gUpdateList)
    {
        StoreIfChanged(system->m_JobDeltaTime, delta);
        (system->m_RaycastBudget > 0 ? gRaycastSystems : gOtherSystems).push_back(system);
    }
    // The runs of both groups, raycasting ones first; the array is sized before any job reads it.
    gBatches.clear();
    gBatches.reserve(gUpdateList.size());
    const size_t raycastBatches = AppendUpdateBatches(gRaycastSystems, threads);
    const size_t otherBatches = AppendUpdateBatches(gOtherSystems, threads);
    if (gStripeCursorCapacity < 2 * threads)
    {
        gStripeCursors.reset(new StripeCursor[2 * threads]);
        gStripeCursorCapacity = 2 * threads;
    }
    for (size_t i = 0; i < threads; ++i)
    {
        gStripeCursors[i].Reset(StripeRuns(i, raycastBatches, threads));
        gStripeCursors[threads + i].Reset(StripeRuns(i, otherBatches, threads));
    }
    gBatchRanges[0] = UpdateBatchRange{ 0, raycastBatches, threads, gStripeCursors.get() };
    gBatchRanges[1] = UpdateBatchRange{ raycastBatches, otherBatches, threads, gStripeCursors.get() + threads };
    gRaycastGroup = SubmitUpdateBatches(scheduler, 0);
    gOtherGroup = SubmitUpdateBatches(scheduler, 1);
    if (gRaycastGroup >= 0)
        scheduler.WaitForGroup(gRaycastGroup);
    gRaycastGroup = -1;
}

size_t ParticleSystem::AppendUpdateBatches(const dynamic_array<ParticleSystem*>& systems, size_t threads)
{
    const size_t before = gBatches.size();
    size_t total = 0;
    for (ParticleSystem* system : systems)
        total += system->m_Particles.Size() + kSystemWeight;
    const size_t share = std::max(kMinParticlesPerJob, total / (threads * kJobsPerThread));
    size_t first = 0, weight = 0;
    for (size_t i = 0; i < systems.size(); ++i)
    {
        weight += systems[i]->m_Particles.Size() + kSystemWeight;
        if (weight >= share || i + 1 == systems.size())
        {
            gBatches.push_back(UpdateBatch{ systems.data() + first, i + 1 - first });
            first = i + 1;
            weight = 0;
        }
    }
    return gBatches.size() - before;
}

// One job per thread, at most one per run; a single job, or a group that could not be reserved,
// runs here at once. The group's start (the store of the claims before it) happens before any job.
int ParticleSystem::SubmitUpdateBatches(JobScheduler& scheduler, int rangeIndex)
{
    UpdateBatchRange& range = gBatchRanges[rangeIndex];
    if (range.count == 0)
        return -1;
    const size_t jobs = std::min(range.count, range.threads);
    const int group = jobs > 1 ? scheduler.BeginGroup(static_cast<int>(jobs)) : -1;
    for (size_t i = 0; i < jobs; ++i)
        if (group < 0 || !scheduler.SubmitJob(group, UpdateBatchesJob, &range, nullptr))
            UpdateBatchesJob(&range);
    return group;
}

// Takes and runs the calling thread's own stripe of the range, then what is left of the others':
// every run is handed out to one job, and the group ends only after each handed-out run has run.
int ParticleSystem::UpdateBatchesJob(void* batches)
{
    const UpdateBatchRange& range = *static_cast<const UpdateBatchRange*>(batches);
    auto runStripe = [&range](size_t stripe, bool fromFront) {
        for (ptrdiff_t n; (n = range.stripes[stripe].Take(fromFront)) >= 0;)
        {
            const UpdateBatch& run = gBatches[range.first + stripe + static_cast<size_t>(n) * range.threads];
            for (size_t i = 0; i < run.count; ++i)
                UpdateJob(run.systems[i]);
        }
    };
    const size_t own = static_cast<size_t>(JobScheduler::CurrentThreadIndex()) % range.threads;
    for (size_t s = 0; s < range.threads; ++s)
        runStripe((own + s) % range.threads, s == 0);
    return 0;
}

void ParticleSystem::WaitForUpdateJobs()
{
    if (!gJobsPending)
        return;
    if (gOtherGroup >= 0)
        gJobScheduler->WaitForGroup(gOtherGroup);
    gOtherGroup = -1;
    // Every listed system was prepared for this frame: finish them all, whatever the clock says
    // now, so that no frame buffer or command is left behind.
    for (size_t i = 0; i < gUpdateList.size(); ++i)
        gUpdateList[i]->FinishUpdate();
    gJobsPending = false;
}

void ParticleSystem::FinishFrameUpdate()
{
    WaitForUpdateJobs();
    for (size_t i = 0; i < gUpdateList.size();)
    {
        ParticleSystem& system = *gUpdateList[i];
        if (system.m_Particles.Size() == 0 && system.m_State->playing && system.m_State->stopEmitting)
        {
            system.m_State->playing = false;
            system.RemoveFromUpdateList();
            continue;
        }
        ++i;
    }
}

bool ParticleSystem::WantsRaycasts()
{
    return IsGameObjectActive() && m_CollisionModule->GetEnabled() && m_CollisionModule->type == CollisionModule::kWorldCollision &&
           m_CollisionFrameCountdown == 0;
}

void ParticleSystem::DistributeRaycastBudget(int particleRaycastBudget)
{
    int sharers = 0;
    for (ParticleSystem* system : gUpdateList)
    {
        const int quality = system->m_CollisionModule->quality;
        if (quality != system->m_LastCollisionQuality)
        {
            system->m_CollisionFrameSkip = system->m_CollisionFrameCountdown = quality == 2 ? 4 : 0;
            system->m_LastCollisionQuality = quality;
        }
        StoreIfChanged(system->m_RaycastBudget, 0);
        if (!system->WantsRaycasts())
            continue;
        if (quality <= 0)
            system->m_RaycastBudget = static_cast<int>(system->m_Particles.Size());
        else
            ++sharers;
    }
    if (sharers > 0)
    {
        int total = particleRaycastBudget;
        const int share = std::max(total / sharers, 0);
        auto isSharer = [](ParticleSystem* s) { return s->m_CollisionModule->quality > 0 && s->WantsRaycasts(); };
        for (ParticleSystem* system : gUpdateList)
        {
            if (!isSharer(system))
                continue;
            system->m_RaycastBudget = std::min(share, static_cast<int>(system->m_Particles.Size()));
            total = std::max(total - system->m_RaycastBudget, 0);
        }
        for (ParticleSystem* system : gUpdateList)
        {
            if (!isSharer(system))
                continue;
            const int extra = std::min(static_cast<int>(system->m_Particles.Size()) - system->m_RaycastBudget, total);
            system->m_RaycastBudget += extra;
            total -= extra;
        }
    }
    for (ParticleSystem* system : gUpdateList)
        StoreIfChanged(system->m_CollisionFrameCountdown,
                       system->m_CollisionFrameCountdown > 0 ? system->m_CollisionFrameCountdown - 1 : system->m_CollisionFrameSkip);
}

void ParticleSystem::PrepareForUpdate(float delta, bool fixedStep)
{
    ParticleSystemRuntimeState& state = *m_State;
    const Vector3f previousPosition = state.localToWorld.GetPosition();
    Tarnu::GameObject* gameObject = GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? static_cast<Tarnu::Transform*>(gameObject->FindComponentDerived(ClassID_Transform)) : nullptr;
    if (transform != nullptr && !HasEmitterPose(state, *transform))
    {
        StoreIfChanged(state.localToWorld, transform->GetLocalToWorldMatrixNoScale());
        StoreIfChanged(state.worldToLocal, transform->GetWorldToLocalMatrixNoScale());
        StoreIfChanged(state.emitterScale, transform->GetLossyScale());
        StoreIfChanged(state.emitterPoseKnown, transform->HasNoParentLink());
        if (state.emitterPoseKnown)
        {
            StoreIfChanged(state.emitterPosePosition, transform->GetLocalPosition());
            StoreIfChanged(state.emitterPoseRotation, transform->GetLocalRotation());
            StoreIfChanged(state.emitterPoseScale, transform->GetLocalScale());
        }
    }
    if (state.playing && delta > kMinimumFrameDelta)
        StoreIfChanged(state.emitterVelocity, m_Settings->moveWithTransform ? Vector3f(0.0f, 0.0f, 0.0f)
                                                                            : (state.localToWorld.GetPosition() - previousPosition) / delta);
    MergeStaging();
    const ParticleSystemRenderer* renderer = FindParticleSystemRenderer(gameObject);
    if (renderer != nullptr && renderer->GetRenderMode() == kParticleRenderMesh)
        EnableAxisOfRotation();
    if (m_RotationModule->GetEnabled() || m_RotationBySpeedModule->GetEnabled())
    {
        m_Particles.EnableRotationalSpeed();
        m_StagingParticles.EnableRotationalSpeed();
    }
    if (m_SubModule->GetEnabled())
    {
        const int births = m_SubModule->CountSubEmitters(kSubEmitterBirth);
        if (births > 0)
        {
            m_Particles.SetEmitAccumulatorCount(births);
            m_StagingParticles.SetEmitAccumulatorCount(births);
        }
    }
    if (m_ExternalForcesModule->GetEnabled())
        m_ExternalForcesModule->PrepareSources(*m_Settings, state);
    if (m_CollisionModule->GetEnabled() && !m_CollisionModule->IsWorldCollision())
        m_CollisionModule->PreparePlanes(*m_Settings, state);
    const int subEmitterCount = PrepareSubEmitters();
    if (state.inFrameJob)
    {
        // Without sub-emitters the buffer holds nothing, whatever the estimate.
        const int estimate = subEmitterCount > 0 ? EstimateSubEmitterCommands(delta, fixedStep) : 0;
        StoreIfChanged(state.commandCapacity, static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(subEmitterCount) * estimate, 1024)));
        state.commands.reserve(state.commandCapacity);
        if (!state.commands.empty())
            state.commands.clear();
        StoreIfChanged(state.droppedCommands, 0);
    }
}

void ParticleSystem::FinishUpdate()
{
    ParticleSystemRuntimeState& state = *m_State;
    if (!state.commands.empty())
        ReplaySubEmitterCommands();
    if (state.droppedCommands > 0)
        LogWarningString(FormatString("ParticleSystem: %d sub-emitter commands did not fit into this frame's buffer and were dropped", state.droppedCommands),
                         __LINE__, GetInstanceID());
    FreeFrameBuffers();
    MergeStaging();
    HandBoundsToRenderer();
}

void ParticleSystem::FreeFrameBuffers()
{
    ParticleSystemRuntimeState& state = *m_State;
    for (dynamic_array<SubEmitterData>& records : state.subEmitters)
        ReleaseFrameBuffer(records);
    ReleaseFrameBuffer(state.commands);
    if (state.commandCapacity != 0 || state.droppedCommands != 0)
    {
        state.commandCapacity = 0;
        state.droppedCommands = 0;
    }
    ExternalForcesModule::ReleaseSources(state);
    CollisionModule::ReleasePlanes(state);
}
