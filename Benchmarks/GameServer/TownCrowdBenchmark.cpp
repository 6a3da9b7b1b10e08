// The game server program with a crowd in one town: 200 and 500 loopback clients in one scene, each
// walking once a second, chatting on the world channel every ten seconds and sending its heartbeat
// once a second, the heartbeat's round trip measured (p50, p99, and those not answered within 5 s);
// and 200 sign-ins sent at the same moment, each until its answer, by the password route and by the
// channel's proof (which checks no password), with the sign-ins per second. Each client comes from a
// loopback address of its own, so the server's per-address limits hold as for players on their own
// machines. Each runs against this build's tarnu-gameserver and, beside it, the program named by
// TARNU_BASELINE_GAMESERVER (another build's, such as the main line's), with the same clients.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "Tests/Native/GameServer/ServerChild.h"
#include "Tests/Native/Support/TempFolder.h"
#include "Tools/GameServer/ChannelProof.h"
#include "Tools/GameServer/World.h"
#include "Tools/ServerKit/FrameCodec.h"
#include "socket_struct.pb.h"

using namespace socket_struct;
using Clock = std::chrono::steady_clock;

namespace
{

constexpr int32_t kTown = 1001;
constexpr auto kWarmUp = std::chrono::seconds(3);
constexpr auto kMeasured = std::chrono::seconds(10);
constexpr auto kUnanswered = std::chrono::seconds(5);
constexpr int kClientThreads = 4;
constexpr int kJoinThreads = 32;

// What the crowd receives, read for the frames' ids only (the town's traffic is large, and the
// clients must keep up with it without copying each body).
struct Inbox
{
    std::string bytes;
    size_t at = 0;

