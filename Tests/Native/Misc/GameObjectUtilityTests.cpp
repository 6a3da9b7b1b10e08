// Adding components (engine classes and scripts), the removal check, creation from names and the
// script entry points.
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
class GameObjectUtilityTest : public SceneTest
{
protected:
    // Managed classes of the fake scripting host: engine classes and the game's scripts.
    void SetUp() override
    {
        SceneTest::SetUp();
        m_Rigidbody = { "Rigidbody", "TarnuEngine", nullptr, {}, true };
        m_AudioSource = { "AudioSource", "TarnuEngine", nullptr, {}, true };
        m_BoxCollider = { "BoxCollider", "TarnuEngine", nullptr, {}, true };
        m_Behaviour = { "MonoBehaviour", "TarnuEngine", nullptr, {}, false };
        m_Helper = { "Helper", "", &m_Behaviour, {}, false };
        m_Orphan = { "Orphan", "Game", &m_Behaviour, {}, false };
        m_Mover = { "Mover", "Game", &m_Behaviour, { &m_Rigidbody, &m_Helper, &m_Orphan }, false };
        m_Listener = { "Listener", "", &m_Behaviour, { &m_AudioSource }, false };
        FakeScriptingHost& host = TestScriptingHost();
        host.engineClasses[ClassID_Rigidbody] = &m_Rigidbody;
        host.engineClasses[ClassID_AudioSource] = &m_AudioSource;
        host.engineClasses[ClassID_BoxCollider] = &m_BoxCollider;
        m_MoverScript = host.AddScript(m_Mover);
        m_HelperScript = host.AddScript(m_Helper);
        m_ListenerScript = host.AddScript(m_Listener);
    }

    static std::vector<int> ClassIDs(GameObject& gameObject)
    {
        std::vector<int> ids;
        for (int i = 0; i < gameObject.GetComponentCount(); ++i)
            ids.push_back(gameObject.GetComponentClassIDAtIndex(i));
        return ids;
    }

    FakeManagedClass m_Rigidbody, m_AudioSource, m_BoxCollider, m_Behaviour, m_Helper, m_Orphan, m_Mover, m_Listener;
    FakeMonoScript* m_MoverScript = nullptr;
    FakeMonoScript* m_HelperScript = nullptr;
    FakeMonoScript* m_ListenerScript = nullptr;
};
}

TEST_F(GameObjectUtilityTest, AddComponentScenarios)
{
    struct Case
    {
        std::vector<const char*> existing;
        const char* added;
        bool succeeds;
        std::string error;
        std::vector<int> classesAfter;
    };
    const Case cases[] = {
        { {}, "MeshRenderer", true, "", { ClassID_Transform, ClassID_MeshRenderer } },
        { { "BoxCollider" }, "BoxCollider", false,
          "Can't add component 'BoxCollider' to obj because such a component is already added to the game object!", { ClassID_Transform, ClassID_BoxCollider } },
        { { "AudioSource" }, "AudioSource", true, "", { ClassID_Transform, ClassID_AudioSource, ClassID_AudioSource } },
        { {}, "GUILayer", true, "", { ClassID_Transform, ClassID_Camera, ClassID_GUILayer } },
        { { "Transform" }, "Collider", false,
          "Cannot add component of type 'Collider' because it is abstract. Add component of type that is derived from 'Collider' instead.", { ClassID_Transform } },
        { {}, "Collider", false,
          "Cannot add component of type 'Collider' because it is abstract. Add component of type that is derived from 'Collider' instead.", { ClassID_Transform } },
        { {}, "TarnuEngine.BoxCollider", true, "", { ClassID_Transform, ClassID_BoxCollider } },
        { {}, "NoSuchThing", false, "Can't add component because class 'NoSuchThing' doesn't exist!", {} },
        { {}, "Mesh", false, "Can't add component because 'Mesh' is not derived from Component.", {} },
        { {}, "Helper", true, "", { ClassID_MonoBehaviour } },
    };
    for (const Case& c : cases)
    {
        GameObject* gameObject = CreateGameObject("obj", nullptr);
        for (const char* name : c.existing)
            ASSERT_NE(nullptr, AddComponentByName(*gameObject, name, nullptr));
        EngineString error;
        Component* component = AddComponentByName(*gameObject, c.added, &error);
        EXPECT_EQ(c.succeeds, component != nullptr) << c.added;
        EXPECT_EQ(c.error, std::string(error.c_str())) << c.added;
        EXPECT_EQ(c.classesAfter, ClassIDs(*gameObject)) << c.added;
        if (component != nullptr)
        {
            EXPECT_EQ(gameObject, component->GetGameObject());
        }
    }
}

