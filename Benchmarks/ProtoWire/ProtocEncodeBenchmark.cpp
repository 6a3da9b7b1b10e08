// Encode and decode of the benchmark batch through protoc-generated C++ (libprotobuf): the
// reference for ProtoWireBenchmark.exe, which measures the same message on the managed runtime.
#include <benchmark/benchmark.h>

#include <string>

#include "Benchmarks/FixedIterations.h"
#include "bench.pb.h"

namespace
{
// The same content as BatchMessage.Build in ProtoWireBenchmark.cs.
void BuildBatch(bench::Batch& batch)
{
    batch.set_sequence(7);
    batch.set_title("battle-report");
    for (int i = 0; i < 20; ++i)
    {
        bench::Record* record = batch.add_records();
        record->set_id(i + 1);
        record->set_name("record-" + std::to_string(i));
        record->set_score((i % 2 == 0 ? 1 : -1) * static_cast<int64_t>(i) * 1000003);
        record->set_ratio(i * 0.5);
        for (int v = 0; v < 10; ++v)
            record->add_values(v * 37);
    }
    *batch.mutable_leader() = batch.records(0);
    for (int t = 0; t < 5; ++t)
        batch.add_tags("tag-" + std::to_string(t));
}

void BM_ProtocEncode(benchmark::State& state)
{
    bench::Batch batch;
    BuildBatch(batch);
    std::string out;
    for (auto _ : state)
    {
        out.clear();
        batch.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes_per_message"] = static_cast<double>(out.size());
}
BENCHMARK(BM_ProtocEncode)->Apply(IterationsFromEnvironment);

// A request of five integers built and encoded per message, as MsgSender.Send70 does on the
// managed side (SenderEncodeBenchmark.exe).
void BM_ProtocEncodeFiveInts(benchmark::State& state)
{
    std::string out;
    int i = 0;
    for (auto _ : state)
    {
        bench::FiveInts request;
        request.set_field1(i + 3);
        request.set_field2(i + 4);
        request.set_field3(i + 1);
        request.set_field4(i + 2);
        request.set_field5(i + 5);
        out.clear();
        request.SerializeToString(&out);
        benchmark::DoNotOptimize(out.data());
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProtocEncodeFiveInts);

void BM_ProtocDecode(benchmark::State& state)
{
    bench::Batch batch;
    BuildBatch(batch);
    const std::string wire = batch.SerializeAsString();
    bench::Batch decoded;
    for (auto _ : state)
    {
        decoded.Clear();
        bool ok = decoded.ParseFromString(wire);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProtocDecode)->Apply(IterationsFromEnvironment);

// Decoding into a new message each time, as the managed decoders do: every record and text is allocated.
void BM_ProtocDecodeFresh(benchmark::State& state)
{
    bench::Batch batch;
    BuildBatch(batch);
    const std::string wire = batch.SerializeAsString();
    for (auto _ : state)
    {
        bench::Batch decoded;
        bool ok = decoded.ParseFromString(wire);
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ProtocDecodeFresh)->Apply(IterationsFromEnvironment);
} // namespace

BENCHMARK_MAIN();
