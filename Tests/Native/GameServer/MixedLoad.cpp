/*
 * Plays pairs of loopback clients against a game server in the same process and measures what
 * comes back. Prepare makes accounts and roles, raises the roles' level in the database while the
 * server is down, signs the clients in again and starts a room for each pair. Run gives each
 * client a thread in Drive, which sends and waits in turn and passes the frames that are no clock
 * answers to Take. After all Drive threads have ended, Drain threads collect what is still on its
 * way, and the calling thread adds up the report.
 */
#include "Tests/Native/GameServer/MixedLoad.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's figure (GCC ships no header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "Tests/Native/LinkClient/LoopbackClient.h"
#include "Tools/GameServer/Database.h"
#include "Tools/ServerKit/BattleEvents.h"
#include "socket_struct.pb.h"

using namespace socket_struct;
using Clock = std::chrono::steady_clock;

namespace
{

constexpr int32_t kDungeon = 501;
constexpr int32_t kMoveEvent = 1000;
// The event's sequence number follows its actor id in the structure.
constexpr size_t kSequenceAt = 4 + 8;
// A player whispers well within the chat rate a role is allowed.
constexpr auto kWhisperEvery = 750ms;
constexpr auto kAnswerWait = 5s;
// What has not arrived by then is counted as lost.
constexpr auto kDrainWait = 5s;
// The round trips are counted in buckets of 50 us up to 5 s (the last bucket holds the slower ones),
// so a long run keeps no list of them.
constexpr double kBucketMs = 0.05;
constexpr size_t kBuckets = 100000;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed blocks in a quarantine that fills the resident size up to its
// bound whatever the program still holds: its allocator's figure of live bytes is what grows.
long OwnMemoryKib()
{
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
}
#else
// Reads the status file word by word until the key is found; 0 if it is not there.
long OwnMemoryKib()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == "VmRSS:")
        {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}
#endif

