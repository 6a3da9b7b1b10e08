#pragma once
// Shared fixtures of the object-model tests: the engine's start-up steps run once per process
// (ObjectModelEnvironment), recording fake components with the class ids of classes whose code
// lives elsewhere, a fake transform hierarchy, a fake persistent manager and a fake scripting
// host.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Tests/Native/Support/LogCapture.h"

// Every event the fakes see, in order: "awake:<id>:<mode>", "deactivate:<id>", "message:<id>:<name>" ...
std::vector<std::string>& EventLog();
void ClearEventLog();
// The event log's line for the object's awake in the given mode.
inline std::string Awake(const Object* object, int mode = 8) { return "awake:" + std::to_string(object->GetInstanceID()) + ":" + std::to_string(mode); }

// A component of any class id: records its post-load awakes, deactivations and received messages.
template<int ClassIDValue>
class RecordingComponent : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassIDValue;
    RecordingComponent(MemoryLabel label, ObjectCreationMode mode) : Tarnu::Component(label, mode) {}
    int QueryClassID() const override { return kClassID; }
    void PostLoadAwake(int mode) override
    {
        Tarnu::Component::PostLoadAwake(mode);
        EventLog().push_back("awake:" + std::to_string(GetInstanceID()) + ":" + std::to_string(mode));
        if (onAwake)
            onAwake(*this);
    }
    void HandleDeactivation(int) override
    {
        EventLog().push_back("deactivate:" + std::to_string(GetInstanceID()));
        if (onDeactivate)
            onDeactivate(*this);
    }
    uint32_t SupportedMessages() override { return supportedMessages; }
    void SupportedMessagesChanged(uint32_t messages) override { lastSupportedMessages = messages; }

    uint32_t supportedMessages = 0;
    uint32_t lastSupportedMessages = 0;
    void (*onAwake)(Tarnu::Component&) = nullptr;
    void (*onDeactivate)(Tarnu::Component&) = nullptr;
    // Script methods a fake script component "has" (read by the fallback predicate).
    std::set<std::string> scriptMethods;
    bool scriptEnabled = true;
};

typedef RecordingComponent<ClassID_Transform> FakeTransform;
typedef RecordingComponent<ClassID_Rigidbody> FakeRigidbody;
typedef RecordingComponent<ClassID_BoxCollider> FakeBoxCollider;
typedef RecordingComponent<ClassID_MeshRenderer> FakeMeshRenderer;
typedef RecordingComponent<ClassID_MonoBehaviour> FakeScript;
typedef RecordingComponent<ClassID_AudioSource> FakeAudioSource;
typedef RecordingComponent<ClassID_MeshFilter> FakeMeshFilter;

// Makes a registered object of class T with a new run-time id.
template<class T>
T* NewObject()
{
    T* object = static_cast<T*>(ProduceObjectHelper<T>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(object);
    return object;
}

// A game object with no components (not even a transform), named and active unless asked.
Tarnu::GameObject* NewBareGameObject(const char* name, bool active = true);
// Makes a component of class T and attaches it.
template<class T>
T* AddComponent(Tarnu::GameObject& gameObject)
{
    T* component = NewObject<T>();
    gameObject.AttachComponent(*component);
    return component;
}

// Parents and children kept in maps; installed for the whole test process.
class FakeHierarchy : public GameObjectHierarchy
{
public:
    Tarnu::GameObject* ParentGameObject(Tarnu::GameObject& gameObject) override;
    int ChildCount(Tarnu::GameObject& gameObject) override;
    Tarnu::GameObject* ChildGameObject(Tarnu::GameObject& gameObject, int index) override;
    void AddTransform(Tarnu::GameObject& gameObject) override;

    void SetParent(Tarnu::GameObject& child, Tarnu::GameObject& parent);
    void Clear();

    std::map<Tarnu::GameObject*, Tarnu::GameObject*> parents;
    std::map<Tarnu::GameObject*, std::vector<Tarnu::GameObject*>> children;
    std::vector<Tarnu::GameObject*> transformsAdded;
};
FakeHierarchy& TestHierarchy();

// Positive ids listed in `available` are "in a file": loading produces a game object with that id.
class FakePersistentManager : public PersistentObjectProvider
{
public:
    bool IsObjectAvailable(int instanceID) override { return available.count(instanceID) != 0; }
    Object* LoadObjectOnCallingThread(int instanceID) override;
    Object* LoadObjectOnLoadingThread(int instanceID) override { return LoadObjectOnCallingThread(instanceID); }
    void DetachObjectFromFile(int instanceID, bool markDestroyed) override;
    FileAndPathID InstanceIDToFileAndPathID(int instanceID) override;
    int FileAndPathIDToInstanceID(FileAndPathID id) override;

    std::set<int> available;
    std::vector<int> loaded;
    std::vector<std::string> detached;
};
FakePersistentManager& TestPersistentManager();

// Hands out handles 1, 2, 3 ...; records frees and native-pointer writes.
class FakeScriptingHost : public ScriptingObjectBridge
{
public:
    uint32_t GCHandleNew(MonoObject*) override { liveHandles.insert(++lastHandle); return lastHandle; }
    void GCHandleFree(uint32_t handle) override { liveHandles.erase(handle); }
    void SetNativePointer(MonoObject* object, Object* native) override { nativePointers[object] = native; }
    int ScriptExecutionOrder(int instanceID) override;

    uint32_t lastHandle = 0;
    std::set<uint32_t> liveHandles;
    std::map<MonoObject*, Object*> nativePointers;
    std::map<int, int> executionOrders;
};
FakeScriptingHost& TestScriptingHost();

// Resets the fakes between tests.
class ObjectModelTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Called by the recording message handlers with each receiver; null for none.
typedef void (*RecordedMessageCallback)(Object* receiver);
RecordedMessageCallback& RecordedMessageHook();

// The ids of the process's first two run-time objects.
std::pair<int, int> FirstRuntimeInstanceIDs();

// Log entries made while the message handler tables were built at start-up.
const std::vector<std::string>& StartupLog();