    void Append(const char* data, size_t size)
    {
        if (at == bytes.size())
            bytes.clear(), at = 0;
        bytes.append(data, size);
    }
    // The next whole frame's id and body (valid until the next Append).
    bool Next(int32_t& id, std::string_view& body)
    {
        if (bytes.size() - at < serverkit::kFrameHeaderSize)
            return false;
        const unsigned char* header = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        size_t total = 4 + static_cast<size_t>(serverkit::ReadBigEndian32(header));
        if (bytes.size() - at < total)
            return false;
        id = serverkit::ReadBigEndian32(header + 4);
        body = std::string_view(bytes.data() + at + serverkit::kFrameHeaderSize, total - serverkit::kFrameHeaderSize);
        at += total;
        return true;
    }
};

struct Client
{
    int fd = -1;
    Inbox inbox;
    int64_t role = 0;
    Clock::time_point nextHeartbeat, nextWalk, nextChat;
    Clock::time_point heartbeatSent;
    bool awaitingHeartbeat = false;
    bool broken = false;
};

void SendFrame(Client& c, int32_t id, const google::protobuf::Message* body)
{
    std::string bytes = serverkit::EncodeFrame(id, body ? body->SerializeAsString() : std::string());
    for (size_t done = 0; done < bytes.size();)
    {
        ssize_t n = send(c.fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
        {
            c.broken = true;
            return;
        }
        done += static_cast<size_t>(n);
    }
}

// A blocking connection to the server from the client's own loopback address (127.1.x.y); -1 on failure.
int ConnectFrom(uint16_t port, int index)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | static_cast<uint32_t>(index / 250) << 8 | static_cast<uint32_t>(index % 250 + 1));
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof(from)) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof(to)) != 0)
    {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

// Reads until a frame of the id arrives (the others are read past) and keeps its body; false on a
// close or after 30 s.
bool AwaitFrame(Client& c, int32_t id, std::string& body)
{
    char buffer[65536];
    Clock::time_point until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < until)
    {
        int32_t next = 0;
        std::string_view bytes;
        while (c.inbox.Next(next, bytes))
            if (next == id)
            {
                body.assign(bytes);
                return true;
            }
        pollfd p = {c.fd, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0)
            continue;
        ssize_t n = recv(c.fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return false;
        c.inbox.Append(buffer, static_cast<size_t>(n));
    }
    return false;
}

bool SignIn(Client& c, const std::string& account, std::string& reply)
{
    SocketStruct011 login;
    login.set_field1(account);
    login.set_field2("password");
    SendFrame(c, 10102, &login);
    return AwaitFrame(c, 10102, reply);
}

// Signs in, creates a role, enters the game and the town.
bool Join(Client& c, uint16_t port, int index)
{
    std::string frame;
    SocketStruct285 account;
    c.fd = ConnectFrom(port, index);
    if (c.fd < 0 || !SignIn(c, "crowd" + std::to_string(index), frame) || !account.ParseFromString(frame))
        return false;
    SocketStruct013 game;
    game.set_field1(account.field1());
    game.set_field2(account.field2());
    SendFrame(c, 10104, &game);
    SocketStruct021 create;
    create.set_field1("Crowd" + std::to_string(index));
    SocketStruct093 role;
    if (!AwaitFrame(c, 10104, frame))
        return false;
    SendFrame(c, 10105, &create);
    if (!AwaitFrame(c, 10107, frame) || !role.ParseFromString(frame))
        return false;
    c.role = role.field1();
    SocketStruct083 enter;
    enter.set_field1(c.role);
    SendFrame(c, 10109, &enter);
    SocketStruct091 scene;
    scene.set_field1(kTown);
    if (!AwaitFrame(c, 10110, frame))
        return false;
    SendFrame(c, 10201, &scene);
    return AwaitFrame(c, 10201, frame);
}

void Walk(Client& c, float x)
{
    SocketStruct245 walk;
    walk.set_field1(c.role);
    walk.mutable_field2()->set_field1(1.5f);
    walk.mutable_field2()->set_field3(x);
    SocketStruct010 relay;
    relay.set_field1(5);
    relay.set_field2(10406);
    relay.set_field3(walk.SerializeAsString());
    SendFrame(c, 10116, &relay);
}

struct Tally
{
    std::vector<double> ms;
    int64_t unanswered = 0;
    int64_t broken = 0;
};

// One thread's share of the crowd, from now until the end; heartbeats after measureFrom are counted.
void Drive(std::vector<Client*> crowd, Clock::time_point measureFrom, Clock::time_point end, Tally& tally)
{
    std::vector<pollfd> fds(crowd.size());
    char buffer[65536];
    SocketStruct044 chat;
    chat.set_field1("hello, town");
    while (Clock::now() < end)
    {
        Clock::time_point now = Clock::now();
        for (size_t i = 0; i < crowd.size(); ++i)
        {
            Client& c = *crowd[i];
            if (!c.broken && now >= c.nextWalk)
            {
                Walk(c, static_cast<float>(now.time_since_epoch().count() % 100));
                c.nextWalk += std::chrono::seconds(1);
            }
            if (!c.broken && now >= c.nextChat)
            {
                SendFrame(c, 10113, &chat);
                c.nextChat += std::chrono::seconds(10);
            }
            if (!c.broken && now >= c.nextHeartbeat && !c.awaitingHeartbeat)
            {
                c.heartbeatSent = now;
                c.awaitingHeartbeat = true;
                SendFrame(c, 10118, nullptr);
                c.nextHeartbeat += std::chrono::seconds(1);
            }
            if (c.awaitingHeartbeat && now - c.heartbeatSent > kUnanswered)
            {
                c.awaitingHeartbeat = false;
                tally.unanswered += c.heartbeatSent >= measureFrom;
            }
            fds[i] = {c.broken ? -1 : c.fd, POLLIN, 0};
        }
        poll(fds.data(), fds.size(), 5);
        for (size_t i = 0; i < crowd.size(); ++i)
        {
            Client& c = *crowd[i];
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t n = recv(c.fd, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (n <= 0)
            {
                c.broken = true;
                continue;
            }
            c.inbox.Append(buffer, static_cast<size_t>(n));
            int32_t id = 0;
            std::string_view body;
            while (c.inbox.Next(id, body))
                if (id == 10118 && c.awaitingHeartbeat)
                {
                    c.awaitingHeartbeat = false;
                    if (c.heartbeatSent >= measureFrom)
                        tally.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - c.heartbeatSent).count());
                }
        }
    }
    for (Client* c : crowd)
    {
        // A heartbeat still in flight at the end is unanswered only when its time had run out.
        tally.unanswered += c->awaitingHeartbeat && c->heartbeatSent >= measureFrom && end - c->heartbeatSent > kUnanswered;
        tally.broken += c->broken;
    }
}

