/*
 * Supplies the set-up and clean-up behind the particle tests. A global environment starts the
 * engine classes and records the generator states of the first seed reset. The fixture then
 * creates systems on game objects, runs frames and, in TearDown, destroys what it recorded and
 * puts shared state back for the next test.
 */
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Utilities/JobScheduler.h"
#include "Tests/Native/Support/EngineClassStartup.h"

namespace
{
XorshiftState gFirstInitialState;
XorshiftState gFirstShapeState;

// The class start-up, then the process's first seed reset (a system awoken without a game
// object) put on record.
class ParticleEnvironment : public EngineClassesEnvironment
{
public:
    // The base set-up has to run first, since producing a system needs the engine classes. The
    // system made here is deleted at the end of the scope, and copies of its states remain.
    void SetUp() override
    {
        EngineClassesEnvironment::SetUp();
        LooseParticleSystem first;
        first.system->PostLoadAwake(kDefaultAwakeFromLoad);
        gFirstInitialState = first.system->m_InitialModule.GetRandom().GetState();
        gFirstShapeState = first.system->m_ShapeModule.GetRandom().GetState();
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new ParticleEnvironment());
} // namespace

XorshiftState FirstResetInitialState() { return gFirstInitialState; }
XorshiftState FirstResetShapeState() { return gFirstShapeState; }

Vector3f TestGravity()
{
    return Vector3f(0.0f, -10.0f, 0.0f);
}

LooseParticleSystem::LooseParticleSystem()
    : system(static_cast<ParticleSystem*>(ProduceObjectHelper<ParticleSystem>(kMemBaseObject, CreationModeDefault)))
{
    RegisterObjectWithNewInstanceID(system);
}

LooseParticleSystem::~LooseParticleSystem()
{
    DeleteObject(system);
}

// Update jobs may still be working on the systems, so they are waited for before anything is
// destroyed.
void ParticleSystemTest::TearDown()
{
    ParticleSystem::WaitForUpdateJobs();
    // A game object that a test put under another one goes with its parent: each is looked up by its
    // id (all of them alive here) before it is destroyed.
    std::vector<int> ids;
    for (Tarnu::GameObject* gameObject : m_GameObjects)
        ids.push_back(gameObject->GetInstanceID());
    m_GameObjects.clear();
    for (int id : ids)
    {
        // The lookup finds nothing for an object that already went with its parent, so it is
        // skipped instead of being destroyed twice.
        if (Object* gameObject = FindObjectWithInstanceID(id))
            DestroyObjectWithChecks(gameObject, true);
    }
    SetParticleGravitySource(nullptr);
    if (m_TimeManager != nullptr)
    {
        // The slot is emptied before the delete so that the table never points to a dead manager.
        ManagerTable::Instance().Set(ManagerContext_TimeManager, nullptr);
        DeleteObject(m_TimeManager);
        m_TimeManager = nullptr;
    }
    ASSERT_TRUE(ParticleSystem::GetUpdateList().empty());
}

TimeManager& ParticleSystemTest::InstallTimeManager()
{
    if (m_TimeManager == nullptr)
    {
        m_TimeManager = static_cast<TimeManager*>(CreateDefaultManager(ManagerTable::Instance().GetClassID(ManagerContext_TimeManager)));
        ManagerTable::Instance().Set(ManagerContext_TimeManager, m_TimeManager);
    }
    // Repeated calls within a test return the same manager, with its clocks reset each time.
    m_TimeManager->ResetClocks();
    return *m_TimeManager;
}

ParticleSystem& ParticleSystemTest::NewSystem(uint32_t seed)
{
    Tarnu::GameObject* gameObject = CreateGameObject("particles", "Transform", "ParticleSystem", nullptr);
    m_GameObjects.push_back(gameObject);
    ParticleSystem& system = *static_cast<ParticleSystem*>(gameObject->FindComponentExact(ClassID_ParticleSystem));
    system.m_ShapeModule.SetEnabled(false);
    system.GetSettings().randomSeed = seed;
    // Awaking has already seeded the module, so the new seed takes effect through this reset.
    system.m_InitialModule.ResetSeed(system.GetSettings());
    return system;
}

void ParticleSystemTest::EmitNow(ParticleSystem& system, int n)
{
    system.Emit(system.GetParticles(), 0.0f, 0.0f, 0, n, 0);
}

void ParticleSystemTest::RunFrame(JobScheduler& scheduler, float delta, int raycastBudget)
{
    // Starting and finishing belong together: tests read particles and state after the second call
    // returns.
    ParticleSystem::StartFrameUpdate(scheduler, delta, raycastBudget);
    ParticleSystem::FinishFrameUpdate();
}
