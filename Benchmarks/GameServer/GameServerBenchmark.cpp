// The game server under a mixed town load, beside the scenario server answering the same requests
// from fixed text: 200 loopback connections each keep one request in flight (the clock, the quest
// and friend lists, buying and selling a potion), and the run reports requests per second, requests
// per second per core of the server's thread, the p99 latency and the database's share of that
// thread's time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "Tests/Native/Support/TempFolder.h"
#include "Tools/GameServer/GameServer.h"
#include "Tools/ServerKit/FrameCodec.h"
#include "Tools/TestServer/TestServer.h"
#include "socket_struct.pb.h"

using namespace socket_struct;
using Clock = std::chrono::steady_clock;

namespace
{

// RunLoad drives all of them from one thread with poll, and each waits for its answer before it
// sends again, so this is also the most requests in flight at once.
constexpr int kConnections = 200;
// The merchant's health potions, bought by their goods id.
constexpr int32_t kPotionGoods = 1;
// Six passes over the ten steps of SendNext: 18 clock requests, 12 purchases, 12 of 10702, 12
// sales and 6 of 11003. With 200 connections a full run answers 12000 requests.
constexpr int kRequestsPerConnection = 60;

// Opens a blocking loopback connection and returns its descriptor, which the caller must close, or
// -1 when the connection fails.
int Connect(uint16_t port)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int on = 1;
    // Requests are small and each waits for an answer, so without this Nagle's algorithm could
    // hold one back and its delay would be counted as the server's latency.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

// One client's state, kept from Join through RunLoad. The assembler must stay with its socket,
// since a read can end inside a frame and the rest comes with the next one.
struct Connection
{
    int fd = -1;
    serverkit::FrameAssembler frames;
    // The item id that sales name; RunLoad replaces it whenever a 10215 or 10217 frame carries a
    // nonzero one.
    int64_t potion = 0;
    int sent = 0;
    // The reply id that ends the request in flight; 0 means that the connection has finished or
    // was closed, and RunLoad then reads it no more.
    int32_t awaiting = 0;
    Clock::time_point since;
};

// Sends one whole frame, with an empty body when body is null. A failed send just ends the call,
// so callers learn of a lost connection from their next read.
void SendFrame(Connection& c, int32_t id, const google::protobuf::Message* body)
{
    std::string bytes = serverkit::EncodeFrame(id, body ? body->SerializeAsString() : std::string());
    size_t done = 0;
    while (done < bytes.size())
    {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return, where SIGPIPE would end the whole benchmark.
        ssize_t n = send(c.fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

// Blocks until a frame of the id arrives (the others are read past); false on a close.
bool AwaitFrame(Connection& c, int32_t id, serverkit::Frame& frame)
{
    char buffer[65536];
    while (true)
    {
        // Frames already held come first: one read can bring several, and a recv while the awaited
        // one is in the assembler could block for good. Those behind the match stay for the next
        // call.
        while (c.frames.Next(frame) == serverkit::FrameAssembler::Status::kFrame)
            if (frame.id == id)
                return true;
        ssize_t n = recv(c.fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return false;
        c.frames.Append(buffer, static_cast<size_t>(n));
    }
}

// Signs the connection in, creates its role and enters the game with it.
bool Join(Connection& c, int index)
{
    serverkit::Frame frame;
    SocketStruct011 login;
    login.set_field1("load" + std::to_string(index));
    login.set_field2("password");
    SendFrame(c, 10102, &login);
    SocketStruct285 account;
    if (!AwaitFrame(c, 10102, frame) || !account.ParseFromString(frame.body))
        return false;
    // The two fields of the sign-in's answer are handed back in 10104, so this step cannot be sent
    // before that answer is parsed.
    SocketStruct013 game;
    game.set_field1(account.field1());
    game.set_field2(account.field2());
    SendFrame(c, 10104, &game);
    SocketStruct021 create;
    create.set_field1("Load" + std::to_string(index));
    SocketStruct093 role;
    if (!AwaitFrame(c, 10104, frame))
        return false;
    SendFrame(c, 10105, &create);
    // The creation sent as 10105 is answered under 10107, whose first field is the role id that
    // 10109 needs to enter.
    if (!AwaitFrame(c, 10107, frame) || !role.ParseFromString(frame.body))
        return false;
    SocketStruct083 enter;
    enter.set_field1(role.field1());
    SendFrame(c, 10109, &enter);
    return AwaitFrame(c, 10110, frame);
}

// The mix, one step per request: the terminal reply id of each.
int32_t SendNext(Connection& c)
{
    // Both purchases (places 1 and 7) come before a sale (places 4 and 9), so that there is a
    // potion to sell. The place is sent % 10: the 15th request, with sent at 14, takes place 4 and
    // sells.
    static const int kPattern[] = {0, 1, 2, 0, 3, 4, 0, 1, 2, 3};
    int step = kPattern[c.sent % 10];
    ++c.sent;
    // Stamped before the frame is encoded and sent, so the latency covers the client's own sending
    // too.
    c.since = Clock::now();
    SocketStruct083 clock;
    SocketStruct091 goods;
    SocketStruct041 sale;
    switch (step)
    {
    case 0:
        clock.set_field1(c.sent);
        SendFrame(c, 10110, &clock);
        return 10111;
    case 1:
        goods.set_field1(kPotionGoods);
        SendFrame(c, 11501, &goods);
        return 11502;
    // The reply id is not always the request's: 10702 is done at 10706, and RunLoad reads past
    // what comes between.
    case 2: SendFrame(c, 10702, nullptr); return 10706;
    case 3:
        sale.set_field1(c.potion);
        sale.set_field2(1);
        SendFrame(c, 10214, &sale);
        return 10206;
    default: SendFrame(c, 11003, nullptr); return 11003;
    }
}

// What one run measured. Refusals are counted among the requests as well, and latencies are in
// seconds, in order of arrival until Report sorts them.
struct LoadResult
{
    int64_t requests = 0;
    int64_t refusals = 0;
    double seconds = 0;
    std::vector<double> latencies;
};

// Starts one request on each connection, then lets each answer trigger that connection's next
// request. It ends when all connections have finished or closed, or when poll fails or sees
// nothing for five seconds.
LoadResult RunLoad(std::vector<Connection>& connections)
{
    LoadResult result;
    std::vector<pollfd> fds(connections.size());
    Clock::time_point start = Clock::now();
    for (size_t i = 0; i < connections.size(); ++i)
    {
        fds[i] = {connections[i].fd, POLLIN, 0};
        connections[i].awaiting = SendNext(connections[i]);
    }
    size_t done = 0;
    char buffer[65536];
    while (done < connections.size())
    {
        if (poll(fds.data(), fds.size(), 5000) <= 0)
            break;
        for (size_t i = 0; i < connections.size(); ++i)
        {
            Connection& c = connections[i];
            // A finished connection stays in the poll set, so the zero check keeps it from being
            // counted in done twice.
            if (!(fds[i].revents & POLLIN) || c.awaiting == 0)
                continue;
            ssize_t n = recv(c.fd, buffer, sizeof(buffer), 0);
            if (n <= 0)
            {
                c.awaiting = 0;
                ++done;
                continue;
            }
            c.frames.Append(buffer, static_cast<size_t>(n));
            serverkit::Frame frame;
            while (c.awaiting != 0 && c.frames.Next(frame) == serverkit::FrameAssembler::Status::kFrame)
            {
                // Item frames are looked at before the reply check, which would skip them; this is
                // how a sale learns the id of the potion just bought.
                if (frame.id == 10215 || frame.id == 10217)
                {
                    SocketStruct187 item;
                    if (item.ParseFromString(frame.body) && item.field1() != 0)
                        c.potion = item.field1();
                }
                // 10106 ends the request whatever was awaited, and is counted as a refusal.
                // Waiting on for the normal reply would leave the connection stuck.
                if (frame.id != c.awaiting && frame.id != 10106)
                    continue;
                result.refusals += frame.id == 10106;
                ++result.requests;
                result.latencies.push_back(std::chrono::duration<double>(Clock::now() - c.since).count());
                // sent already includes the request just answered, so it equals the limit exactly
                // when the last answer is in.
                if (c.sent == kRequestsPerConnection)
                {
                    c.awaiting = 0;
                    ++done;
                }
                else
                    c.awaiting = SendNext(c);
            }
        }
    }
    result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return result;
}

// Processor time used so far by the thread, or 0 if it cannot be read. The thread must not have
// been joined yet, as its handle is gone after that.
double ThreadCpuSeconds(std::thread& thread)
{
    clockid_t id;
    timespec t = {};
    if (pthread_getcpuclockid(thread.native_handle(), &id) != 0 || clock_gettime(id, &t) != 0)
        return 0;
    return t.tv_sec + t.tv_nsec * 1e-9;
}

void Report(benchmark::State& state, LoadResult& load, double serverCpu, double databaseSeconds)
{
    std::sort(load.latencies.begin(), load.latencies.end());
    // For 12000 latencies the index is 11880, which leaves 119 at or above it. The index stays
    // below the size, so only the empty case needs the guard.
    double p99 = load.latencies.empty() ? 0 : load.latencies[load.latencies.size() * 99 / 100];
    state.counters["requests"] = static_cast<double>(load.requests);
    state.counters["refused"] = static_cast<double>(load.refusals);
    state.counters["req_per_s"] = load.requests / load.seconds;
    // Requests per second of processor time: 12000 requests in 2 s that cost the thread 1.5 s give
    // 6000 per second and 8000 per core.
    state.counters["req_per_s_per_core"] = serverCpu > 0 ? load.requests / serverCpu : 0;
    state.counters["p99_ms"] = p99 * 1000;
    state.counters["db_share"] = serverCpu > 0 ? databaseSeconds / serverCpu : 0;
    state.SetIterationTime(load.seconds);
}

void BM_TownLoad_GameServer(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Declared before the server so that it is destroyed after it: the database lives in this
        // folder.
        TempFolder folder;
        gameserver::GameServer server;
        gameserver::GameServerOptions options;
        options.databasePath = folder.Path() + "/world.db";
        options.dataFolder = TARNU_SAMPLE_TABLES;
        std::string error;
        if (!server.Open(options, error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        std::thread serving([&] { server.Run(std::chrono::minutes(10)); });
        std::vector<Connection> connections(kConnections);
        bool joined = true;
        // The first failure stops the joining; connections not reached keep fd -1, which the
        // closing loop passes over.
        for (int i = 0; i < kConnections && joined; ++i)
            joined = (connections[i].fd = Connect(server.Port())) >= 0 && Join(connections[i], i);
        // Both readings start after the joins, so signing in and creating roles do not count
        // towards the load's cost.
        double cpuBefore = ThreadCpuSeconds(serving);
        double databaseBefore = server.DatabaseSeconds();
        LoadResult load = joined ? RunLoad(connections) : LoadResult{};
        double serverCpu = ThreadCpuSeconds(serving) - cpuBefore;
        double databaseSeconds = server.DatabaseSeconds() - databaseBefore;
        for (Connection& c : connections)
            if (c.fd >= 0)
                close(c.fd);
        // Stop and join also run when joining the game failed, before the return below: destroying
        // a thread that is still joinable would terminate the program.
        server.Stop();
        serving.join();
        if (!joined)
        {
            state.SkipWithError("a connection could not join the game");
            return;
        }
        Report(state, load, serverCpu, databaseSeconds);
    }
}

void BM_TownLoad_ScenarioServer(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::ifstream in(TARNU_TOWN_SCENARIO);
        std::stringstream text;
        text << in.rdbuf();
        testserver::Scenario scenario;
        std::string error;
        if (!testserver::ParseScenario(text.str(), "town", scenario, error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        testserver::TestServer server(std::move(scenario));
        if (!server.Listen(0, error))
        {
            state.SkipWithError(error.c_str());
            return;
        }
        std::thread serving([&] { server.Run(std::chrono::minutes(10)); });
        std::vector<Connection> connections(kConnections);
        for (Connection& c : connections)
        {
            c.fd = Connect(server.Port());
            // No Join here, so sales name item 1 until an item frame brings another id.
            c.potion = 1;
        }
        double cpuBefore = ThreadCpuSeconds(serving);
        LoadResult load = RunLoad(connections);
        double serverCpu = ThreadCpuSeconds(serving) - cpuBefore;
        for (Connection& c : connections)
            if (c.fd >= 0)
                close(c.fd);
        server.Stop();
        serving.join();
        // This server has no database time to report, so its share is shown as 0.
        Report(state, load, serverCpu, 0);
    }
}

} // namespace

// One iteration is a whole run, and the manual time is the load's seconds alone, without the
// server's start and the joins.
BENCHMARK(BM_TownLoad_GameServer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownLoad_ScenarioServer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