TEST_F(GameObjectUtilityTest, NewComponentsAreResetAttachedAndAwoken)
{
    GameObject* gameObject = NewSceneObject("obj");
    FakeComponentBase* collider = static_cast<FakeComponentBase*>(AddComponentInternal(*gameObject, ClassID_BoxCollider, nullptr, nullptr));
    ASSERT_NE(nullptr, collider);
    EXPECT_EQ(2, collider->refreshCount); // reset before attaching and again after
    EXPECT_EQ(1, gameObject->IndexOfComponent(*collider));

    // A generated prefab refuses.
    GameObject* prefab = CreateGameObject("prefab", nullptr);
    prefab->SetPersistentFlag(true);
    prefab->SetHideFlags(8);
    EngineString error;
    EXPECT_EQ(nullptr, AddComponentInternal(*prefab, ClassID_BoxCollider, nullptr, &error));
    EXPECT_EQ("Can't add component 'BoxCollider' to prefab because the game object is a generated prefab and can only be modified through an AssetPostprocessor.",
              std::string(error.c_str()));
    prefab->SetPersistentFlag(false);
    EXPECT_EQ(nullptr, AddComponentInternal(*gameObject, -5, nullptr, &error));
    EXPECT_EQ("Can't add component because '' is not derived from Component.", std::string(error.c_str()));
}

TEST_F(GameObjectUtilityTest, ScriptRefusalsByScriptState)
{
    FakeManagedClass broken = { "Broken", "", &m_Behaviour, {}, false };
    struct Case
    {
        int state;
        bool editor;
        const char* text;
    };
    const Case cases[] = {
        { -3, true, "Can't add script behaviour Broken. The scripts file name does not match the name of the class defined in the script!" },
        { -5, true, "Can't add script behaviour Broken because it is an editor script. To attach a script it needs to be outside the 'Editor' folder." },
        { -5, false, "Can't add script behaviour Broken. The script can't be an interface!" },
        { -4, false, "Can't add script behaviour Broken. The script class can't be abstract!" },
        { -1, false, "Script Broken has not finished compilation yet. Please wait until compilation of the script has finished and try again." },
        { -6, false, "Can't add script behaviour Broken. Generic MonoBehaviours are not supported!" },
        { -2, false, "Can't add script behaviour Broken. The script needs to derive from MonoBehaviour!" },
    };
    FakeMonoScript* script = TestScriptingHost().AddScript(broken);
    GameObject* gameObject = NewSceneObject("obj");
    for (const Case& c : cases)
    {
        script->state = c.state;
        script->editorScript = c.editor;
        EngineString error;
        EXPECT_EQ(nullptr, AddComponentInternal(*gameObject, ClassID_MonoBehaviour, script, &error));
        EXPECT_EQ(c.text, std::string(error.c_str()));
    }
    EngineString error;
    EXPECT_EQ(nullptr, AddComponentInternal(*gameObject, ClassID_MonoBehaviour, nullptr, &error));
    EXPECT_EQ("Can't add script behaviour because the script couldn't be found.", std::string(error.c_str()));
    EXPECT_EQ(1, gameObject->GetComponentCount());
}

