#pragma once
// Shared fixtures of the scene tests (transforms, adding, destroying and finding objects, tags,
// built-in resources): the engine's start-up steps run once per process with the real transform
// hierarchy, and classes whose code lands with later subsystems (cameras, renderers, colliders,
// audio sources, script components, meshes, materials ...) are stood in for by recording fakes
// that the test gives to the class registry. The scripting host and the component services of
// those subsystems are fakes too.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/Behaviour.h"
#include "Runtime/Misc/ComponentServices.h"
#include "Runtime/Misc/ScriptingServices.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Transform/Transform.h"

// Every event the fakes see, in order: "willDestroy:<name>", "deactivate:<name>", "delete:<name>",
// "changed:<game object name>:<mask>", "message:<game object name>:<message>".
std::vector<std::string>& SceneEvents();

// A component of a class without code: what the component services and the scripting host see.
// It is a Behaviour, so that it can stand in for the behaviour classes (cameras, audio sources,
// script components); the others never look at that part.
class FakeComponentBase : public Tarnu::Behaviour
{
public:
    FakeComponentBase(MemoryLabel label, ObjectCreationMode mode) : Tarnu::Behaviour(label, mode) {}
    ~FakeComponentBase() override;
    void WillDestroyComponent() override;
    void HandleDeactivation(int mode) override;
    void AttachToManager() override {}
    void DetachFromManager() override {}

    int meshID = -1;
    std::map<int, int> materials;
    float capsuleHeight = 0.0f;
    int refreshCount = 0;
    // Script components.
    Object* script = nullptr;
    bool beingDestroyed = false;
    std::function<void(FakeComponentBase&)> onWillDestroy;
    std::function<void(FakeComponentBase&)> onDeactivate;
    std::function<void(FakeComponentBase&, int)> onMessage;
};

template<int ClassIDValue>
class FakeComponent : public FakeComponentBase
{
public:
    static constexpr int kClassID = ClassIDValue;
    FakeComponent(MemoryLabel label, ObjectCreationMode mode) : FakeComponentBase(label, mode) {}
    int QueryClassID() const override { return kClassID; }
    void ResetToDefaults() override { ++refreshCount; }
};

// An asset of a class without code (meshes, materials, textures, fonts, shaders, bundles): a name
// that its transfers read and write.
class FakeAssetBase : public EditorExtension
{
public:
    FakeAssetBase(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const char* GetName() const override { return name.c_str(); }
    void SetName(const char* text) override { name = text; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    EngineString name;
};

template<int ClassIDValue>
class FakeAsset : public FakeAssetBase
{
public:
    static constexpr int kClassID = ClassIDValue;
    FakeAsset(MemoryLabel label, ObjectCreationMode mode) : FakeAssetBase(label, mode) {}
    int QueryClassID() const override { return kClassID; }
};

// A managed class as the fake scripting host knows it.
struct FakeManagedClass
{
    std::string name;
    std::string space;
    FakeManagedClass* base = nullptr;
    std::vector<FakeManagedClass*> requiredTypes;
    bool engineClass = false;

    MonoClass* Get() { return reinterpret_cast<MonoClass*>(this); }
};

// A MonoScript of the fake scripting host.
class FakeMonoScript : public FakeAsset<ClassID_MonoScript>
{
public:
    FakeMonoScript(MemoryLabel label, ObjectCreationMode mode) : FakeAsset<ClassID_MonoScript>(label, mode) {}
    int state = 0;
    bool editorScript = false;
    FakeManagedClass* klass = nullptr;
};

class FakeScriptingHost : public ScriptingServices
{
public:
    int GetScriptState(Object& script) override;
    bool IsEditorScript(Object& script) override;
    MonoClass* GetScriptClass(Object& script) override;
    std::string GetScriptFullClassName(Object& script) override;
    Object* FindScriptByClassName(const char* className) override;
    Object* FindScriptForClass(MonoClass* klass) override;
    Object* CreateMonoScriptForClass(MonoClass* klass) override;
    MonoClass* ClassForClassID(int classID) override;
    bool IsSubclassOf(MonoClass* klass, MonoClass* base) override;
    const char* ClassGetName(MonoClass* klass) override;
    const char* ClassGetNamespace(MonoClass* klass) override;
    bool IsEngineManagedClass(MonoClass* klass) override;
    MonoClass* ClassFromSystemType(MonoObject* systemType) override;
    MonoClass* GetObjectClass(MonoObject* object) override;
    std::vector<MonoClass*> GetRequiredComponentClasses(MonoClass* scriptClass) override;
    MonoObject* GetOrCreateManagedObject(Object* object) override;
    Object* GetBehaviourScript(Tarnu::Component& behaviour) override;
    void AssignScript(Tarnu::Component& behaviour, Object* script) override;
    bool IsBehaviourBeingDestroyed(Tarnu::Component& behaviour) override;

    // A registered script of the class (named after it).
    FakeMonoScript* AddScript(FakeManagedClass& klass, int state = 0);
    void Clear();

    std::vector<FakeMonoScript*> scripts;
    std::map<int, FakeManagedClass*> engineClasses;  // by class id
    // Managed objects are the engine objects' own addresses, their classes kept here.
    std::map<MonoObject*, FakeManagedClass*> managedObjectClasses;
    int createdScripts = 0;
    // Stands in for the script's Awake, run by AssignScript.
    std::function<void(FakeComponentBase&)> onAssignScript;
};
FakeScriptingHost& TestScriptingHost();

class FakeComponentServices : public ComponentServices
{
public:
    void SetSharedMesh(Tarnu::Component& meshFilter, int meshInstanceID) override;
    void StoreMaterialAt(Tarnu::Component& renderer, int materialInstanceID, int index) override;
    void SetCapsuleHeight(Tarnu::Component& capsuleCollider, float height) override;
};

// The fake classes given to the registry.
typedef FakeComponent<ClassID_Camera> FakeCamera;
typedef FakeComponent<ClassID_MeshRenderer> FakeMeshRenderer;
typedef FakeComponent<ClassID_MeshFilter> FakeMeshFilter;
typedef FakeComponent<ClassID_BoxCollider> FakeBoxCollider;
typedef FakeComponent<ClassID_AudioSource> FakeAudioSource;
typedef FakeComponent<ClassID_GUILayer> FakeGUILayer;
typedef FakeComponent<ClassID_Rigidbody> FakeRigidbody;
typedef FakeComponent<ClassID_MonoBehaviour> FakeBehaviour;
typedef FakeAsset<ClassID_Mesh> FakeMesh;
typedef FakeAsset<ClassID_Material> FakeMaterial;
typedef FakeAsset<ClassID_AssetBundle> FakeAssetBundle;

// A new active game object with a Transform (through CreateGameObject).
Tarnu::GameObject* NewSceneObject(const char* name);
// A game object with a transform under parent (null: a root).
Tarnu::Transform* NewTransform(const char* name, Tarnu::Transform* parent = nullptr);
// Destroys every live game object, so each test starts from an empty scene.
void DestroyAllGameObjects();

// Resets the fakes and empties the scene around each test.
class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};
