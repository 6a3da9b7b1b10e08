// Loading script fields: many behaviours of a class with mixed fields (scalars, strings, math
// values, arrays, lists, nested objects, styles) read through the read transfer into fresh
// instances, against the script filling the same values itself (the runtime's cost of the objects
// a read must create), copying the same bytes (the bandwidth floor) and writing them.

#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "Benchmarks/FixedIterations.h"
#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/Thread.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Support/ScriptFixtures.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
constexpr int kBehaviourCount = 256;

// The engine with the fixture assembly, staged in a data folder removed at exit.
bool StartWithFixtures()
{
    static TempFolder data("tarnu-scriptfield-bench-");
    return StartScriptFixtures(data.Path(), TARNU_ENGINE_ASSEMBLY, TARNU_FIXTURE_ASSEMBLY, "ScriptFieldFixtures") != nullptr;
}

MonoClass* MixedClass()
{
    return FixtureClass("Mixed");
}

// One filled instance's script fields as written data.
dynamic_array<uint8_t> WrittenMixedFields()
{
    MonoClass* klass = MixedClass();
    MonoObject* source = mono_object_new(mono_domain_get(), klass);
    void* arguments[] = { nullptr };
    MonoObject* exception = nullptr;
    mono_runtime_invoke(mono_class_get_method_from_name(klass, "Fill", 1), source, arguments, &exception);
    dynamic_array<uint8_t> data;
    MemoryCacheWriter writer(data);
    WriteStreamTransfer transfer(kNoTransferInstructionFlags);
    transfer.SetWriter(writer);
    TransferManagedObject(transfer, source, klass);
    transfer.Finish();
    return data;
}

// The fresh behaviours of a batch and their release: outside the measure (Benchmarks/run-table
// leaves functions named "*Untimed" out of its counts, as the timer leaves them out when paused).
__attribute__((noinline)) std::vector<uint32_t> NewBehavioursUntimed(MonoClass* klass)
{
    std::vector<uint32_t> handles;
    for (int i = 0; i < kBehaviourCount; ++i)
        handles.push_back(mono_gchandle_new(mono_object_new(mono_domain_get(), klass), false));
    return handles;
}

__attribute__((noinline)) void FreeHandlesUntimed(const std::vector<uint32_t>& handles)
{
    for (uint32_t handle : handles)
        mono_gchandle_free(handle);
}

void BM_ReadScriptFields(benchmark::State& state)
{
    MonoClass* klass = MixedClass();
    dynamic_array<uint8_t> data = WrittenMixedFields();
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<uint32_t> handles = NewBehavioursUntimed(klass);
        state.ResumeTiming();
        for (uint32_t handle : handles)
        {
            MemoryCacheReader reader(data);
            ReadStreamTransfer transfer;
            transfer.SetReader(reader, 0, data.size());
            TransferManagedObject(transfer, mono_gchandle_get_target(handle), klass);
            benchmark::DoNotOptimize(transfer.Finish());
        }
        state.PauseTiming();
        FreeHandlesUntimed(handles);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
    state.SetBytesProcessed(state.iterations() * kBehaviourCount * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_ReadScriptFields)->Apply(IterationsFromEnvironment)->Unit(benchmark::kMicrosecond);

void BM_WriteScriptFields(benchmark::State& state)
{
    MonoClass* klass = MixedClass();
    dynamic_array<uint8_t> data = WrittenMixedFields();
    std::vector<uint32_t> handles = NewBehavioursUntimed(klass);
    for (uint32_t handle : handles)
    {
        MemoryCacheReader reader(data);
        ReadStreamTransfer transfer;
        transfer.SetReader(reader, 0, data.size());
        TransferManagedObject(transfer, mono_gchandle_get_target(handle), klass);
    }
    for (auto _ : state)
    {
        for (uint32_t handle : handles)
        {
            dynamic_array<uint8_t> output;
            MemoryCacheWriter writer(output);
            WriteStreamTransfer transfer(kNoTransferInstructionFlags);
            transfer.SetWriter(writer);
            TransferManagedObject(transfer, mono_gchandle_get_target(handle), klass);
            benchmark::DoNotOptimize(transfer.Finish());
        }
    }
    FreeHandlesUntimed(handles);
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
}
BENCHMARK(BM_WriteScriptFields)->Unit(benchmark::kMicrosecond);

// The script building the same values itself (its Fill method, entered directly): the runtime's
// cost of the strings, arrays, lists and nested objects a read into a fresh instance must create.
void BM_FillScriptFieldsFromScript(benchmark::State& state)
{
    MonoClass* klass = MixedClass();
    typedef void (*FillEntry)(MonoObject* self, MonoObject* transform, MonoException** exception);
    FillEntry fill = reinterpret_cast<FillEntry>(mono_method_get_unmanaged_thunk(mono_class_get_method_from_name(klass, "Fill", 1)));
    for (auto _ : state)
    {
        state.PauseTiming();
        std::vector<uint32_t> handles = NewBehavioursUntimed(klass);
        state.ResumeTiming();
        for (uint32_t handle : handles)
        {
            MonoException* exception = nullptr;
            fill(mono_gchandle_get_target(handle), nullptr, &exception);
            benchmark::DoNotOptimize(exception);
        }
        state.PauseTiming();
        FreeHandlesUntimed(handles);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
}
BENCHMARK(BM_FillScriptFieldsFromScript)->Apply(IterationsFromEnvironment)->Unit(benchmark::kMicrosecond);

// The floor: the same bytes copied once per behaviour.
void BM_CopyFieldBytes(benchmark::State& state)
{
    dynamic_array<uint8_t> data = WrittenMixedFields();
    std::vector<uint8_t> target(data.size());
    for (auto _ : state)
    {
        for (int i = 0; i < kBehaviourCount; ++i)
        {
            std::memcpy(target.data(), data.data(), data.size());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBehaviourCount);
    state.SetBytesProcessed(state.iterations() * kBehaviourCount * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_CopyFieldBytes)->Unit(benchmark::kMicrosecond);
}

int main(int argc, char** argv)
{
    // The labelled allocators serve the engine as in the player (the test environment alone
    // leaves every label on the fallback heap), and compiled methods are entered directly as there.
    RecordMainThread();
    InitializeMemoryForThread();
    EnableScriptingDirectCalls();
    if (!StartWithFixtures())
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
