/*
 * Brings the object model up once per process and supplies the fakes for the hierarchy, the
 * persistent manager and the scripting host. The environment installs the fakes, registers
 * classes, messages and recording handlers, then builds the handler tables; the fixture resets
 * fake state around each test. Handlers report through one event log, in call order. The fakes are
 * static objects whose addresses are handed out at start-up, so they are reset in place.
 */
#include "Tests/Native/BaseClasses/ObjectModelTestSupport.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/Thread.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
std::vector<std::string> gEventLog;
std::vector<std::string> gStartupLog;
int gFirstRuntimeIDs[2];
// SetUp does not reset the hook, so a test that installs one has to put null back.
RecordedMessageCallback gRecordedMessageHook = nullptr;

// A handler is a plain function pointer, so the class id is built in as a template argument: one
// function per registering class, and the log shows which was picked.
template<int Tag>
void RecordHandler(Object* receiver, int messageID, MessageData&)
{
    EventLog().push_back("message:" + std::to_string(receiver->GetInstanceID()) + ":" + GetMessageRegistry().GetMessageName(messageID)
                         + ":" + std::to_string(Tag));
    if (gRecordedMessageHook != nullptr)
        gRecordedMessageHook(receiver);
}

// Stands in for the scripting host's fallback: forwards to the script's method of that name.
void ScriptFallback(Object* receiver, int messageID, MessageData&)
{
    // An unchecked cast: it holds because the fallback is registered for ClassID_MonoBehaviour,
    // the id FakeScript reports.
    FakeScript& script = static_cast<FakeScript&>(*receiver);
    MessageRecord message = GetMessageRegistry().GetMessage(messageID);
    if (!script.scriptMethods.count(message.name))
        return;
    if (!script.scriptEnabled && (message.options & MessageOptionSkipDisabledScripts))
        return;
    EventLog().push_back("script:" + std::to_string(receiver->GetInstanceID()) + ":" + message.name);
}

// Looks at the method name alone, so a disabled script still counts as a receiver.
bool ScriptPredicate(Object* receiver, int messageID, MessageData&)
{
    return static_cast<FakeScript&>(*receiver).scriptMethods.count(GetMessageRegistry().GetMessageName(messageID)) != 0;
}

class ObjectModelEnvironment : public ::testing::Environment
{
public:
    // The order matters: manager slots are resolved by name once the classes are registered,
    // handlers are added once the message registry exists, and the tables are built last from what
    // was added.
    void SetUp() override
    {
        RecordMainThread();
        SetGameObjectHierarchy(&TestHierarchy());
        SetPersistentObjectProvider(&TestPersistentManager());
        SetScriptingObjectBridge(&TestScriptingHost());

        RegisterAllNativeClasses();
        InitializeClassRegistry();
        CreateMessageRegistry();
        ManagerTable::Instance().ResolveClassIDs();
        RunClassInitializeCallbacks();

        // What the initialize callbacks of the classes named here register.
        AddMessageHandlerForClass(ClassID_Collider, kOnLayersChanged, RecordHandler<ClassID_Collider>);
        AddMessageHandlerForClass(ClassID_Collider, kOnTransformChanged, RecordHandler<ClassID_Collider>, kIntMessageParameter);
        AddMessageHandlerForClass(ClassID_Collider, kForceRecreateCollider, RecordHandler<ClassID_Collider>);
        AddMessageHandlerForClass(ClassID_Renderer, kOnTransformChanged, RecordHandler<ClassID_Renderer>, 0);
        AddMessageHandlerForClass(ClassID_Renderer, kOnLayersChanged, RecordHandler<ClassID_Renderer>);
        AddMessageHandlerForClass(ClassID_MeshRenderer, kOnTransformChanged, RecordHandler<ClassID_MeshRenderer>, kIntMessageParameter);
        AddMessageHandlerForClass(ClassID_MeshFilter, kOnDidAddComponent, RecordHandler<ClassID_MeshFilter>);
        // A mismatching parameter type: logged when the tables are built, never delivered.
        AddMessageHandlerForClass(ClassID_AudioSource, kOnDidAddComponent, RecordHandler<ClassID_AudioSource>, kIntMessageParameter);
        SetFallbackMessageHandlerForClass(ClassID_MonoBehaviour, ScriptFallback, ScriptPredicate);

        // The process's first run-time ids, before any test makes objects.
        for (int& id : gFirstRuntimeIDs)
        {
            // Passing 0 lets the object take a run-time id. The first object is deleted before the
            // second is made.
            Object* object = ProduceObjectOfClass(ClassID_EditorExtension, 0, kMemBaseObject, CreationModeDefault);
            id = object->GetInstanceID();
            DeleteObject(object);
        }

        RunClassPostInitializeCallbacks();
        // Starts here so that it holds nothing but the reports of the table build. They are copied
        // out because the capture ends with this scope.
        LogCapture capture;
        BuildMessageHandlerTables();
        gStartupLog = capture.Messages();
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new ObjectModelEnvironment);
}