double Percentile(std::vector<double>& values, int percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

// The program to run: this build's, or the baseline's (empty when none is named).
std::string Program(bool baseline)
{
    if (!baseline)
        return TARNU_GAMESERVER_PROGRAM;
    const char* other = std::getenv("TARNU_BASELINE_GAMESERVER");
    return other ? other : "";
}

// What the server prints is read and let go, so that its log never fills the pipe and stalls it.
void DrainOutput(const ServerChild& server)
{
    std::thread([fd = dup(server.out)] {
        char buffer[4096];
        while (read(fd, buffer, sizeof(buffer)) > 0)
        {
        }
        close(fd);
    }).detach();
}

constexpr char kChannelKey[] = "crowd-channel-key";
constexpr int32_t kChannel = 21;

// The server's, with the channel key in a file of the world's folder.
std::vector<std::string> Arguments(const std::string& folder)
{
    const std::string key = folder + "/channel.key";
    std::ofstream(key) << kChannelKey << "\n";
    chmod(key.c_str(), 0600);
    return {"--port", "0", "--db", folder + "/world.db", "--data", TARNU_SAMPLE_TABLES, "--time-limit", "600", "--channel-key-file", key};
}

// A server on a fresh world in its own folder, its output drained; port 0 when it did not listen.
struct RunningServer
{
    explicit RunningServer(const std::string& program) : server(Arguments(folder.Path()), program), port(ListeningPort(server.FirstLine()))
    {
        DrainOutput(server);
    }

    TempFolder folder;
    ServerChild server;
    uint16_t port;
};

void BM_TownCrowd(benchmark::State& state, bool baseline)
{
    int count = static_cast<int>(state.range(0));
    std::string program = Program(baseline);
    if (program.empty())
        return state.SkipWithError("TARNU_BASELINE_GAMESERVER names no program");
    for (auto _ : state)
    {
        RunningServer running(program);
        const uint16_t port = running.port;
        if (port == 0)
            return state.SkipWithError("the server did not listen");
        // The crowd joins many at once, as the server's derivations run one a core: joined one by
        // one, the first would have been silent past the server's idle deadline before the last.
        std::vector<Client> crowd(count);
        std::vector<int> failed;
        std::mutex failedMutex;
        std::vector<std::thread> joiners;
        for (int t = 0; t < kJoinThreads; ++t)
            joiners.emplace_back([&, t] {
                for (int i = t; i < count; i += kJoinThreads)
                    if (!Join(crowd[i], port, i))
                    {
                        std::lock_guard<std::mutex> lock(failedMutex);
                        failed.push_back(i);
                    }
            });
        for (std::thread& joiner : joiners)
            joiner.join();
        if (!failed.empty())
            return state.SkipWithError(("client " + std::to_string(failed.front()) + " could not join the town").c_str());
        // Each client on its own beat, spread over the second.
        Clock::time_point start = Clock::now();
        for (int i = 0; i < count; ++i)
        {
            auto offset = std::chrono::microseconds(1000000LL * i / count);
            crowd[i].nextHeartbeat = crowd[i].nextWalk = start + offset;
            crowd[i].nextChat = start + offset * 10;
        }
        Clock::time_point measureFrom = start + kWarmUp, end = measureFrom + kMeasured;
        std::vector<Tally> tallies(kClientThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kClientThreads; ++t)
        {
            std::vector<Client*> share;
            for (int i = t; i < count; i += kClientThreads)
                share.push_back(&crowd[i]);
            threads.emplace_back(Drive, share, measureFrom, end, std::ref(tallies[t]));
        }
        std::this_thread::sleep_until(measureFrom);
        double cpuBefore = CpuSeconds(running.server.pid);
        for (std::thread& thread : threads)
            thread.join();
        double cpu = CpuSeconds(running.server.pid) - cpuBefore;
        Tally all;
        for (Tally& t : tallies)
        {
            all.ms.insert(all.ms.end(), t.ms.begin(), t.ms.end());
            all.unanswered += t.unanswered;
            all.broken += t.broken;
        }
        for (Client& c : crowd)
            close(c.fd);
        state.counters["heartbeats"] = static_cast<double>(all.ms.size());
        state.counters["unanswered"] = static_cast<double>(all.unanswered);
        state.counters["closed"] = static_cast<double>(all.broken);
        state.counters["p50_ms"] = Percentile(all.ms, 50);
        state.counters["p99_ms"] = Percentile(all.ms, 99);
        state.counters["server_cpu_share"] = cpu / std::chrono::duration<double>(kMeasured).count();
        state.counters["server_rss_mib"] = ResidentKib(running.server.pid) / 1024.0;
        state.SetIterationTime(std::chrono::duration<double>(kMeasured).count());
    }
}

enum class Route
{
    kPassword,  // a name and a password: a key derivation each
    kChannel,   // the channel's proof of its user: a MAC each
};

// Sends the route's sign-in for the user and waits for its answer.
bool RouteSignIn(Client& c, Route route, const std::string& user, const std::string& proof)
{
    std::string reply;
    if (route == Route::kPassword)
        return SignIn(c, user, reply);
    SocketStruct011 login;
    login.set_field3(proof);
    login.set_field5(user);
    login.set_field7(kChannel);
    SendFrame(c, 10102, &login);
    return AwaitFrame(c, 10102, reply);
}

void BM_SimultaneousSignIns(benchmark::State& state, bool baseline, Route route)
{
    int count = static_cast<int>(state.range(0));
    std::string program = Program(baseline);
    if (program.empty())
        return state.SkipWithError("TARNU_BASELINE_GAMESERVER names no program");
    std::vector<std::string> users(count), proofs(count);
    for (int i = 0; i < count; ++i)
    {
        users[i] = "signer" + std::to_string(i);
        proofs[i] = gameserver::IssueChannelProof(kChannelKey, kChannel, users[i], gameserver::World::NowSeconds() + 600);
    }
    for (auto _ : state)
    {
        RunningServer running(program);
        const uint16_t port = running.port;
        std::vector<Client> clients(count);
        for (int i = 0; i < count; ++i)
            if (port == 0 || (clients[i].fd = ConnectFrom(port, i)) < 0)
                return state.SkipWithError("cannot connect");
        // One thread for each, so that each answer is timed as it arrives.
        std::vector<double> ms(count);
        std::vector<std::thread> threads;
        Clock::time_point start = Clock::now() + std::chrono::milliseconds(200);
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                std::this_thread::sleep_until(start);
                bool answered = RouteSignIn(clients[i], route, users[i], proofs[i]);
                ms[i] = answered ? std::chrono::duration<double, std::milli>(Clock::now() - start).count() : 1e9;
            });
        for (std::thread& thread : threads)
            thread.join();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        double cpu = CpuSeconds(running.server.pid);
        for (Client& c : clients)
            close(c.fd);
        int64_t unanswered = std::count(ms.begin(), ms.end(), 1e9);
        state.counters["p50_ms"] = Percentile(ms, 50);
        state.counters["p99_ms"] = Percentile(ms, 99);
        state.counters["unanswered"] = static_cast<double>(unanswered);
        state.counters["signins_per_s"] = (count - unanswered) / seconds;
        state.counters["server_cpu_s"] = cpu;
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_TownCrowd, this_build, false)->Arg(200)->Arg(500)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TownCrowd, baseline, true)->Arg(200)->Arg(500)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimultaneousSignIns, password_this_build, false, Route::kPassword)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimultaneousSignIns, password_baseline, true, Route::kPassword)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimultaneousSignIns, channel_this_build, false, Route::kChannel)->Arg(200)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SimultaneousSignIns, channel_baseline, true, Route::kChannel)->Arg(200)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
