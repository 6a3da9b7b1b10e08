#include "Tests/Native/Transform/SceneTestSupport.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/ScriptingObjectBridge.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Support/EngineClassStartup.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
std::vector<std::string> gSceneEvents;
FakeComponentServices gComponentServices;

// The managed objects here are not managed: no handles, no native-pointer fields.
class FakeObjectBridge : public ScriptingObjectBridge
{
public:
    uint32_t GCHandleNew(MonoObject*) override { return 1; }
    void GCHandleFree(uint32_t) override {}
    void SetNativePointer(MonoObject*, Object*) override {}
    int ScriptExecutionOrder(int) override { return 0; }
};
FakeObjectBridge gObjectBridge;

std::string GameObjectName(Component& component)
{
    GameObject* gameObject = component.GetGameObject();
    return gameObject != nullptr ? gameObject->GetName() : "?";
}

void RecordTransformChanged(Object* receiver, int, MessageData& data)
{
    Component& component = static_cast<Component&>(*receiver);
    SceneEvents().push_back("changed:" + GameObjectName(component) + ":" + std::to_string(data.GetInt()));
}

void RecordBroadcast(Object* receiver, int messageID, MessageData& data)
{
    FakeComponentBase& component = static_cast<FakeComponentBase&>(*receiver);
    SceneEvents().push_back("message:" + GameObjectName(component) + ":" + GetMessageRegistry().GetMessageName(messageID));
    if (component.onMessage)
        component.onMessage(component, data.GetInt());
}

// The test stands in for classes whose code lands later: their registry records get a factory.
template<class T>
void GiveClassFakeCode()
{
    ClassInfo* info = const_cast<ClassInfo*>(ClassRegistry::Find(T::kClassID));
    ASSERT_NE(nullptr, info);
    info->factory = ProduceObjectHelper<T>;
    info->objectSize = sizeof(T);
}

bool IsRecordingHandler(MessageHandlerFunction handler)
{
    return handler == RecordTransformChanged || handler == RecordBroadcast;
}

// A fake takes a real class's place but not its message handlers, own or inherited, which would
// treat the fake as an object of the real class: only the recording handlers stay switched on.
void SwitchOffRealHandlers(int classID)
{
    MessageRegistry& registry = GetMessageRegistry();
    const ClassMessageHandlers* handlers = registry.GetClassHandlers(classID);
    for (int message = 0; message < registry.GetMessageCount(); ++message)
    {
        bool recording = handlers != nullptr && static_cast<size_t>(message) < handlers->handlers.size() &&
                         IsRecordingHandler(handlers->handlers[message]);
        if (!recording)
            registry.SetMessageCallback(classID, message, false);
    }
}

const int kFakedComponentClasses[] = {
    FakeCamera::kClassID, FakeMeshRenderer::kClassID, FakeMeshFilter::kClassID, FakeBoxCollider::kClassID,
    FakeAudioSource::kClassID, FakeGUILayer::kClassID, FakeRigidbody::kClassID, FakeBehaviour::kClassID,
};

class SceneEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        StartEngineClasses();

        GiveClassFakeCode<FakeCamera>();
        GiveClassFakeCode<FakeMeshRenderer>();
        GiveClassFakeCode<FakeMeshFilter>();
        GiveClassFakeCode<FakeBoxCollider>();
        GiveClassFakeCode<FakeAudioSource>();
        GiveClassFakeCode<FakeGUILayer>();
        GiveClassFakeCode<FakeRigidbody>();
        GiveClassFakeCode<FakeBehaviour>();
        GiveClassFakeCode<FakeMesh>();
        GiveClassFakeCode<FakeMaterial>();
        GiveClassFakeCode<FakeAssetBundle>();
        GiveClassFakeCode<FakeMonoScript>();
        GiveClassFakeCode<FakeAsset<ClassID_Font>>();
        GiveClassFakeCode<FakeAsset<ClassID_Texture2D>>();
        GiveClassFakeCode<FakeAsset<ClassID_Shader>>();

        // What the renderers' and the rigidbody's class initialize would register.
        AddMessageHandlerForClass(ClassID_MeshRenderer, kOnTransformChanged, RecordTransformChanged, kIntMessageParameter);
        AddMessageHandlerForClass(ClassID_Rigidbody, kOnLevelWasLoaded, RecordBroadcast, kIntMessageParameter);
        FinishEngineClasses();
        for (int classID : kFakedComponentClasses)
            SwitchOffRealHandlers(classID);

        // Installed after the class callbacks, which install the scripting host's own.
        SetScriptingServices(&TestScriptingHost());
        SetScriptingObjectBridge(&gObjectBridge);
        SetComponentServices(&gComponentServices);
    }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new SceneEnvironment);

