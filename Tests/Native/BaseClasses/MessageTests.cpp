/*
 * Checks how messages get their ids and how a message sent to a game object finds handlers on its
 * components. The test environment registered the handlers per class; a script component is served
 * by a fallback that looks for a method of the message's name. Handlers write to the event log,
 * which the tests then compare. Ids and handler tables are shared by the whole process, so a test
 * that touches the registry must leave the ids as they were.
 */
#include "ObjectModelTestSupport.h"

using Tarnu::GameObject;

namespace
{
class MessageTest : public ObjectModelTest {};

TEST_F(MessageTest, MessageIdsFollowByteWiseNameOrder)
{
    struct Expected { const MessageDescriptor* descriptor; int id; };
    // Ids are positions in the sorted list of names: OnApplicationQuit 6, OnCollisionEnter 9,
    // OnLayersChanged 29, OnTransformChanged 40. A message added in the middle moves the ids
    // behind it, so this table and the count change together. -1 marks a message that is given no
    // id.
    const Expected table[] = {
        { &kOnTriggerEnter, 41 }, { &kOnTriggerExit, 42 }, { &kOnTriggerStay, 43 }, { &kOnCollisionEnter, 9 },
        { &kOnCollisionExit, 10 }, { &kOnCollisionStay, 11 }, { &kOnJointBreak, 28 }, { &kOnTransformChanged, 40 },
        { &kOnParticleCollision, 32 }, { &kOnDidModifyMeshValidity, 21 }, { &kOnDidModifyMeshDelete, 20 },
        { &kOnDidModifyMeshBounds, 19 }, { &kOnDidModifyMesh, 17 }, { &kOnDidModifyMeshBlendShapeCount, 18 },
        { &kOnLayersChanged, 29 }, { &kOnDestroyedComponent, -1 }, { &kOnDidAddComponent, 14 }, { &kOnBecameVisible, 8 },
        { &kOnBecameInvisible, 7 }, { &kOnWillRenderObject, 44 }, { &kOnPreCull, 36 }, { &kOnPostRender, 35 },
        { &kOnPreRender, 37 }, { &kOnControllerColliderHit, 13 }, { &kOnAnimatorMove, 2 }, { &kOnAnimatorMoveBuiltin, 3 },
        { &kOnAnimatorIK, 1 }, { &kForceRecreateCollider, 0 }, { &kShiftLightmapIndex, 46 }, { &kOnServerInitialized, 38 },
        { &kOnPlayerConnected, 33 }, { &kOnConnectedToServer, 12 }, { &kOnPlayerDisconnected, 34 },
        { &kOnDisconnectedFromServer, 25 }, { &kOnFailedToConnect, 26 }, { &kOnFailedToConnectToMasterServer, 27 },
        { &kOnDisconnectedFromMasterServer, 24 }, { &kOnMasterServerEvent, 31 }, { &kOnLevelWasLoaded, 30 },
        { &kOnApplicationPause, 5 }, { &kOnApplicationFocus, 4 }, { &kOnApplicationQuit, 6 }, { &kOnTerrainChanged, 39 },
        { &kSetLightmapIndex, 45 }, { &kOnDidModifyAnimatorController, 15 }, { &kOnDidModifyMotion, 22 },
        { &kOnDidVelocityChange, 23 }, { &kOnDidModifyAvatar, 16 },
    };
    MessageRegistry& registry = GetMessageRegistry();
    EXPECT_EQ(47, registry.GetMessageCount());
    for (const Expected& e : table)
    {
        EXPECT_EQ(e.id, e.descriptor->messageID) << e.descriptor->name;
        if (e.id < 0)
            continue;
        MessageRecord record = registry.GetMessage(e.id);
        EXPECT_STREQ(e.descriptor->name, record.name);
        EXPECT_EQ(e.descriptor->parameterType, record.parameterType);
        EXPECT_EQ(e.descriptor->options, record.options);
        EXPECT_EQ(e.id, registry.FindMessageID(e.descriptor->name));
    }
    EXPECT_STREQ("NetworkConnectionError", registry.GetMessage(26).scriptParameterName);
    EXPECT_EQ(-1, registry.FindMessageID("OnDestroyedComponent"));
}

// Builds the line that RecordHandler writes. handlerClass is the class the handler was registered
// for, which may be a base of the receiver's class; that is how the tests tell an inherited
// handler from an own one.
std::string Received(const Object* receiver, const char* message, int handlerClass)
{
    return "message:" + std::to_string(receiver->GetInstanceID()) + ":" + message + ":" + std::to_string(handlerClass);
}

TEST_F(MessageTest, HandlersAreInheritedAndOwnHandlersWin)
{
    GameObject* gameObject = NewBareGameObject("Receiver");
    FakeBoxCollider* collider = AddComponent<FakeBoxCollider>(*gameObject);
    FakeMeshRenderer* renderer = AddComponent<FakeMeshRenderer>(*gameObject);
    ClearEventLog();

    MessageData none;
    // The box collider has no handler of its own and gets the one of Collider; the mesh renderer
    // likewise gets Renderer's for this message.
    gameObject->SendMessageToComponents(kOnLayersChanged, none);
    MessageData changed = MessageData::FromInt(1);
    // Renderer and MeshRenderer both have a handler for this message. The more derived one wins,
    // so the renderer leaves one line, not two.
    gameObject->SendMessageToComponents(kOnTransformChanged, changed);
    EXPECT_EQ((std::vector<std::string>{ Received(collider, "OnLayersChanged", ClassID_Collider),
                                         Received(renderer, "OnLayersChanged", ClassID_Renderer),
                                         Received(collider, "OnTransformChanged", ClassID_Collider),
                                         Received(renderer, "OnTransformChanged", ClassID_MeshRenderer) }),
              EventLog());

    // Messages without an id are never delivered; objects are sent to directly through the matrix.
    ClearEventLog();
    gameObject->SendMessageToComponents(kOnDestroyedComponent, none);
    SendMessageToObject(collider, kOnLayersChanged, none);
    SendMessageToObject(collider, kOnTransformChanged, changed);
    EXPECT_EQ((std::vector<std::string>{ Received(collider, "OnLayersChanged", ClassID_Collider),
                                         Received(collider, "OnTransformChanged", ClassID_Collider) }),
              EventLog());
    EXPECT_TRUE(gameObject->HasMessageReceiver(kOnTransformChanged));
    for (Object* object : std::vector<Object*>{ collider, renderer, gameObject })
        DeleteObject(object);
}

TEST_F(MessageTest, MismatchingParameterTypeIsReportedAndNeverDelivered)
{
    // Logged once while the environment built the handler tables, so it is looked up in the
    // start-up log and not in a capture of this test.
    EXPECT_NE(std::find(StartupLog().begin(), StartupLog().end(),
                        "The message: OnDidAddComponent in the class with classID: 82 uses a parameter type that is different from the message's parameter type: 100000 != 2."),
              StartupLog().end());
    EXPECT_FALSE(GetMessageRegistry().HasMessageCallback(ClassID_AudioSource, kOnDidAddComponent.messageID));

    GameObject* gameObject = NewBareGameObject("Adder");
    FakeAudioSource* source = AddComponent<FakeAudioSource>(*gameObject);
    FakeMeshFilter* filter = AddComponent<FakeMeshFilter>(*gameObject);
    // Only the mesh filter hears about its own attachment (the audio source's handler is dropped).
    EXPECT_EQ(Received(filter, "OnDidAddComponent", ClassID_MeshFilter), EventLog().back());
    // rfind with position 0 matches at the start of the string alone, so this counts message lines
    // and passes over other events.
    EXPECT_EQ(1, std::count_if(EventLog().begin(), EventLog().end(), [](const std::string& e) { return e.rfind("message:", 0) == 0; }));
    for (Object* object : std::vector<Object*>{ source, filter, gameObject })
        DeleteObject(object);
}

TEST_F(MessageTest, ScriptFallbackHonoursTheOptionBits)
{
    GameObject* gameObject = NewBareGameObject("Scripted");
    FakeTransform* transform = AddComponent<FakeTransform>(*gameObject);
    FakeScript* script = AddComponent<FakeScript>(*gameObject);
    EXPECT_FALSE(gameObject->HasMessageReceiver(kOnCollisionEnter)); // the script lacks the method
    // The predicate and the fallback read this set at call time, so the answer changes without
    // attaching the script again.
    script->scriptMethods = { "OnCollisionEnter", "OnTransformChanged", "OnWillRenderObject" };
    EXPECT_TRUE(gameObject->HasMessageReceiver(kOnCollisionEnter));
    // The script has this method, but the message's options do not admit scripts, so the name
    // alone does not make it a receiver.
    EXPECT_FALSE(gameObject->HasMessageReceiver(kOnTransformChanged));
    ClearEventLog();

    MessageData none;
    gameObject->SendMessageToComponents(kOnCollisionEnter, none);
    gameObject->SendMessageToComponents(kOnTransformChanged, none); // option 0: not for scripts
    gameObject->SendMessageToComponents(kOnWillRenderObject, none);
    // Disabling matters only to messages with the skip bit, so the two OnWillRenderObject sends
    // leave one line.
    script->scriptEnabled = false;
    gameObject->SendMessageToComponents(kOnWillRenderObject, none); // option 4: skipped when disabled
    std::string id = std::to_string(script->GetInstanceID());
    EXPECT_EQ((std::vector<std::string>{ "script:" + id + ":OnCollisionEnter", "script:" + id + ":OnWillRenderObject" }), EventLog());
    for (Object* object : std::vector<Object*>{ transform, script, gameObject })
        DeleteObject(object);
}

TEST_F(MessageTest, EntryClassIdMustMatchTheComponent)
{
    // Corrupt data lists a mesh renderer under the box collider's class id: the collider handler
    // must not receive a mesh renderer. The repair after loading restores the real class id.
    GameObject* gameObject = NewBareGameObject("Corrupt");
    AddComponent<FakeTransform>(*gameObject);
    FakeMeshRenderer* renderer = AddComponent<FakeMeshRenderer>(*gameObject);
    // Index 1 because the transform was attached first. Collider does have a handler for
    // OnLayersChanged, so without a check of the entry against the object the message would be
    // delivered there.
    gameObject->GetComponentContainer()[1].classID = ClassID_BoxCollider;
    ClearEventLog();
    MessageData none;
    gameObject->SendMessageToComponents(kOnLayersChanged, none);
    EXPECT_TRUE(EventLog().empty());

    gameObject->CheckConsistency();
    EXPECT_EQ(ClassID_MeshRenderer, gameObject->GetComponentClassIDAtIndex(1));
    gameObject->SendMessageToComponents(kOnLayersChanged, none);
    EXPECT_EQ(std::vector<std::string>{ Received(renderer, "OnLayersChanged", ClassID_Renderer) }, EventLog());
    Object* transform = gameObject->GetComponentAtIndex(0);
    for (Object* object : std::vector<Object*>{ transform, renderer, gameObject })
        DeleteObject(object);
}

TEST_F(MessageTest, ConflictingDefinitionsAreReportedAndTheFirstIsKept)
{
    // Descriptors live as long as the process: they stay in the global list.
    static MessageDescriptor sOtherParameter("OnLayersChanged", kIntMessageParameter, MessageOptionNone);
    // This one clashes in its options, the one above in its parameter type. Both are
    // function-local, so they join the list when this test first runs and not at start-up.
    static MessageDescriptor sOtherOptions("OnApplicationQuit", kNoMessageParameter, MessageOptionNone);
    LogCapture capture;
    // Numbers the whole list again. A repeated name shares the id of its first definition, so the
    // count stays 47 and the ids known to the handler tables, which this test does not rebuild,
    // still hold.
    GetMessageRegistry().AssignMessageIDs();
    EXPECT_TRUE(capture.Contains("There are conflicting definitions of the message: OnLayersChanged. The parameter of one message has to be the same across all definitions of that message."));
    EXPECT_TRUE(capture.Contains("There are conflicting options of the message: OnApplicationQuit"));
    EXPECT_EQ(29, sOtherParameter.messageID);
    EXPECT_EQ(kNoMessageParameter, GetMessageRegistry().GetMessage(29).parameterType);
    EXPECT_EQ(MessageOptionScripts, GetMessageRegistry().GetMessage(6).options);
    EXPECT_EQ(47, GetMessageRegistry().GetMessageCount());
}
}
