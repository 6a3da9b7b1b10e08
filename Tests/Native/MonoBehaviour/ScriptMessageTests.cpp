// Messages by method name to the scripts of game objects, and component messages to scripts.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Scripting/ScriptMessages.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

using Tarnu::GameObject;

namespace
{
class ScriptMessageTest : public MonoBehaviourTest {};

// The return value tells whether a script received the message. A disabled component still does;
// an inactive game object or an unknown method name gives false.
TEST_F(ScriptMessageTest, DisabledScriptsReceiveAndInactiveObjectsDoNot)
{
    GameObject* active = NewGameObject("active");
    AddScript(*active, "Receiver")->SetEnabled(false);
    GameObject* inactive = NewGameObject("inactive", false);
    AddScript(*inactive, "Receiver");
    EXPECT_TRUE(SendMessageToScripts(*active, "Ping", nullptr));
    EXPECT_FALSE(SendMessageToScripts(*inactive, "Ping", nullptr));
    EXPECT_FALSE(SendMessageToScripts(*active, "NoSuchMethod", nullptr));
    // A single entry for three sends: neither refused send reached a script.
    EXPECT_EQ(TakeTrace(), "Ping:active");
    DestroyObjectWithChecks(active, false);
    DestroyObjectWithChecks(inactive, false);
}

// The first Receiver answers, the second script destroys the owner, and the third must not be
// called any more. The send still returns true because scripts had received the message before the
// walk stopped.
TEST_F(ScriptMessageTest, DestroyingTheGameObjectMidWalkStopsTheWalk)
{
    GameObject* gameObject = NewGameObject("target");
    // Taken before the send, because the pointer must not be used once the object is destroyed.
    // For the same reason the test does not destroy the object at its end.
    const int id = gameObject->GetInstanceID();
    AddScript(*gameObject, "Receiver");
    AddScript(*gameObject, "DestroysOwnerOnPing");
    AddScript(*gameObject, "Receiver");
    EXPECT_TRUE(SendMessageToScripts(*gameObject, "Ping", nullptr));
    EXPECT_FALSE(IsAlive(id));
    EXPECT_EQ(TakeTrace(), "Ping:target,Destroyer");
}

TEST_F(ScriptMessageTest, BroadcastReachesDescendantsAndUpwardsReachesTheRoot)
{
    GameObject* root = NewGameObject("root");
    GameObject* child = NewGameObject("child");
    GameObject* grandchild = NewGameObject("grandchild");
    SetParent(*child, *root);
    SetParent(*grandchild, *child);
    for (GameObject* gameObject : { root, child, grandchild })
        AddScript(*gameObject, "Receiver");
    // A broadcast calls the parent before its descendants; the upward send below visits the same
    // chain in reverse, starting with the object it was given.
    EXPECT_TRUE(ScriptBroadcastMessage(*root, "Ping", nullptr, 0));
    EXPECT_EQ(TakeTrace(), "Ping:root,Ping:child,Ping:grandchild");
    EXPECT_TRUE(ScriptSendMessageUpwards(*grandchild, "Ping", nullptr, 7));
    EXPECT_EQ(TakeTrace(), "Ping:grandchild,Ping:child,Ping:root");
    DestroyObjectWithChecks(root, false);
}

TEST_F(ScriptMessageTest, ArgumentsConvertToTheParameterOrGoThroughReflection)
{
    GameObject* gameObject = NewGameObject("numbers");
    AddScript(*gameObject, "Receiver");
    int32_t seven = 7;
    // Arguments travel as managed objects, so a plain int has to be boxed first.
    MonoObject* boxedInt = mono_value_box(mono_domain_get(), mono_get_int32_class(), &seven);
    EXPECT_TRUE(SendMessageToScripts(*gameObject, "Number", boxedInt));
    EXPECT_EQ(TakeTrace(), "Number:7");

    LogCapture log;
    MonoString* text = mono_string_new(mono_domain_get(), "12");
    // True although the method body never ran: the result says that a script has the method, not
    // that the call succeeded.
    EXPECT_TRUE(SendMessageToScripts(*gameObject, "Count", reinterpret_cast<MonoObject*>(text)));
    // The string cannot be an int: reflection refuses it (the exception is reported).
    EXPECT_EQ(TakeTrace(), "");

    // A null argument counts as no argument. Count needs one, so the call is refused with a
    // message, and the send again returns true.
    EXPECT_TRUE(SendMessageToScripts(*gameObject, "Count", nullptr));
    EXPECT_EQ(log.Count("Failed to call function Count of class Receiver\nCalling function Count with no parameters but the function requires 1."), 1);
    DestroyObjectWithChecks(gameObject, false);
}

TEST_F(ScriptMessageTest, ScriptsSendToGameObjectsThroughTheBindings)
{
    GameObject* gameObject = NewGameObject("bound");
    MonoBehaviour* behaviour = AddScript(*gameObject, "Receiver");
    MonoObject* managedGameObject = GetOrCreateManagedObject(gameObject);
    MonoString* method = mono_string_new(mono_domain_get(), "Ping");
    // The object has neither parent nor children, so each of the three ways of sending reaches its
    // one script exactly once.
    CallStatic("Messages", "Send", { managedGameObject, method, nullptr });
    CallStatic("Messages", "Broadcast", { managedGameObject, method });
    CallStatic("Messages", "Upwards", { managedGameObject, method });
    EXPECT_EQ(TakeTrace(), "Ping:bound,Ping:bound,Ping:bound");
    // For a script component the managed object is the script instance itself, so asking for one
    // must not create a second wrapper.
    EXPECT_EQ(GetOrCreateManagedObject(behaviour), behaviour->GetInstance());
    DestroyObjectWithChecks(gameObject, false);
}
}
