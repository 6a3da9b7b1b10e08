/*
 * Starts the engine once for the whole test process and gives each test a clean set of managers
 * and logs. The environment, registered during static initialization, hands the engine the stepped
 * clock and the tracing hooks and makes the Animation class produce probe behaviours. From then on
 * hooks, physics and behaviour passes write to one trace, while the message handlers write to a
 * separate list. The fixture's SetUp replaces the managers, resets the clocks and hooks and clears
 * both logs, because all of these outlive a single test.
 */
#include "Tests/Native/PlayerLoop/PlayerLoopTestSupport.h"

#include <cstdlib>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/Player/EngineInitialization.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/Player/PlayerStartup.h"
#include "Runtime/Misc/Player/PreloadManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

bool ProbeBehaviour::cancelQuit = false;

namespace
{
TracingSceneHooks gSceneHooks;

// The cast relies on the handlers being registered for the probe's class alone, so the receiver is
// a component. A pause sent to the object "Probe" gives "OnApplicationPause:true@Probe".
void RecordMessage(Object* receiver, const char* name, const std::string& argument)
{
    Tarnu::Component* component = static_cast<Tarnu::Component*>(receiver);
    Tarnu::GameObject* owner = component->GetGameObject();
    ReceivedMessages().push_back(std::string(name) + ":" + argument + "@" + (owner != nullptr ? owner->GetName() : ""));
}

void OnPause(Object* receiver, int, MessageData& data)
{
    RecordMessage(receiver, "OnApplicationPause", data.GetBool() ? "true" : "false");
}

void OnQuit(Object* receiver, int, MessageData&)
{
    RecordMessage(receiver, "OnApplicationQuit", "");
    // The message is recorded before the request is cleared, so a cancelled quit still shows up in
    // the list.
    if (ProbeBehaviour::cancelQuit)
        GetInputManager().SetQuitRequested(false);
}

void OnLevelLoaded(Object* receiver, int, MessageData& data)
{
    RecordMessage(receiver, "OnLevelWasLoaded", std::to_string(data.GetInt()));
}

Object* ProduceProbe(MemoryLabel label, ObjectCreationMode mode)
{
    return ProduceObjectHelper<ProbeBehaviour>(label, mode);
}

class PlayerLoopEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        PlayerStartRuntime();
        SetRealtimeClock(&TestClock());
        InitializeEngine();
        // The registry hands out const entries, hence the cast. Factory and object size must
        // change together: the size has to describe the type that the factory constructs. Objects
        // of this class created afterwards are probe behaviours.
        ClassInfo* probe = const_cast<ClassInfo*>(ClassRegistry::Find(ClassID_Animation));
        probe->factory = ProduceProbe;
        probe->objectSize = sizeof(ProbeBehaviour);
        // The parameter kind must match what the handler reads: a bool for the pause, an int for
        // the loaded level, nothing for the quit.
        AddMessageHandlerForClass(ClassID_Animation, kOnApplicationPause, OnPause, kBoolMessageParameter);
        AddMessageHandlerForClass(ClassID_Animation, kOnApplicationQuit, OnQuit);
        AddMessageHandlerForClass(ClassID_Animation, kOnLevelWasLoaded, OnLevelLoaded, kIntMessageParameter);
        SetSubsystemHooks(&gSceneHooks);
        SetPlayerLoopHooks(&LoopHooks());
        InitializeEngineGraphics();
    }
    void TearDown() override
    {
        // Hooks are detached first, so stopping the engine classes no longer calls into the
        // tracing objects.
        SetPlayerLoopHooks(nullptr);
        SetSubsystemHooks(nullptr);
        StopEngineClasses();
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new PlayerLoopEnvironment);

template<class T>
T* InstallManager(int slot, T* manager)
{
    ManagerTable::Instance().Set(slot, manager);
    return manager;
}

GameManager* ProduceManager(int classID)
{
    return static_cast<GameManager*>(ProduceObjectOfClass(classID, 0, kMemManager, CreationModeDefault));
}
}

// A function-local static is built on first use, so it does not depend on the initialization order
// of the test files.
std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

std::vector<std::string>& ReceivedMessages()
{
    static std::vector<std::string> messages;
    return messages;
}

// The time is never put back between tests. Each SetUp resets the time manager's clocks instead,
// so a test counts from wherever this clock stands.
SteppedClock& TestClock()
{
    static SteppedClock clock(100.0);
    return clock;
}

// The engine keeps the address of this one object for the whole run. SetUp therefore assigns new
// values to it and does not create another.
TracingLoopHooks& LoopHooks()
{
    static TracingLoopHooks hooks;
    return hooks;
}

// The behaviour sits in three lists at once, so it needs a node for each, and each node points
// back to it.
ProbeBehaviour::ProbeBehaviour(MemoryLabel label, ObjectCreationMode mode)
    : Behaviour(label, mode), m_UpdateNode(this), m_FixedNode(this), m_LateNode(this)
{
}

void ProbeBehaviour::AttachToManager()
{
    GetBehaviourManager().InsertBehaviour(m_UpdateNode, 0);
    GetFixedBehaviourManager().InsertBehaviour(m_FixedNode, 0);
    GetLateBehaviourManager().InsertBehaviour(m_LateNode, 0);
}

// Each node inserted by AttachToManager must be unlinked here; a node left behind would keep its
// list pointing into a destroyed behaviour.
void ProbeBehaviour::DetachFromManager()
{
    m_UpdateNode.Unlink();
    m_FixedNode.Unlink();
    m_LateNode.Unlink();
}

Tarnu::GameObject* NewProbeObject(const char* name)
{
    // The name "Animation" yields a ProbeBehaviour because the environment replaced that class's
    // factory. The null pointer ends the list of component names.
    return CreateGameObject(name, "Transform", "Animation", nullptr);
}

void PlayerLoopTest::SetUp()
{
    DataFolderTest::SetUp();

    for (int slot : { ManagerContext_TimeManager, ManagerContext_DelayedCallManager, ManagerContext_InputManager,
                      ManagerContext_BuildSettings, ManagerContext_PlayerSettings })
        InstallManager(slot, CreateDefaultManager(ManagerTable::Instance().GetClassID(slot)));
    // Made without its awake: the managed runtime is not started in these tests.
    InstallManager(ManagerContext_MonoManager, ProduceManager(ClassID_MonoManager));
    TracingPhysicsManager* physics = static_cast<TracingPhysicsManager*>(ProduceObjectHelper<TracingPhysicsManager>(kMemManager, CreationModeDefault));
    // This manager is produced directly and not through CreateDefaultManager, so its instance ID
    // is registered here by hand.
    RegisterObjectWithNewInstanceID(physics);
    InstallManager(ManagerContext_PhysicsManager, physics);

    // Must follow the loop above: it works on the time manager just put in the slot.
    GetTimeManager().ResetClocks();
    LoopHooks() = TracingLoopHooks();
    ProbeBehaviour::cancelQuit = false;
    Trace().clear();
    ReceivedMessages().clear();
}

void PlayerLoopTest::TearDown()
{
    // Goes before the base TearDown, so the loading thread is gone when the objects and the data
    // folder it may use are removed.
    DestroyPreloadManager();
    DataFolderTest::TearDown();
}