TEST_F(GameObjectUtilityTest, ScriptsBringTheirRequiredTypes)
{
    GameObject* gameObject = CreateGameObject("obj", nullptr);
    LogCapture capture;
    FakeComponentBase* mover = static_cast<FakeComponentBase*>(AddComponentByName(*gameObject, "Mover", nullptr));
    ASSERT_NE(nullptr, mover);
    EXPECT_EQ(m_MoverScript, mover->script);
    // The engine type (with its own requirement), then the script type; a type without a script is skipped.
    EXPECT_EQ((std::vector<int>{ ClassID_Transform, ClassID_Rigidbody, ClassID_MonoBehaviour, ClassID_MonoBehaviour }), ClassIDs(*gameObject));
    EXPECT_EQ(m_HelperScript, static_cast<FakeComponentBase*>(gameObject->GetComponentAtIndex(2))->script);
    EXPECT_TRUE(capture.Messages().empty());

    // Satisfied types are not added again.
    ASSERT_NE(nullptr, AddComponentByName(*gameObject, "Mover", nullptr));
    EXPECT_EQ(5, gameObject->GetComponentCount());
}

TEST_F(GameObjectUtilityTest, AScriptThatDestroysItselfInAwakeGivesNull)
{
    GameObject* gameObject = NewSceneObject("obj");
    TestScriptingHost().onAssignScript = [](FakeComponentBase& behaviour) {
        Tarnu::GameObject* owner = behaviour.GetGameObject();
        owner->RemoveComponentAtIndex(owner->IndexOfComponent(behaviour));
        DeleteObject(&behaviour);
    };
    EXPECT_EQ(nullptr, AddComponentInternal(*gameObject, ClassID_MonoBehaviour, m_HelperScript, nullptr));
    EXPECT_EQ(1, gameObject->GetComponentCount());
}

TEST_F(GameObjectUtilityTest, CanRemoveComponentNamesTheDependents)
{
    GameObject* gameObject = NewSceneObject("obj");
    Component* guiLayer = AddComponentByName(*gameObject, "GUILayer", nullptr);
    ASSERT_NE(nullptr, guiLayer);
    Component* camera = gameObject->FindComponentExact(ClassID_Camera);
    EngineString error;
    EXPECT_FALSE(CanRemoveComponent(*camera, &error));
    EXPECT_EQ("Can't remove Camera because GUILayer depends on it", std::string(error.c_str()));
    EXPECT_TRUE(CanRemoveComponent(*guiLayer, &error));
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(CanRemoveComponent(*Tarnu::GetTransformOf(*gameObject), &error));
    EXPECT_EQ("Can't destroy Transform component. If you want to destroy the game object please call 'Destroy' on the game object instead. Destroying the transform component is not allowed.",
              std::string(error.c_str()));

    // A script's required type: the only audio source cannot go, a second one can.
    Component* listener = AddComponentByName(*gameObject, "Listener", nullptr);
    Component* source = gameObject->FindComponentExact(ClassID_AudioSource);
    ASSERT_NE(nullptr, listener);
    EXPECT_FALSE(CanRemoveComponent(*source, &error));
    EXPECT_EQ("Can't remove AudioSource because Listener (Script) depends on it", std::string(error.c_str()));
    Component* second = AddComponentByName(*gameObject, "AudioSource", nullptr);
    EXPECT_TRUE(CanRemoveComponent(*second, &error));
    EXPECT_TRUE(CanRemoveComponent(*source, &error));

    // A script that another script requires.
    GameObject* scripted = NewSceneObject("scripted");
    ASSERT_NE(nullptr, AddComponentByName(*scripted, "Mover", nullptr));
    Component* helper = scripted->GetComponentAtIndex(2);
    EXPECT_FALSE(CanRemoveComponent(*helper, &error));
    EXPECT_EQ("Can't remove Helper (Script) because Mover (Script) depends on it", std::string(error.c_str()));

    // Not on a game object's list: false without a text.
    Component* loose = static_cast<Component*>(ProduceObjectOfClass(ClassID_BoxCollider, 0, kMemBaseObject, CreationModeDefault));
    error = "kept";
    EXPECT_FALSE(CanRemoveComponent(*loose, &error));
    EXPECT_EQ("kept", std::string(error.c_str()));
    DeleteObject(loose);
}