FakeManagedClass* AsFake(MonoClass* klass) { return reinterpret_cast<FakeManagedClass*>(klass); }
}

std::vector<std::string>& SceneEvents() { return gSceneEvents; }

// FakeComponentBase

FakeComponentBase::~FakeComponentBase()
{
    SceneEvents().push_back("delete:" + GameObjectName(*this) + ":" + ClassName());
}

void FakeComponentBase::WillDestroyComponent()
{
    SceneEvents().push_back("willDestroy:" + GameObjectName(*this) + ":" + ClassName());
    if (onWillDestroy)
        onWillDestroy(*this);
}

void FakeComponentBase::HandleDeactivation(int mode)
{
    Tarnu::Behaviour::HandleDeactivation(mode);
    SceneEvents().push_back("deactivate:" + GameObjectName(*this) + ":" + ClassName());
    if (onDeactivate)
        onDeactivate(*this);
}

// FakeAssetBase

template<class TransferFunction>
void FakeAssetBase::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(name, "m_Name");
}

void FakeAssetBase::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void FakeAssetBase::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void FakeAssetBase::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, ClassName()); }

// FakeScriptingHost

int FakeScriptingHost::GetScriptState(Object& script) { return static_cast<FakeMonoScript&>(script).state; }
bool FakeScriptingHost::IsEditorScript(Object& script) { return static_cast<FakeMonoScript&>(script).editorScript; }

MonoClass* FakeScriptingHost::GetScriptClass(Object& script)
{
    FakeManagedClass* klass = static_cast<FakeMonoScript&>(script).klass;
    return klass != nullptr ? klass->Get() : nullptr;
}

std::string FakeScriptingHost::GetScriptFullClassName(Object& script)
{
    FakeManagedClass* klass = static_cast<FakeMonoScript&>(script).klass;
    if (klass == nullptr)
        return script.GetName();
    return klass->space.empty() ? klass->name : klass->space + "." + klass->name;
}

Object* FakeScriptingHost::FindScriptByClassName(const char* className)
{
    for (FakeMonoScript* script : scripts)
    {
        if (script->klass != nullptr && script->klass->name == className)
            return script;
    }
    return nullptr;
}

Object* FakeScriptingHost::FindScriptForClass(MonoClass* klass)
{
    for (FakeMonoScript* script : scripts)
    {
        if (script->klass == AsFake(klass))
            return script;
    }
    return nullptr;
}

Object* FakeScriptingHost::CreateMonoScriptForClass(MonoClass* klass)
{
    ++createdScripts;
    return AddScript(*AsFake(klass));
}

MonoClass* FakeScriptingHost::ClassForClassID(int classID)
{
    auto found = engineClasses.find(classID);
    return found != engineClasses.end() ? found->second->Get() : nullptr;
}

bool FakeScriptingHost::IsSubclassOf(MonoClass* klass, MonoClass* base)
{
    for (FakeManagedClass* c = AsFake(klass); c != nullptr; c = c->base)
    {
        if (c == AsFake(base))
            return true;
    }
    return false;
}

const char* FakeScriptingHost::ClassGetName(MonoClass* klass) { return AsFake(klass)->name.c_str(); }
const char* FakeScriptingHost::ClassGetNamespace(MonoClass* klass) { return AsFake(klass)->space.c_str(); }
bool FakeScriptingHost::IsEngineManagedClass(MonoClass* klass) { return AsFake(klass)->engineClass; }
// A System.Type stands for its class here.
MonoClass* FakeScriptingHost::ClassFromSystemType(MonoObject* systemType) { return reinterpret_cast<MonoClass*>(systemType); }

MonoClass* FakeScriptingHost::GetObjectClass(MonoObject* object)
{
    auto found = managedObjectClasses.find(object);
    return found != managedObjectClasses.end() ? found->second->Get() : nullptr;
}