std::vector<std::string>& EventLog() { return gEventLog; }
void ClearEventLog() { gEventLog.clear(); }
const std::vector<std::string>& StartupLog() { return gStartupLog; }
std::pair<int, int> FirstRuntimeInstanceIDs() { return std::make_pair(gFirstRuntimeIDs[0], gFirstRuntimeIDs[1]); }
RecordedMessageCallback& RecordedMessageHook() { return gRecordedMessageHook; }

GameObject* NewBareGameObject(const char* name, bool active)
{
    GameObject* gameObject = NewObject<GameObject>();
    gameObject->SetName(name);
    if (active)
        gameObject->ActivateSelf();
    return gameObject;
}

// FakeHierarchy

GameObject* FakeHierarchy::ParentGameObject(GameObject& gameObject)
{
    auto found = parents.find(&gameObject);
    return found != parents.end() ? found->second : nullptr;
}

int FakeHierarchy::ChildCount(GameObject& gameObject)
{
    auto found = children.find(&gameObject);
    return found != children.end() ? static_cast<int>(found->second.size()) : 0;
}

GameObject* FakeHierarchy::ChildGameObject(GameObject& gameObject, int index)
{
    // The index must lie in 0 to ChildCount - 1; nothing here checks it.
    return children[&gameObject][index];
}

void FakeHierarchy::AddTransform(GameObject& gameObject)
{
    transformsAdded.push_back(&gameObject);
    AddComponent<FakeTransform>(gameObject);
}

// Appends without taking the child off a former parent's list, so give a child its parent once per
// test.
void FakeHierarchy::SetParent(GameObject& child, GameObject& parent)
{
    parents[&child] = &parent;
    children[&parent].push_back(&child);
}

void FakeHierarchy::Clear()
{
    parents.clear();
    children.clear();
    transformsAdded.clear();
}

FakeHierarchy& TestHierarchy()
{
    static FakeHierarchy hierarchy;
    return hierarchy;
}

// FakePersistentManager

Object* FakePersistentManager::LoadObjectOnCallingThread(int instanceID)
{
    if (!available.count(instanceID))
        return nullptr;
    loaded.push_back(instanceID);
    return ProduceObjectOfClass(ClassID_GameObject, instanceID, kMemBaseObject, CreationModeDefault);
}

void FakePersistentManager::DetachObjectFromFile(int instanceID, bool markDestroyed)
{
    detached.push_back(std::to_string(instanceID) + (markDestroyed ? ":destroyed" : ":kept"));
}

// Ids map to (1, id / 2) in the frame of the file being written, and back.
FileAndPathID FakePersistentManager::InstanceIDToFileAndPathID(int instanceID)
{
    if (!available.count(instanceID))
        return FileAndPathID{ 0, 0 };
    // Integer division: 20 becomes (1, 10) and comes back as 20, but 21 also becomes (1, 10), so
    // only even ids survive the round trip.
    return FileAndPathID{ 1, instanceID / 2 };
}

int FakePersistentManager::FileAndPathIDToInstanceID(FileAndPathID id)
{
    return id.fileID == 1 ? id.pathID * 2 : 0;
}

FakePersistentManager& TestPersistentManager()
{
    static FakePersistentManager manager;
    return manager;
}

// FakeScriptingHost

int FakeScriptingHost::ScriptExecutionOrder(int instanceID)
{
    auto found = executionOrders.find(instanceID);
    return found != executionOrders.end() ? found->second : 0;
}

FakeScriptingHost& TestScriptingHost()
{
    static FakeScriptingHost host;
    return host;
}

void ObjectModelTest::SetUp()
{
    ClearEventLog();
    TestHierarchy().Clear();
    // Assigning a fresh object empties its containers and keeps the address that the environment
    // installed.
    TestPersistentManager() = FakePersistentManager();
    // Handles and native pointers are kept, so handle numbers go on counting from test to test.
    TestScriptingHost().executionOrders.clear();
}

void ObjectModelTest::TearDown()
{
    // The maps hold raw pointers, which must not outlast the test's objects.
    TestHierarchy().Clear();
}