// Overwrites bytes the string already has, the lowest first: 1000 in 4 bytes becomes E8 03 00 00.
// The caller must have sized the string, as nothing here makes it grow.
void PutLittleEndian(std::string& bytes, size_t at, uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Each byte is made unsigned before it is widened: a negative char would otherwise set all the
// higher bits. The caller checks that at + size lies within the string.
uint64_t GetLittleEndian(const std::string& bytes, size_t at, int size)
{
    uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// One simulated player. The account, token and role outlive its connection, which Enter replaces,
// and the counters go on from one run to the next.
struct LoadClient
{
    std::unique_ptr<LoopbackClient> link;
    // Frames that came while another was awaited, in order of arrival; Await looks here before it
    // reads the link.
    std::vector<serverkit::Frame> kept;
    std::string account, name;
    int64_t accountId = 0;
    std::string token;
    int64_t role = 0;
    // Index into Impl::clients.
    int partner = -1;
    // Atomic because the partner's thread reads them in Drain; the other counters are touched by
    // the client's own thread while threads run.
    std::atomic<int64_t> sentEvents{0}, sentWhispers{0};
    // gotEvents is the highest sequence number seen, while gotWhispers is a plain count.
    int64_t gotEvents = 0, gotWhispers = 0;
    int64_t requests = 0, misrouted = 0, errors = 0;
    // Starts at the clock's epoch, so the first turn with battles whispers at once.
    Clock::time_point nextWhisper;
    std::string firstError;

    // Keeps the first message only. A count above 0 also ends Drive's loop, in later runs too.
    void Fail(const std::string& what)
    {
        ++errors;
        if (firstError.empty())
            firstError = name + ": " + what;
    }

    // Takes the first frame with the id and leaves the others in kept. False when the time is up,
    // when the link gives no frame, or when the body does not parse, in which case the frame is
    // used up all the same. Without a body the arrival alone counts.
    bool Await(int32_t id, google::protobuf::Message* body = nullptr, std::chrono::milliseconds timeout = kAnswerWait)
    {
        auto deadline = Clock::now() + timeout;
        while (true)
        {
            // A frame received below is found by the next pass of this search, which comes before
            // the deadline check, so one that arrives at the last moment still counts.
            for (auto it = kept.begin(); it != kept.end(); ++it)
                if (it->id == id)
                {
                    bool decoded = !body || body->ParseFromString(it->body);
                    kept.erase(it);
                    return decoded;
                }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            serverkit::Frame frame;
            if (left.count() <= 0 || !link->Receive(frame, left))
                return false;
            kept.push_back(frame);
        }
    }
};

} // namespace

struct MixedLoad::Impl
{
    std::string databasePath, tablesFolder;
    std::vector<std::unique_ptr<LoadClient>> clients;
    // All Drive threads add to these, hence the atomics. Bucket i counts trips from i to i + 1
    // times 0.05 ms.
    std::vector<std::atomic<uint32_t>> roundTrips = std::vector<std::atomic<uint32_t>>(kBuckets);
    std::unique_ptr<gameserver::GameServer> server;
    std::thread serving;

    // Ends a running server first, so Prepare can call it again for the restart. When Open fails,
    // the server object stays without a thread, which Stop allows for.
    bool Start(std::string& error)
    {
        Stop();
        server = std::make_unique<gameserver::GameServer>();
        gameserver::GameServerOptions options;
        options.databasePath = databasePath;
        options.dataFolder = tablesFolder;
        // Every load client's account is made from this one address at once.
        options.signInLimits.accountsPerAddressMinute = 1 << 20;
        if (!server->Open(options, error))
            return false;
        serving = std::thread([this] { server->Run(std::chrono::hours(1)); });
        return true;
    }

    void Stop()
    {
        if (!server)
            return;
        // The thread works on the server object, so it must be joined before the object goes.
        server->Stop();
        if (serving.joinable())
            serving.join();
        server.reset();
    }

    ~Impl()
    {
        clients.clear();
        Stop();
    }

    // Repeats on any new link with the id and token that Create stored, so Enter needs no
    // password.
    bool GameSignIn(LoadClient& c)
    {
        SocketStruct013 game;
        game.set_field1(c.accountId);
        game.set_field2(c.token);
        game.set_field4(c.account);
        c.link->SendMessage(10104, game);
        return c.Await(10104);
    }

    // The order matters: the 10102 answer brings the account id and token that GameSignIn sends,
    // and only then is the role asked for, whose id comes in 10107.
    bool Create(LoadClient& c)
    {
        c.link = std::make_unique<LoopbackClient>(server->Port());
        SocketStruct011 login;
        login.set_field1(c.account);
        login.set_field2(c.account + "-password");
        c.link->SendMessage(10102, login);
        SocketStruct285 result;
        if (!c.Await(10102, &result))
            return false;
        c.accountId = result.field1();
        c.token = result.field2();
        if (!GameSignIn(c))
            return false;
        SocketStruct021 create;
        create.set_field1(c.name);
        create.set_field2(1);
        c.link->SendMessage(10105, create);
        SocketStruct093 role;
        if (!c.Await(10107, &role))
            return false;
        c.role = role.field1();
        return true;
    }

    bool Enter(LoadClient& c)
    {
        c.link = std::make_unique<LoopbackClient>(server->Port());
        // Frames of the old connection must not satisfy a wait on the new one.
        c.kept.clear();
        if (!GameSignIn(c))
            return false;
        SocketStruct083 id;
        id.set_field1(c.role);
        c.link->SendMessage(10109, id);
        return c.Await(10110);
    }

    // The leader opens a room and gets its id in 11306; the member joins with that id and reports
    // ready, the leader starts, and both then send 11309 and wait for 11111. Each step waits for
    // both sides before the next, and a frame that comes early stays in kept.
    bool Pair(LoadClient& leader, LoadClient& member)
    {
        SocketStruct091 dungeon;
        dungeon.set_field1(kDungeon);
        leader.link->SendMessage(11302, dungeon);
        S2CStructPveRoomCreate created;
        if (!leader.Await(11306, &created))
            return false;
        SocketStruct091 room;
        room.set_field1(created.field1());
        member.link->SendMessage(11303, room);
        if (!member.Await(11302) || !leader.Await(11303))
            return false;
        S2CStructPveOperateRoomPlace ready;
        ready.set_field1(created.field1());
        ready.set_field2(1);
        ready.set_field3(1);
        member.link->SendMessage(11307, ready);
        if (!member.Await(11309) || !leader.Await(11309))
            return false;
        leader.link->SendMessage(11304, room);
        if (!leader.Await(11304) || !member.Await(11304))
            return false;
        leader.link->SendMessage(11309, room);
        member.link->SendMessage(11309, room);
        return leader.Await(11111) && member.Await(11111);
    }

    // A relayed event or a whisper; anything else is kept for the waits.
    void Take(LoadClient& c, const serverkit::Frame& frame)
    {
        const LoadClient& partner = *clients[c.partner];
        if (frame.id == serverkit::kBattleRelayId)
        {
            // The body holds a 4-byte kind, the 8-byte actor and the 4-byte sequence, 16 bytes at
            // least. A shorter one gives sequence 0, which is never the next expected, so it
            // counts as misrouted.
            int64_t actor = frame.body.size() >= kSequenceAt + 4 ? static_cast<int64_t>(GetLittleEndian(frame.body, 4, 8)) : 0;
            int64_t sequence = actor ? static_cast<int64_t>(GetLittleEndian(frame.body, kSequenceAt, 4)) : 0;
            if (actor != partner.role || sequence != c.gotEvents + 1)
                ++c.misrouted;
            // After a gap the count moves on to what came: with 4 seen, a 6 is misrouted and 7 is
            // expected next. The maximum keeps a late 5 from turning it back.
            c.gotEvents = std::max(c.gotEvents, sequence);
            return;
        }
        if (frame.id == 10114)
        {
            SocketStruct213 line;
            if (!line.ParseFromString(frame.body))
                return c.Fail("a chat line that does not decode");
            if (line.field3() == c.name)
                return;  // the sender's own copy of its whisper
            // Drive numbers the whispers in their text, so the first must read "w1", the second
            // "w2".
            if (line.field3() != partner.name || line.field2() != "w" + std::to_string(c.gotWhispers + 1))
                ++c.misrouted;
            ++c.gotWhispers;
            return;
        }
        if (frame.id == 10106)
            return c.Fail("a refusal");
        c.kept.push_back(frame);
    }

    // Each turn waits for its clock answer before the next begins, so a client has one request
    // open at a time and its event rate follows the server's speed.
    void Drive(LoadClient& c, Clock::time_point until, bool withBattles)
    {
        const LoadClient& partner = *clients[c.partner];
        // The kind and the actor are written once; only the sequence number changes from turn to
        // turn.
        std::string event(4 + serverkit::BattleEventWireSize(kMoveEvent), '\0');
        PutLittleEndian(event, 0, kMoveEvent, 4);
        PutLittleEndian(event, 4, static_cast<uint64_t>(c.role), 8);
        // The number goes out with the request and must come back in the answer. It carries on
        // between runs: after 250 answers the next run begins with 251.
        for (int64_t n = c.requests + 1; Clock::now() < until && c.errors == 0; ++n)
        {
            if (withBattles)
            {
                PutLittleEndian(event, kSequenceAt, static_cast<uint64_t>(c.sentEvents + 1), 4);
                c.link->SendFrame(serverkit::kBattleRelayId, event);
                ++c.sentEvents;
            }
            if (withBattles && Clock::now() >= c.nextWhisper)
            {
                c.nextWhisper = Clock::now() + kWhisperEvery;
                SocketStruct046 whisper;
                whisper.set_field1("w" + std::to_string(c.sentWhispers + 1));
                whisper.set_field2(partner.name);
                c.link->SendMessage(10115, whisper);
                ++c.sentWhispers;
            }
            SocketStruct083 clock;
            clock.set_field1(n);
            // Taken before the send, so the round trip includes the time spent in Take on frames
            // that arrive first.
            auto asked = Clock::now();
            c.link->SendMessage(10110, clock);
            if (!AwaitClock(c, n, asked + kAnswerWait))
                return c.Fail("no clock answer " + std::to_string(n));
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
            // 2.32 ms / 0.05 gives bucket 46; the minimum puts anything of 5 s or more into the
            // last bucket.
            ++roundTrips[std::min(kBuckets - 1, static_cast<size_t>(ms / kBucketMs))];
            ++c.requests;
        }
    }

    // Unlike Await, it checks other frames at once instead of piling them up in kept. An answer
    // with another number counts as misrouted and the wait goes on.
    bool AwaitClock(LoadClient& c, int64_t n, Clock::time_point deadline)
    {
        serverkit::Frame frame;
        while (Clock::now() < deadline)
        {
            // The cast cuts off fractions, so 0.4 ms left would become a wait of 0; the added
            // millisecond prevents that.
            if (!c.link->Receive(frame, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()) + 1ms))
                return false;
            if (frame.id != 10111)
            {
                Take(c, frame);
                continue;
            }
            SocketStruct054 answer;
            if (answer.ParseFromString(frame.body) && answer.field2() == n)
                return true;
            ++c.misrouted;
        }
        return false;
    }

    // Everything the partner sent arrives, or the wait ends.
    void Drain(LoadClient& c)
    {
        const LoadClient& partner = *clients[c.partner];
        auto deadline = Clock::now() + kDrainWait;
        serverkit::Frame frame;
        // An empty 200 ms wait only leads to another look at the counts and the deadline.
        while ((c.gotEvents < partner.sentEvents || c.gotWhispers < partner.sentWhispers) && Clock::now() < deadline)
            if (c.link->Receive(frame, 200ms))
                Take(c, frame);
    }
};

