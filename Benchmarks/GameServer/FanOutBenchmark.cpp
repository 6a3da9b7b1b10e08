// A walk told to the 200 others in a scene: encoded once and appended to each receiver's byte
// buffer (as the game server queues it), beside the obvious way: serialised and framed again for
// each receiver into a string of its own, kept in a queue of frames.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "Tools/ServerKit/FrameCodec.h"
#include "Tools/ServerKit/ServerConnection.h"
#include "socket_struct.pb.h"

namespace
{

constexpr int kReceivers = 200;
constexpr int32_t kWalkId = 10406;
// The queues start over after this many walks, so that they hold what a town sends in a moment.
constexpr int kWalksKept = 256;

socket_struct::SocketStruct245 Walk()
{
    socket_struct::SocketStruct245 walk;
    walk.set_field1(123456);
    walk.mutable_field2()->set_field1(12.5f);
    walk.mutable_field2()->set_field3(-3.25f);
    return walk;
}

std::vector<std::unique_ptr<serverkit::ServerConnection>> Receivers()
{
    std::vector<std::unique_ptr<serverkit::ServerConnection>> receivers;
    for (int i = 0; i < kReceivers; ++i)
    {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0)
            break;
        receivers.push_back(std::make_unique<serverkit::ServerConnection>(i, pair[0], nullptr));
        close(pair[1]);
    }
    return receivers;
}

void BM_FanOut_EncodedOnceIntoByteBuffers(benchmark::State& state)
{
    socket_struct::SocketStruct245 walk = Walk();
    auto receivers = Receivers();
    std::string encoded;
    int walks = 0;
    for (auto _ : state)
    {
        if (++walks % kWalksKept == 0)
        {
            state.PauseTiming();
            receivers = Receivers();
            state.ResumeTiming();
        }
        walk.SerializeToString(&encoded);
        for (auto& to : receivers)
            to->QueueFrame(kWalkId, encoded);
    }
    state.SetItemsProcessed(state.iterations() * kReceivers);
}

void BM_FanOut_EncodedForEachIntoFrameQueues(benchmark::State& state)
{
    socket_struct::SocketStruct245 walk = Walk();
    std::vector<std::deque<std::string>> queues(kReceivers);
    int walks = 0;
    for (auto _ : state)
    {
        if (++walks % kWalksKept == 0)
        {
            state.PauseTiming();
            queues.assign(kReceivers, {});
            state.ResumeTiming();
        }
        for (auto& to : queues)
            to.push_back(serverkit::EncodeFrame(kWalkId, walk.SerializeAsString()));
    }
    state.SetItemsProcessed(state.iterations() * kReceivers);
}

} // namespace

BENCHMARK(BM_FanOut_EncodedOnceIntoByteBuffers);
BENCHMARK(BM_FanOut_EncodedForEachIntoFrameQueues);

BENCHMARK_MAIN();
