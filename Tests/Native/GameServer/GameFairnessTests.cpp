// One server, clients that take more than their share: a greedy one and one that never reads beside
// a normal player, connections that together pass the memory budget, frames that never finish,
// connections that never sign in, a process out of descriptors, and a role chatting or walking
// past its rate. The normal player is served
// throughout, the offenders are let go with a log line, and a stop is honoured under the load.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tests/Native/GameServer/ServerChild.h"

using namespace socket_struct;
using Clock = std::chrono::steady_clock;

namespace
{

std::vector<std::string> FairServerArguments(const std::string& db, std::vector<std::string> more = {})
{
    std::vector<std::string> arguments = {"--port", "0", "--db", db, "--data", SampleTablesFolder(), "--time-limit", "120"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The slowest of a few heartbeats of the player, or an hour when one is not answered.
std::chrono::milliseconds SlowestHeartbeat(GamePlayer& player, int count)
{
    std::chrono::milliseconds slowest{0};
    for (int i = 0; i < count; ++i)
    {
        Clock::time_point asked = Clock::now();
        player.SendEmpty(10118);
        if (!player.Await(10118, nullptr, 10s))
            return std::chrono::hours(1);
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked));
        std::this_thread::sleep_for(20ms);
    }
    return slowest;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Sends the rest of the burst from at, going on from where the send time-out cut it (a burst sent
// again from its start would leave a cut frame in the stream) and starting the next one once it is
// whole; false once the connection is gone.
bool SendBurstOn(int fd, const std::string& burst, size_t& at)
{
    ssize_t n = send(fd, burst.data() + at, burst.size() - at, MSG_NOSIGNAL);
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK;
    at = (at + static_cast<size_t>(n)) % burst.size();
    return true;
}

std::string HeartbeatFrames(int count)
{
    std::string frames;
    for (int i = 0; i < count; ++i)
        frames += serverkit::EncodeFrame(10118, "");
    return frames;
}

} // namespace

TEST(GameFairness, GreedyAndNonReadingClientsLeaveANormalOneServed)
{
    constexpr int kNonReaders = 4;
    TempFolder folder;
    ServerChild server(FairServerArguments(folder.Path() + "/world.db", {"--memory-budget-mb", "64"}));
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);
    GamePlayer probe(port);
    ASSERT_NE(probe.Join("probe", "Probe"), 0);
    long before = ResidentKib(server.pid);

    std::atomic<bool> done{false};
    std::atomic<int> nonReadersClosed{0};
    const std::string burst = HeartbeatFrames(5000);
    // Sends heartbeats as fast as the server takes them and reads the answers.
    std::thread greedy([&] {
        int fd = ConnectToLoopback(port);
        char buffer[65536];
        size_t at = 0;
        while (!done && SendBurstOn(fd, burst, at))
            while (recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT) > 0)
            {
            }
        close(fd);
    });
    // Each sends heartbeats and never reads their answers, until the server lets it go.
    std::vector<std::thread> nonReaders;
    for (int i = 0; i < kNonReaders; ++i)
        nonReaders.emplace_back([&] {
            int fd = ConnectToLoopback(port);
            Clock::time_point until = Clock::now() + 60s;
            size_t at = 0;
            while (!done && Clock::now() < until)
            {
                if (!SendBurstOn(fd, burst, at))
                {
                    ++nonReadersClosed;
                    break;
                }
            }
            close(fd);
        });
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(SlowestHeartbeat(probe, 20).count(), 500) << "the probe waited behind the others";
    Clock::time_point until = Clock::now() + 60s;
    long largest = 0;
    while (nonReadersClosed < kNonReaders && Clock::now() < until)
    {
        largest = std::max(largest, ResidentKib(server.pid));
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(nonReadersClosed, kNonReaders) << "the clients that do not read were not all let go";
    EXPECT_LT(SlowestHeartbeat(probe, 5).count(), 500);
    EXPECT_LT(largest - before, 64 * 1024) << before << " KiB before, at most " << largest << " KiB with the flood";
    // Each went at its own limit or, the heaviest first, at the budget of them all; the line each
    // one's going prints may take a loaded machine a while to show.
    auto letGo = [&] {
        const std::string& printed = server.Printed(100ms);
        return Occurrences(printed, "does not read what it is sent") + Occurrences(printed, "holds the most");
    };
    Clock::time_point shown = Clock::now() + 10s;
    while (letGo() < size_t(kNonReaders) && Clock::now() < shown)
        continue;
    const std::string& printed = server.Printed();
    EXPECT_GE(Occurrences(printed, "does not read what it is sent"), 1u) << printed;
    EXPECT_EQ(Occurrences(printed, "does not read what it is sent") + Occurrences(printed, "holds the most"), size_t(kNonReaders))
        << printed;
    // Still under the greedy client's load, a stop is honoured at once: within a second the server
    // has let its clients go (then it closes its world file and ends).
    kill(server.pid, SIGTERM);
    EXPECT_TRUE(probe.Link().WaitClosed(1s));
    EXPECT_EQ(server.Wait(5s), 0);
    done = true;
    greedy.join();
    for (std::thread& nonReader : nonReaders)
        nonReader.join();
}

TEST(GameFairness, TheHeaviestConnectionGoesWhenAllTogetherPassTheBudget)
{
    TempFolder folder;
    ServerChild server(FairServerArguments(folder.Path() + "/world.db", {"--memory-budget-mb", "16", "--frame-seconds", "60"}));
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);
    GamePlayer probe(port);
    ASSERT_NE(probe.Join("probe", "Probe"), 0);
    long before = ResidentKib(server.pid);

