// The script message table built per script class: malformed message methods are reported with
// their exact text and never called; the script type of unusable classes.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"

using Tarnu::GameObject;

namespace
{
class ScriptMessageTableTest : public MonoBehaviourTest {};

// Pairs a fixture class with the one message its loading must log.
struct MalformedCase
{
    const char* className;
    const char* message;
};

// Each class here may have a single malformed method, since the test accepts exactly one message
// per class. The texts are compared whole, including line breaks and the space after "type:".
const MalformedCase kMalformedCases[] = {
    { "UpdateAsCoroutine", "Script error: Update() can not be a coroutine." },
    { "AwakeWithParameter", "Script error: Awake() can not take parameters." },
    { "NetworkViewWithoutParameters", "Script error: OnSerializeNetworkView.\nThe function must have exactly 2 parameters.\nThe function will be ignored." },
    { "QuitWithParameter", "Script error: OnApplicationQuit\nThe message may not have any parameters.\nThe message will be ignored." },
    { "PauseWithTwoParameters", "Script error: OnApplicationPause\nThe message must have 0 or 1 parameters.\nThe message will be ignored." },
    { "LevelLoadedWithString", "Script error: OnLevelWasLoaded\nThis message parameter has to be of type: \nThe message will be ignored." },
    { "UpdateHiddenByParameter", "Script error: Update() can not take parameters." },
};

TEST_F(ScriptMessageTableTest, MalformedMessageMethodsAreReportedOnceAndNeverCalled)
{
    for (const MalformedCase& entry : kMalformedCases)
    {
        SCOPED_TRACE(entry.className);
        std::vector<std::string> messages;
        {
            // The capture covers only the loading of the script, so the report is shown to come
            // from there and not from attaching or calling it. The messages are copied out before
            // the capture ends with this block.
            LogCapture log;
            FixtureScript(entry.className);
            messages = log.Messages();
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], entry.message);

        GameObject* gameObject = NewGameObject(entry.className);
        MonoBehaviour* behaviour = AddScript(*gameObject, entry.className);
        ASSERT_NE(behaviour, nullptr);
        // Attaching and stepping a frame give Awake and Update their chance to run, and the three
        // sends below do the same for pause, level load and quit. The empty trace at the end then
        // covers every kind of method in the table.
        StepFrame();
        MessageData pause = MessageData::FromBool(true);
        gameObject->SendMessageToComponents(kOnApplicationPause, pause);
        MessageData level = MessageData::FromInt(2);
        gameObject->SendMessageToComponents(kOnLevelWasLoaded, level);
        MessageData none;
        gameObject->SendMessageToComponents(kOnApplicationQuit, none);
        EXPECT_EQ(TakeTrace(), "");
        DestroyObjectWithChecks(gameObject, false);
    }
}

// Start has two slots, a plain one and one for starting it as a coroutine. The Start of Lifecycle
// fills both with the same method, while that of MainAndStart fills only the coroutine slot. A
// null plain slot therefore does not mean that the class has no Start.
TEST_F(ScriptMessageTableTest, StartSlotsFollowTheReturnType)
{
    MonoScriptCache* plain = FixtureScript("Lifecycle")->GetScriptCache();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->methods[kStartSlot], nullptr);
    EXPECT_EQ(plain->methods[kStartSlot], plain->methods[kCoroutineStartSlot]);

    MonoScriptCache* coroutine = FixtureScript("MainAndStart")->GetScriptCache();
    EXPECT_EQ(coroutine->methods[kStartSlot], nullptr);
    EXPECT_NE(coroutine->methods[kCoroutineStartSlot], nullptr);
    EXPECT_EQ(coroutine->methods[kMainSlot], coroutine->methods[kCoroutineMainSlot]);
}

TEST_F(ScriptMessageTableTest, ScriptTypes)
{
    struct TypeCase
    {
        const char* className;
        int scriptType;
    };
    // The `1 suffix is how .NET metadata names a class with one type parameter, so the generic
    // class has to be looked up with it.
    const TypeCase cases[] = {
        { "Lifecycle", MonoScriptType::MonoBehaviourDerived },
        { "AbstractScript", MonoScriptType::ClassIsAbstract },
        { "NotAScript", MonoScriptType::NotDerived },
        { "GenericScript`1", MonoScriptType::ClassIsUnusable },
    };
    for (const TypeCase& entry : cases)
    {
        SCOPED_TRACE(entry.className);
        // An unusable class still gets a cache object, but with an empty method list, so its slots
        // must not be indexed the way the test above does for usable classes.
        MonoScript* script = FixtureScript(entry.className);
        EXPECT_EQ(script->GetScriptType(), entry.scriptType);
        if (entry.scriptType != MonoScriptType::MonoBehaviourDerived)
            EXPECT_TRUE(script->GetScriptCache()->methods.empty());
    }

    // Built by hand with a name that no fixture class has, so that Rebind itself meets the failed
    // lookup. The script then reports ClassNotFound and a null class, and the test has to destroy
    // it.
    MonoScript* missing = static_cast<MonoScript*>(ProduceObjectOfClass(ClassID_MonoScript, 0, kMemBaseObject, CreationModeDefault));
    missing->SetNames("NoSuchClass", "MonoBehaviourFixtures", "MonoBehaviourFixtures.dll");
    missing->Rebind();
    EXPECT_EQ(missing->GetScriptType(), MonoScriptType::ClassNotFound);
    EXPECT_EQ(missing->GetClass(), nullptr);
    DestroyUnregisteredObject(missing);
}

TEST_F(ScriptMessageTableTest, ScriptsBindByFullAssemblyNameAndNameTheirClass)
{
    MonoScript* script = FixtureScript("Receiver");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check. It leaves the version number itself open.
    EXPECT_EQ(script->GetAssemblyName().rfind("MonoBehaviourFixtures, Version=", 0), 0u) << script->GetAssemblyName().c_str();
    EXPECT_EQ(script->GetScriptFullClassName(), "MonoBehaviourFixtures.Receiver");
    // The assembly may be given by its full name as well as by its file name; this rebinding with
    // the full name must find the same class.
    script->SetNames("Receiver", "MonoBehaviourFixtures", script->GetAssemblyName());
    script->Rebind();
    EXPECT_EQ(script->GetClass(), FixtureClass("Receiver"));

    // With an empty namespace the full name is the bare class name, without a leading dot.
    script->SetNames("Receiver", "", "");
    EXPECT_EQ(script->GetScriptFullClassName(), "Receiver");
    // The script came from FixtureScript and is not destroyed here, so its names and binding are
    // put back for later users.
    script->SetNames("Receiver", "MonoBehaviourFixtures", "MonoBehaviourFixtures.dll");
    script->Rebind();
}
}
