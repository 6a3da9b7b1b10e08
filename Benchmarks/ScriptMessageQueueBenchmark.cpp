// The native-to-script message queue's frame: n text messages appended, then delivered to a sink
// that only counts, beside the obvious alternative of a mutex-guarded vector of strings walked
// under its lock.
#include <benchmark/benchmark.h>

#include <mutex>
#include <string>
#include <vector>

#include "Classes/ScriptMessages/ScriptMessageQueue.h"

namespace
{
// Appends n messages and delivers them in each timed iteration, once through ScriptMessageQueue
// and once through a vector of PlainMessage behind a mutex. Both paths build the same three texts
// per message and end by adding up text lengths, so the difference lies in building, storing and
// walking the messages. The sums live outside the loops and reach DoNotOptimize, which keeps the
// walks from being discarded.
class CountingSink : public ScriptMessageSink
{
public:
    void Deliver(const ScriptMessage& message) override { bytes += message.argument.text.GetLength(); }
    size_t bytes = 0;
};

const char* const kText = "100001:sample-token-100001";

void BM_ScriptMessageQueue(benchmark::State& state)
{
    ScriptMessageQueue queue;
    CountingSink sink;
    for (auto _ : state)
    {
        for (int i = 0; i < state.range(0); ++i)
        {
            ScriptMessage message;
            message.objectName = ScriptMessageText("Global");
            message.methodName = ScriptMessageText("PelloraLoginSuccessCallback");
            message.argument = ScriptMessageArgument::String(kText);
            queue.Append(std::move(message));
        }
        queue.Deliver(sink);
    }
    benchmark::DoNotOptimize(sink.bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScriptMessageQueue)->Arg(1)->Arg(64);

struct PlainMessage
{
    // At 27 and 26 characters the method name and text outgrow the usual inline string buffers, so
    // each message allocates for them.
    std::string objectName;
    std::string methodName;
    std::string text;
};

void BM_MutexVectorOfStrings(benchmark::State& state)
{
    std::mutex mutex;
    std::vector<PlainMessage> messages;
    size_t bytes = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < state.range(0); ++i)
        {
            PlainMessage message{ "Global", "PelloraLoginSuccessCallback", kText };
            // Taken after the strings are built, so the lock covers only the push.
            std::lock_guard<std::mutex> lock(mutex);
            messages.push_back(std::move(message));
        }
        std::lock_guard<std::mutex> lock(mutex);
        for (const PlainMessage& message : messages)
            bytes += message.text.size();
        // Clearing keeps the vector's capacity, so later iterations do not regrow it.
        messages.clear();
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MutexVectorOfStrings)->Arg(1)->Arg(64);
}

BENCHMARK_MAIN();