    // Each holds most of a largest frame, never finished: together past the budget.
    std::vector<std::unique_ptr<LoopbackClient>> holders;
    std::string part = serverkit::EncodeFrameHeader(serverkit::kMaxFrameLength, 10110) + std::string(1500000, 'x');
    for (int i = 0; i < 14; ++i)
    {
        holders.push_back(std::make_unique<LoopbackClient>(port));
        holders.back()->Send(part);
    }
    EXPECT_LT(SlowestHeartbeat(probe, 10).count(), 500);
    int closed = 0;
    for (auto& holder : holders)
        closed += holder->WaitClosed(100ms) ? 1 : 0;
    EXPECT_GE(closed, 2);
    EXPECT_LT(closed, 14) << "only the heaviest go, until the rest fit";
    long after = ResidentKib(server.pid);
    EXPECT_LT(after - before, 32 * 1024) << before << " KiB before, " << after << " KiB after";
    EXPECT_NE(server.Printed(500ms).find("past the budget of 16 MB"), std::string::npos) << server.printed;
}

TEST(GameFairness, UnfinishedFramesAndConnectionsThatDoNotSignInAreClosedAtTheirDeadlines)
{
    TempFolder folder;
    ServerChild server(FairServerArguments(folder.Path() + "/world.db", {"--frame-seconds", "1", "--sign-in-seconds", "2"}));
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);
    // Each connects just before it signs in: its sign-in deadline runs from its own connection.
    GamePlayer probe(port);
    ASSERT_NE(probe.Join("probe", "Probe"), 0);
    GamePlayer half(port);
    ASSERT_TRUE(half.SignIn("half", "half-password"));
    GamePlayer trickle(port);
    ASSERT_TRUE(trickle.SignIn("trickle", "trickle-password"));
    LoopbackClient idle(port);

    Clock::time_point start = Clock::now();
    half.Link().Send(serverkit::EncodeFrameHeader(100, 10110) + "abc");
    // A frame one byte at a time, each well within a second, the whole never within one.
    std::string frame = serverkit::EncodeFrame(10110, LongBody(7).SerializeAsString());
    std::atomic<bool> trickleClosed{false};
    std::thread trickling([&] {
        for (char c : frame)
        {
            if (trickleClosed)
                break;
            trickle.Link().Send(std::string(1, c));
            std::this_thread::sleep_for(300ms);
        }
    });
    auto closedAt = [&](LoopbackClient& link) {
        EXPECT_TRUE(link.WaitClosed(5s));
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    };
    auto halfAt = closedAt(half.Link());
    auto trickleAt = closedAt(trickle.Link());
    trickleClosed = true;
    trickling.join();
    auto idleAt = closedAt(idle);
    EXPECT_GE(halfAt, 900);
    EXPECT_LT(halfAt, 2000);
    EXPECT_GE(trickleAt, 900);
    EXPECT_LT(trickleAt, 2500);
    EXPECT_GE(idleAt, 1800);
    EXPECT_LT(idleAt, 3500);
    // The signed-in player who sent nothing meanwhile stays.
    EXPECT_LT(SlowestHeartbeat(probe, 1).count(), 500);
    const std::string& printed = server.Printed(500ms);
    EXPECT_EQ(Occurrences(printed, "left a frame unfinished for 1000 ms"), 2u) << printed;
    EXPECT_EQ(Occurrences(printed, "did not sign in within 2000 ms"), 1u) << printed;
}