MixedLoad::MixedLoad(std::string databasePath, std::string tablesFolder, int clients) : m_Impl(std::make_shared<Impl>())
{
    m_Impl->databasePath = std::move(databasePath);
    m_Impl->tablesFolder = std::move(tablesFolder);
    for (int i = 0; i < clients; ++i)
    {
        auto c = std::make_unique<LoadClient>();
        c->account = "load" + std::to_string(i);
        c->name = "Load" + std::to_string(i);
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3. With an odd number of clients the
        // last index would point past the end, so Prepare refuses that.
        c->partner = i ^ 1;
        m_Impl->clients.push_back(std::move(c));
    }
}

// Needs a started server; each start makes a new object, so a reference does not outlive a
// restart.
gameserver::GameServer& MixedLoad::Server() { return *m_Impl->server; }

bool MixedLoad::Prepare(std::string& error)
{
    Impl& s = *m_Impl;
    if (s.clients.size() % 2 != 0)
    {
        error = "the clients go in pairs";
        return false;
    }
    if (!s.Start(error))
        return false;
    for (auto& c : s.clients)
        if (!s.Create(*c))
        {
            error = c->name + " cannot sign in and make its role";
            return false;
        }
    // The rooms' dungeon needs level 8: the roles are raised while the server is stopped.
    s.Stop();
    {
        // The block destroys this database object before the server opens the same file again.
        gameserver::Database db;
        if (!db.Open(s.databasePath, error) || !db.Execute("UPDATE roles SET level = 10"))
            return false;
    }
    if (!s.Start(error))
        return false;
    for (auto& c : s.clients)
        if (!s.Enter(*c))
        {
            error = c->name + " cannot enter the game again";
            return false;
        }
    for (size_t i = 0; i < s.clients.size(); i += 2)
        if (!s.Pair(*s.clients[i], *s.clients[i + 1]))
        {
            error = s.clients[i]->name + " and its partner cannot start a room";
            return false;
        }
    return true;
}

