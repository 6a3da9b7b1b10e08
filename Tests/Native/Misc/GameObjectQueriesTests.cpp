// Scene-wide queries and the broadcast to every active game object.
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
class GameObjectQueriesTest : public SceneTest {};

GameObject* Tagged(const char* name, int tag)
{
    GameObject* gameObject = NewSceneObject(name);
    gameObject->SetTag(static_cast<uint16_t>(tag));
    return gameObject;
}
}

TEST_F(GameObjectQueriesTest, FindByTagWalksTheTaggedList)
{
    NewSceneObject("untagged");
    GameObject* first = Tagged("first", 6);
    GameObject* second = Tagged("second", 6);
    Tagged("other", 7);
    GameObject* inactive = Tagged("inactive", 6);
    inactive->DeactivateSelf(0);

    EXPECT_EQ(nullptr, FindGameObjectWithTag(0));
    // The list holds the most recently tagged first.
    EXPECT_EQ(second, FindGameObjectWithTag(6));
    std::vector<GameObject*> found;
    FindGameObjectsWithTag(6, found);
    EXPECT_EQ((std::vector<GameObject*>{ second, first }), found);
    EXPECT_EQ(nullptr, FindGameObjectWithTag(1));
}

TEST_F(GameObjectQueriesTest, FindMainCameraSkipsADisabledCamera)
{
    GameObject* a = Tagged("a", 5);
    Component* cameraA = AddComponentByName(*a, "Camera", nullptr);
    GameObject* b = Tagged("b", 5);
    FakeComponentBase* cameraB = static_cast<FakeComponentBase*>(AddComponentByName(*b, "Camera", nullptr));
    Tagged("noCamera", 5);
    EXPECT_EQ(cameraB, FindMainCamera());
    cameraB->SetEnabled(false);
    EXPECT_EQ(cameraA, FindMainCamera());
    static_cast<FakeComponentBase*>(cameraA)->SetEnabled(false);
    EXPECT_EQ(nullptr, FindMainCamera());
}

TEST_F(GameObjectQueriesTest, BroadcastSkipsObjectsDestroyedOrMadeDuringIt)
{
    std::vector<GameObject*> objects;
    for (const char* name : { "a", "b", "c" })
    {
        objects.push_back(NewSceneObject(name));
        AddComponentByName(*objects.back(), "Rigidbody", nullptr);
    }
    GameObject* inactive = NewSceneObject("inactive");
    AddComponentByName(*inactive, "Rigidbody", nullptr);
    inactive->DeactivateSelf(0);
    // Ascending ids: the newest run-time object ("c") comes first and destroys "a", not reached yet.
    FakeComponentBase* first = static_cast<FakeComponentBase*>(objects[2]->FindComponentExact(ClassID_Rigidbody));
    first->onMessage = [&](FakeComponentBase&, int) {
        DestroyObjectWithChecks(objects[0], false);
        GameObject* late = NewSceneObject("late");
        AddComponentByName(*late, "Rigidbody", nullptr);
    };
    SceneEvents().clear();
    SendMessageToAllGameObjects(kOnLevelWasLoaded, MessageData::FromInt(3));
    std::vector<std::string> messages;
    for (const std::string& event : SceneEvents())
        if (event.rfind("message:", 0) == 0)
            messages.push_back(event);
    EXPECT_EQ((std::vector<std::string>{ "message:c:OnLevelWasLoaded", "message:b:OnLevelWasLoaded" }), messages);
}

TEST_F(GameObjectQueriesTest, ComponentsOfAClassOrScript)
{
    FakeManagedClass base = { "Base", "Game", nullptr, {}, false };
    FakeManagedClass derived = { "Derived", "Game", &base, {}, false };
    FakeMonoScript* baseScript = TestScriptingHost().AddScript(base);
    FakeMonoScript* derivedScript = TestScriptingHost().AddScript(derived);
    GameObject* gameObject = NewSceneObject("obj");
    Component* collider = AddComponentByName(*gameObject, "BoxCollider", nullptr);
    Component* behaviour = AddComponentInternal(*gameObject, ClassID_MonoBehaviour, derivedScript, nullptr);
    ASSERT_NE(nullptr, behaviour);

    EXPECT_EQ(collider, FindComponentOfClassOrScript(*gameObject, ClassID_Collider, nullptr));
    EXPECT_EQ(behaviour, FindComponentOfClassOrScript(*gameObject, ClassID_MonoBehaviour, baseScript));
    EXPECT_EQ(behaviour, FindComponentOfClassOrScript(*gameObject, ClassID_MonoBehaviour, derivedScript));
    EXPECT_EQ(nullptr, FindComponentOfClassOrScript(*gameObject, ClassID_MonoBehaviour, nullptr));
    FakeManagedClass unrelated = { "Unrelated", "", nullptr, {}, false };
    EXPECT_EQ(nullptr, FindComponentOfClassOrScript(*gameObject, ClassID_MonoBehaviour, TestScriptingHost().AddScript(unrelated)));
}

TEST_F(GameObjectQueriesTest, ObjectToString)
{
    GameObject* crate = NewSceneObject("Crate");
    Component* collider = AddComponentByName(*crate, "BoxCollider", nullptr);
    FakeManagedClass mover = { "Mover", "Game", nullptr, {}, false };
    FakeManagedClass plain = { "Plain", "", nullptr, {}, false };
    Component* namespaced = AddComponentInternal(*crate, ClassID_MonoBehaviour, TestScriptingHost().AddScript(mover), nullptr);
    Component* bare = AddComponentInternal(*crate, ClassID_MonoBehaviour, TestScriptingHost().AddScript(plain), nullptr);
    static_cast<FakeComponentBase*>(bare)->script = nullptr;

    EXPECT_EQ("Crate (TarnuEngine.BoxCollider)", ObjectToString(collider));
    EXPECT_EQ("Crate (TarnuEngine.GameObject)", ObjectToString(crate));
    EXPECT_EQ("Crate (Game.Mover)", ObjectToString(namespaced));
    EXPECT_EQ("Crate ()", ObjectToString(bare));
    EXPECT_EQ("null", ObjectToString(nullptr));
}