std::vector<MonoClass*> FakeScriptingHost::GetRequiredComponentClasses(MonoClass* scriptClass)
{
    std::vector<MonoClass*> classes;
    for (FakeManagedClass* type : AsFake(scriptClass)->requiredTypes)
        classes.push_back(type->Get());
    return classes;
}

MonoObject* FakeScriptingHost::GetOrCreateManagedObject(Object* object)
{
    return reinterpret_cast<MonoObject*>(object);
}

Object* FakeScriptingHost::GetBehaviourScript(Component& behaviour) { return static_cast<FakeComponentBase&>(behaviour).script; }

void FakeScriptingHost::AssignScript(Component& behaviour, Object* script)
{
    FakeComponentBase& fake = static_cast<FakeComponentBase&>(behaviour);
    fake.script = script;
    if (FakeManagedClass* klass = static_cast<FakeMonoScript*>(script)->klass)
    {
        MonoObject* managed = reinterpret_cast<MonoObject*>(&behaviour);
        managedObjectClasses[managed] = klass;
        behaviour.SetScriptingObject(managed);
    }
    if (onAssignScript)
        onAssignScript(fake);
}

bool FakeScriptingHost::IsBehaviourBeingDestroyed(Component& behaviour) { return static_cast<FakeComponentBase&>(behaviour).beingDestroyed; }

FakeMonoScript* FakeScriptingHost::AddScript(FakeManagedClass& klass, int state)
{
    FakeMonoScript* script = static_cast<FakeMonoScript*>(ProduceObjectOfClass(ClassID_MonoScript, 0, kMemBaseObject, CreationModeDefault));
    script->SetName(klass.name.c_str());
    script->klass = &klass;
    script->state = state;
    scripts.push_back(script);
    return script;
}

void FakeScriptingHost::Clear()
{
    for (FakeMonoScript* script : scripts)
        DeleteObject(script);
    scripts.clear();
    engineClasses.clear();
    managedObjectClasses.clear();
    createdScripts = 0;
    onAssignScript = nullptr;
}

FakeScriptingHost& TestScriptingHost()
{
    static FakeScriptingHost host;
    return host;
}

// FakeComponentServices

void FakeComponentServices::SetSharedMesh(Component& meshFilter, int meshInstanceID) { static_cast<FakeComponentBase&>(meshFilter).meshID = meshInstanceID; }
void FakeComponentServices::StoreMaterialAt(Component& renderer, int materialInstanceID, int index) { static_cast<FakeComponentBase&>(renderer).materials[index] = materialInstanceID; }
void FakeComponentServices::SetCapsuleHeight(Component& capsuleCollider, float height) { static_cast<FakeComponentBase&>(capsuleCollider).capsuleHeight = height; }

// Scene helpers

GameObject* NewSceneObject(const char* name)
{
    return CreateGameObject(name, "Transform", nullptr);
}

Transform* NewTransform(const char* name, Transform* parent)
{
    Transform* transform = Tarnu::GetTransformOf(*NewSceneObject(name));
    if (parent != nullptr)
        transform->SetParentKeepingWorldPose(parent, 0);
    return transform;
}

void DestroyAllGameObjects()
{
    dynamic_array<Object*> gameObjects(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_GameObject, &gameObjects, 1);
    std::vector<int> ids;
    for (Object* object : gameObjects)
        ids.push_back(object->GetInstanceID());
    LogCapture quiet;
    for (int id : ids)
    {
        // Roots take their children with them; a child may be gone already.
        if (Object* object = FindObjectWithInstanceID(id))
        {
            Transform* transform = Tarnu::GetTransformOf(static_cast<GameObject&>(*object));
            if (transform == nullptr || transform->GetParent() == nullptr)
                DestroyObjectWithChecks(object, true);
        }
    }
    gameObjects.clear();
    Object::FindAllDerivedObjectPointers(ClassID_GameObject, &gameObjects, 0);
    for (Object* object : gameObjects)
        DestroyObjectWithChecks(object, true);
}

void SceneTest::SetUp()
{
    DestroyAllGameObjects();
    SceneEvents().clear();
}

void SceneTest::TearDown()
{
    DestroyAllGameObjects();
    TestScriptingHost().Clear();
    SetDestroyImmediateDisallowed(false);
}
