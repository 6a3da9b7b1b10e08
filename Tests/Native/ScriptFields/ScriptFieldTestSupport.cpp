/*
 * Starts the scripting fixtures once for the test process and gives tests helpers to create
 * managed objects, call their methods, read their fields and pass them through the write, read,
 * type tree and remap transfers. Each transfer helper sets up its own transfer and then hands the
 * object to TransferManagedObject, so the bytes WriteFields returns can go straight into
 * ReadFields. NewInstance looks classes up in the running domain, so the environment's SetUp must
 * have run before it.
 */
#include "Tests/Native/ScriptFields/ScriptFieldTestSupport.h"

#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/TimeManager.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"

namespace
{
class ScriptFieldEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_NE(StartScriptFixtures(TARNU_SCRIPTFIELD_TEST_DATA, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "ScriptFieldFixtures"), nullptr);
    }

    void TearDown() override { FinalizeUnreachableManagedObjects(); }
};

::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new ScriptFieldEnvironment);
}

ScriptingObject* NewInstance(const char* className)
{
    ScriptingClass* klass = FixtureClass(className);
    EXPECT_NE(klass, nullptr) << className;
    // EXPECT lets the code go on, so a class that was not found becomes a null result here and
    // never reaches the runtime.
    return klass != nullptr ? mono_object_new(mono_domain_get(), klass) : nullptr;
}

MonoObject* Call(MonoObject* target, ScriptingClass* klass, const char* method, std::vector<void*> arguments)
{
    // The lookup goes by name and number of arguments only, so overloads with the same count
    // cannot be told apart.
    MonoMethod* found = mono_class_get_method_from_name(klass, method, static_cast<int>(arguments.size()));
    EXPECT_NE(found, nullptr) << method;
    return InvokeChecked(found, target, arguments);
}

MonoObject* FieldObject(MonoObject* object, const char* field)
{
    MonoObject* value = nullptr;
    mono_field_get_value(object, mono_class_get_field_from_name(mono_object_get_class(object), field), &value);
    return value;
}

// T must have the size and layout of the field, because the runtime copies the field's bytes over
// value.
template<class T> T FieldValue(MonoObject* object, const char* field)
{
    T value{};
    mono_field_get_value(object, mono_class_get_field_from_name(mono_object_get_class(object), field), &value);
    return value;
}
// The template's body is visible only in this source file, so a type used elsewhere needs an
// instantiation here; int32_t gets its own through FieldInt.
template float FieldValue<float>(MonoObject*, const char*);
template Vector3f FieldValue<Vector3f>(MonoObject*, const char*);

int32_t FieldInt(MonoObject* object, const char* field) { return FieldValue<int32_t>(object, field); }

dynamic_array<uint8_t> WriteFields(MonoObject* object)
{
    dynamic_array<uint8_t> data;
    MemoryCacheWriter writer(data);
    WriteStreamTransfer transfer(kNoTransferInstructionFlags);
    transfer.SetWriter(writer);
    TransferManagedObject(transfer, object, mono_object_get_class(object));
    EXPECT_TRUE(transfer.Finish());
    return data;
}

size_t ReadFields(MonoObject* object, dynamic_array<uint8_t>& data)
{
    MemoryCacheReader reader(data);
    ReadStreamTransfer transfer;
    // The range spans the whole of data, so a returned position below data.size() means that bytes
    // were left unread.
    transfer.SetReader(reader, 0, data.size());
    TransferManagedObject(transfer, object, mono_object_get_class(object));
    return transfer.Finish();
}

void BuildFieldTree(ScriptingClass* klass, MonoObject* object, TypeTree& tree)
{
    tree = TypeTree();
    TypeTreeBuildTransfer transfer(tree, kNoTransferInstructionFlags, nullptr, 0);
    // The script fields become children of this open node, so EndField has to come after the
    // transfer.
    transfer.BeginField("Base", "MonoBehaviour", nullptr, kNoTransferFlags);
    TransferManagedObject(transfer, object, klass);
    transfer.EndField();
}

void RemapFields(MonoObject* object, GenerateIDFunctor& functor, bool writeBack)
{
    ReferenceRemapTransfer transfer(kNoTransferInstructionFlags, writeBack);
    transfer.SetGenerateIDFunctor(&functor);
    TransferManagedObject(transfer, object, mono_object_get_class(object));
}
