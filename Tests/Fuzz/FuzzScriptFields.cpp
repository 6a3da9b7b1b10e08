// Script-field data of behaviours, inside the engine with the real managed runtime: arbitrary
// bytes read into a fresh instance of the script-field fixture class "Mixed" (every kind of field:
// values, texts, arrays, lists, nested classes and structs, engine types, object references),
// which is then written out again and described by its own managed code.
// With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes the seed there: the fields
// of a filled instance, so the seed follows the fixture class.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <mono/jit/jit.h>

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
ScriptingClass* gMixed = nullptr;

void Invoke(MonoObject* target, const char* name, void** arguments, int count)
{
    MonoMethod* method = mono_class_get_method_from_name(gMixed, name, count);
    MonoObject* exception = nullptr;
    if (method != nullptr)
        mono_runtime_invoke(method, target, arguments, &exception);
    if (method == nullptr || exception != nullptr)
        std::abort(); // the fixture's own code must not fail on what the engine read
}

dynamic_array<uint8_t> WriteFields(MonoObject* object)
{
    dynamic_array<uint8_t> data;
    MemoryCacheWriter writer(data);
    WriteStreamTransfer transfer(kNoTransferInstructionFlags);
    transfer.SetWriter(writer);
    TransferManagedObject(transfer, object, gMixed);
    transfer.Finish();
    return data;
}

void WriteSeed(const char* folder)
{
    MonoObject* transform = GetOrCreateManagedObject(Tarnu::GetTransformOf(*CreateGameObject("seed", "Transform", nullptr)));
    MonoObject* filled = mono_object_new(mono_domain_get(), gMixed);
    void* arguments[] = { transform };
    Invoke(filled, "Fill", arguments, 1);
    dynamic_array<uint8_t> data = WriteFields(filled);
    WriteScratchFile(JoinPath(folder, "mixed-filled"), data.data(), data.size());
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceEngineLog();
    MonoImage* fixtures = StartEngineWithScriptFixtures(TARNU_FUZZ_DATA_FOLDER, TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY);
    if (fixtures == nullptr || (gMixed = mono_class_from_name(fixtures, "ScriptFieldFixtures", "Mixed")) == nullptr)
        std::abort();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
        WriteSeed(seeds);
    // Before the exit-time leak check, so that only records no managed owner frees are reported.
    std::atexit(FinalizeUnreachableManagedObjects);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data;
    data.assign(bytes, bytes + size);
    MonoObject* instance = mono_object_new(mono_domain_get(), gMixed);
    MemoryCacheReader reader(data);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, data.size());
    TransferManagedObject(transfer, instance, gMixed);
    transfer.Finish();
    WriteFields(instance);
    Invoke(instance, "Describe", nullptr, 0);
    return 0;
}