MixedLoadReport MixedLoad::Run(std::chrono::milliseconds duration, bool withBattles)
{
    Impl& s = *m_Impl;
    MixedLoadReport report;
    report.memoryBeforeKib = OwnMemoryKib();
    for (auto& bucket : s.roundTrips)
        bucket = 0;
    // One end time for all threads, however late each of them starts.
    Clock::time_point until = Clock::now() + duration;
    std::vector<std::thread> threads;
    for (auto& c : s.clients)
        threads.emplace_back([&s, &c, until, withBattles] { s.Drive(*c, until, withBattles); });
    // The sent counters are final only once every Drive thread has ended; Drain compares against
    // them.
    for (std::thread& t : threads)
        t.join();
    threads.clear();
    for (auto& c : s.clients)
        threads.emplace_back([&s, &c] { s.Drain(*c); });
    for (std::thread& t : threads)
        t.join();
    for (auto& c : s.clients)
    {
        const LoadClient& partner = *s.clients[c->partner];
        report.requests += c->requests;
        report.relayed += c->sentEvents;
        report.whispers += c->sentWhispers;
        // With 120 events sent by the partner and 118 as the highest seen, 2 are lost.
        report.lost += std::max<int64_t>(0, partner.sentEvents - c->gotEvents) + std::max<int64_t>(0, partner.sentWhispers - c->gotWhispers);
        report.misrouted += c->misrouted;
        report.errors += c->errors;
        if (report.firstError.empty())
            report.firstError = c->firstError;
    }
    uint64_t total = 0;
    for (const auto& bucket : s.roundTrips)
        total += bucket;
    uint64_t seen = 0;
    for (size_t i = 0; i < kBuckets && total > 0; ++i)
    {
        seen += s.roundTrips[i];
        // The upper edge of the bucket is reported, so bucket 46 gives 2.35 ms. That edge is never
        // 0, so 0 means not found yet.
        if (report.p50Ms == 0 && seen * 2 >= total)
            report.p50Ms = (i + 1) * kBucketMs;
        // Whole-number form of 99 percent: of 200 trips, the bucket that holds the 198th. Without
        // any trips both figures stay 0.
        if (seen * 100 >= total * 99)
        {
            report.p99Ms = (i + 1) * kBucketMs;
            break;
        }
    }
    report.memoryAfterKib = OwnMemoryKib();
    return report;
}
