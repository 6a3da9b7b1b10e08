// The script fields as part of a MonoBehaviour's own transfers: written after "m_Name", read back
// into the behaviour's instance, refused with one warning per class when the data cannot be placed.
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/ScriptFields/ScriptFieldTestSupport.h"

namespace
{
MonoBehaviour* NewBehaviour(const char* className, uint32_t propertiesHash = 0)
{
    MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(ProduceObjectOfClass(ClassID_MonoBehaviour, 0, kMemBaseObject, CreationModeDefault));
    // Without a class name the behaviour has no script and no instance, which is the state of a
    // behaviour whose script is missing.
    if (className != nullptr)
    {
        MonoScript* script = CreateMonoScriptForClass(FixtureClass(className));
        // The hash belongs to the script object, not to the behaviour, and it is what later reads
        // compare with the layout of the class.
        script->SetPropertiesHash(propertiesHash);
        behaviour->AssignScript(PPtr<MonoScript>(script));
    }
    return behaviour;
}

dynamic_array<uint8_t> WriteBehaviour(MonoBehaviour& behaviour)
{
    dynamic_array<uint8_t> data;
    MemoryCacheWriter writer(data);
    WriteStreamTransfer transfer(kNoTransferInstructionFlags);
    transfer.SetWriter(writer);
    behaviour.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return data;
}

void ReadBehaviour(MonoBehaviour& behaviour, dynamic_array<uint8_t>& data)
{
    MemoryCacheReader reader(data);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, data.size());
    behaviour.ReadSerialized(transfer);
}

void SetNumber(MonoObject* object, int32_t value)
{
    // The runtime copies a value field through the pointer it is given, so the field named
    // "number" has to be a 32-bit int in every class used here.
    mono_field_set_value(object, mono_class_get_field_from_name(mono_object_get_class(object), "number"), &value);
}

int CountStartingWith(const LogCapture& log, const std::string& prefix)
{
    int count = 0;
    for (const std::string& message : log.Messages())
        count += message.compare(0, prefix.size(), prefix) == 0;
    return count;
}
}

TEST(BehaviourScriptFields, FieldsFollowTheNameAndReadBackIntoTheInstance)
{
    MonoBehaviour* source = NewBehaviour("BoolThenInt");
    ASSERT_NE(source->GetInstance(), nullptr);
    SetNumber(source->GetInstance(), 77);
    dynamic_array<uint8_t> data = WriteBehaviour(*source);

    MonoBehaviour* copy = NewBehaviour("BoolThenInt");
    ReadBehaviour(*copy, data);
    EXPECT_EQ(FieldInt(copy->GetInstance(), "number"), 77);

    TypeTree tree;
    BuildObjectTypeTree(*source, tree, kNoTransferInstructionFlags);
    // At least four children are required so that the walk back over the last three stays inside
    // the list. Read from the end they are number, flag and m_Name, so the script fields follow
    // the name in declaration order.
    ASSERT_GE(tree.m_Children.size(), 4u);
    auto last = tree.m_Children.rbegin();
    EXPECT_STREQ(last->m_Name.c_str(), "number");
    EXPECT_STREQ((++last)->m_Name.c_str(), "flag");
    EXPECT_STREQ((++last)->m_Name.c_str(), "m_Name");
}

TEST(BehaviourScriptFields, MissingScriptTransfersOnlyItsOwnFieldsAndReportsUnreadDataOnce)
{
    MonoBehaviour* withScript = NewBehaviour("BoolThenInt");
    const size_t withFields = WriteBehaviour(*withScript).size();
    MonoBehaviour* missing = NewBehaviour(nullptr);
    dynamic_array<uint8_t> data = WriteBehaviour(*missing);
    // The two fields take 8 bytes: the bool is padded to 4 and the int takes 4 more. The same
    // number of bytes is then added behind the name, and the warning has to report exactly those
    // as unread.
    EXPECT_EQ(data.size() + 8, withFields);
    // Data of a behaviour whose script is gone: its stored fields follow its name.
    data.resize_initialized(data.size() + 8, 0);

    TypeTree tree;
    BuildObjectTypeTree(*missing, tree, kNoTransferInstructionFlags);
    EXPECT_STREQ(tree.m_Children.back().m_Name.c_str(), "m_Name");

    LogCapture log;
    ReadBehaviour(*missing, data);
    ReadBehaviour(*missing, data);
    // The data is read twice and must be reported only once.
    EXPECT_EQ(CountStartingWith(log, "The stored script data of a behaviour of '(missing script)' (8 bytes) is not read"), 1);
}

TEST(BehaviourScriptFields, TheLayoutHashFollowsTheFieldLayoutNotTheClass)
{
    const uint32_t hash = ComputeScriptFieldLayoutHash(FixtureClass("IntThenDouble"));
    // The twin has another name but the same fields, so its hash is equal. The hash therefore
    // cannot tell two classes of the same layout apart.
    EXPECT_EQ(hash, ComputeScriptFieldLayoutHash(FixtureClass("IntThenDoubleTwin")));
    EXPECT_NE(hash, ComputeScriptFieldLayoutHash(FixtureClass("BoolThenInt")));
}

TEST(BehaviourScriptFields, DataOfAnotherStoredLayoutIsReadWithOneInformativeWarning)
{
    const uint32_t current = ComputeScriptFieldLayoutHash(FixtureClass("IntThenDouble"));
    // The stored script reference names the script whose hash is compared.
    for (uint32_t stored : { 0u, current, current + 1, 0x12345678u })
    {
        MonoBehaviour* source = NewBehaviour("IntThenDouble", stored);
        SetNumber(source->GetInstance(), 5);
        dynamic_array<uint8_t> data = WriteBehaviour(*source);

        LogCapture log;
        // The copy starts without a script and gets it from the reference in the data, so the read
        // has to resolve the script before it can place the fields.
        MonoBehaviour* copy = NewBehaviour(nullptr);
        ReadBehaviour(*copy, data);
        ReadBehaviour(*copy, data);
        // A different hash leads only to a warning: the fields are still read, and the 5 arrives
        // in every round.
        EXPECT_EQ(FieldInt(copy->GetInstance(), "number"), 5) << stored;
        const int warnings = CountStartingWith(log, "The stored script fields of 'ScriptFieldFixtures.IntThenDouble' were written for another layout");
        // Reported once per class in the process: only the first mismatching hash logs.
        EXPECT_EQ(warnings, stored == current + 1 ? 1 : 0) << stored;
    }
}