TEST_F(GameObjectUtilityTest, CreationFromNamesLogsEachFailureAndGoesOn)
{
    LogCapture capture;
    GameObject* gameObject = CreateGameObject("made", "BoxCollider", "NoSuchThing", "AudioSource", nullptr);
    ASSERT_NE(nullptr, gameObject);
    EXPECT_STREQ("made", gameObject->GetName());
    EXPECT_TRUE(gameObject->IsActiveInHierarchy());
    EXPECT_EQ((std::vector<int>{ ClassID_Transform, ClassID_BoxCollider, ClassID_AudioSource }), ClassIDs(*gameObject));
    EXPECT_EQ(kLogModeError, capture.ModeOf("Can't add component because class 'NoSuchThing' doesn't exist!"));

    GameObject* scripted = CreateGameObjectForScript(nullptr);
    EXPECT_STREQ("New Game Object", scripted->GetName());
    EXPECT_EQ(std::vector<int>{ ClassID_Transform }, ClassIDs(*scripted));
}

TEST_F(GameObjectUtilityTest, ScriptEntryPoints)
{
    GameObject* gameObject = NewSceneObject("obj");
    LogCapture capture;
    MonoObject* added = AddComponentForScript(*gameObject, "BoxCollider");
    EXPECT_EQ(reinterpret_cast<MonoObject*>(gameObject->FindComponentExact(ClassID_BoxCollider)), added);
    EXPECT_EQ(nullptr, AddComponentForScript(*gameObject, "BoxCollider"));
    EXPECT_EQ(kLogModeLog, capture.ModeOf("Can't add component 'BoxCollider' to obj because such a component is already added to the game object!"));

    // By managed type: an engine class by its name, a script class through its script.
    GameObject* other = NewSceneObject("other");
    EXPECT_NE(nullptr, AddComponentWithTypeForScript(*other, reinterpret_cast<MonoObject*>(&m_BoxCollider), false));
    EXPECT_NE(nullptr, other->FindComponentExact(ClassID_BoxCollider));
    EXPECT_NE(nullptr, AddComponentWithTypeForScript(*other, reinterpret_cast<MonoObject*>(&m_Helper), false));
    EXPECT_EQ(0, TestScriptingHost().createdScripts);
    EXPECT_NE(nullptr, AddComponentWithTypeForScript(*other, reinterpret_cast<MonoObject*>(&m_Helper), true));
    EXPECT_EQ(1, TestScriptingHost().createdScripts);
    EXPECT_EQ(nullptr, AddComponentWithTypeForScript(*other, nullptr, false));
}

TEST_F(GameObjectUtilityTest, ComponentsMatchManagedClassesThroughTheirScriptOrClassID)
{
    GameObject* gameObject = NewSceneObject("obj");
    Component* mover = AddComponentByName(*gameObject, "Mover", nullptr);
    Component* body = gameObject->FindComponentExact(ClassID_Rigidbody);
    EXPECT_TRUE(ComponentMatchesManagedClass(*mover, m_Mover.Get()));
    EXPECT_TRUE(ComponentMatchesManagedClass(*mover, m_Behaviour.Get()));
    EXPECT_FALSE(ComponentMatchesManagedClass(*mover, m_Helper.Get()));
    EXPECT_TRUE(ComponentMatchesManagedClass(*body, m_Rigidbody.Get()));
    EXPECT_FALSE(ComponentMatchesManagedClass(*Tarnu::GetTransformOf(*gameObject), m_Rigidbody.Get())); // no managed class registered
    EXPECT_FALSE(ComponentMatchesManagedClass(*body, nullptr));
}