TEST(GameFairness, OutOfDescriptorsTheServerWaitsWithoutSpinningAndAcceptsAgainAfter)
{
    TempFolder folder;
    rlimit original;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    rlimit few = original;
    few.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &few), 0);
    ServerChild server(FairServerArguments(folder.Path() + "/world.db"));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &original), 0);
    uint16_t port = ListeningPort(server.FirstLine());
    ASSERT_NE(port, 0);

    // More clients than the server has descriptors for: the last ones wait in the backlog.
    std::vector<std::unique_ptr<GamePlayer>> players;
    for (int i = 0; i < 50; ++i)
        players.push_back(std::make_unique<GamePlayer>(port));
    std::this_thread::sleep_for(300ms);
    double cpuBefore = CpuSeconds(server.pid);
    std::this_thread::sleep_for(1s);
    EXPECT_LT(CpuSeconds(server.pid) - cpuBefore, 0.3) << "the server spins while it cannot accept";
    EXPECT_EQ(Occurrences(server.Printed(100ms), "out of file descriptors"), 1u) << server.printed;
    GamePlayer& waiting = *players.back();
    EXPECT_FALSE(waiting.Saw(10118)) << "not accepted yet";

    players.erase(players.begin(), players.begin() + 30);
    EXPECT_LT(SlowestHeartbeat(waiting, 1).count(), 3000) << server.Printed(500ms);
    EXPECT_NE(server.Printed(500ms).find("accepting new connections again"), std::string::npos) << server.printed;
}

TEST(GameFairness, ARoleChatsAndWalksAtItsRate)
{
    TempFolder folder;
    ServedWorld world(folder.Path() + "/world.db");
    ASSERT_TRUE(world.Start());
    GamePlayer walker(world.Port()), watcher(world.Port());
    ASSERT_NE(walker.roleId = walker.Join("walker", "Walker"), 0);
    ASSERT_NE(watcher.Join("watcher", "Watcher"), 0);
    for (GamePlayer* p : {&walker, &watcher})
    {
        p->Send(10201, IntBody(1));
        ASSERT_TRUE(p->Await(10201));
    }
    // Thirty walks at once: the first twenty are told, the rest fall.
    std::string walks;
    for (int i = 0; i < 30; ++i)
        walks += serverkit::EncodeFrame(10116, WalkRelay(5, 10406, walker.roleId, 1.0f, static_cast<float>(i)).SerializeAsString());
    walker.Link().Send(walks);
    int seen = 0;
    while (watcher.Await(10406, nullptr, 300ms))
        ++seen;
    EXPECT_EQ(seen, 20);
    // Ten chat lines at once: five are heard, five refused.
    std::string lines;
    SocketStruct044 chat;
    chat.set_field1("hello");
    for (int i = 0; i < 10; ++i)
        lines += serverkit::EncodeFrame(10113, chat.SerializeAsString());
    walker.Link().Send(lines);
    int heard = 0, refused = 0;
    while (watcher.Await(10114, nullptr, 300ms))
        ++heard;
    while (walker.AwaitRefusal(300ms) != 0)
        ++refused;
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(refused, 5);
    // A second later the role chats again.
    std::this_thread::sleep_for(1s);
    walker.Send(10113, chat);
    EXPECT_TRUE(watcher.Await(10114, nullptr, 1s));
}
