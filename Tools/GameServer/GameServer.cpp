/*
 * Puts the game server together and lends its state to one serve loop. Open readies the database,
 * the tables, the listeners and the world in that order, and has to succeed before Run or GetWorld
 * is used. Run then hands the loop both listeners and Impl, which the loop calls back to adopt,
 * look up, serve and drop connections. The session map is shared: Impl adds and removes entries,
 * while the world holds a pointer to the same map.
 */
#include "Tools/GameServer/GameServer.h"

#include <algorithm>
#include <map>
#include <sys/resource.h>
#include <vector>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/World.h"
#include "Tools/GameServer/WorldSchema.h"
#include "Tools/ServerKit/LoopbackListener.h"
#include "Tools/ServerKit/ServeLoop.h"
#include "Tools/ServerKit/TlsContext.h"
#include "Tools/ServerKit/Transcript.h"

namespace gameserver
{


namespace
{

constexpr int kBacklog = 512;
// A client that stops reading while the town keeps talking to it is let go past this much unsent.
constexpr size_t kMaxQueuedBytes = 8 << 20;
// The town's walks and chat lines to a client written to a moment ago wait this long after that
// write, to leave together.
constexpr std::chrono::milliseconds kGatherOutput{15};
// The smallest number of descriptors SignedInRoom holds back, however low the open-files limit is.
constexpr size_t kDescriptorReserve = 64;

// Turns the options' plain millisecond counts into the durations the loop takes; the queue bound
// and the gathering time are fixed here and cannot be configured.
serverkit::ServeLimits Limits(const GameServerOptions& options)
{
    serverkit::ServeLimits limits;
    limits.maxQueuedBytes = kMaxQueuedBytes;
    limits.memoryBudget = options.memoryBudgetBytes;
    limits.frameDeadline = std::chrono::milliseconds(options.frameDeadlineMs);
    limits.signInDeadline = std::chrono::milliseconds(options.signInDeadlineMs);
    limits.idleDeadline = std::chrono::milliseconds(options.idleDeadlineMs);
    limits.gatherOutput = kGatherOutput;
    return limits;
}

// The signed-in connections the open-files limit leaves room for, less a reserve for the server's own
// files and the connections of players still signing in.
size_t SignedInRoom()
{
    // A limit of 1024 reserves max(64, 128) = 128 and leaves 896. With a limit of 100 the reserve
    // of 64 would take more than half, so half the limit, 50, is given instead.
    rlimit files{};
    // 0 says that no number could be derived, because the limit is unreadable or unbounded.
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return 0;
    size_t open = static_cast<size_t>(files.rlim_cur);
    size_t reserve = std::max<size_t>(kDescriptorReserve, open / 8);
    return open > 2 * reserve ? open - reserve : open / 2;
}

} // namespace

// The world is built on the database and the tables and is therefore declared after them: members
// are destroyed in reverse order, so it goes before what it was built on.
struct GameServer::Impl : serverkit::ServeLoop::Host
{
    Database db;
    GameTables tables;
    std::unique_ptr<World> world;
    // Written to its file only: the server runs for hours.
    serverkit::Transcript transcript{false};
    serverkit::TlsContext tls;
    serverkit::LoopbackListener listener;
    serverkit::LoopbackListener tlsListener;
    std::unique_ptr<serverkit::ServeLoop> loop;
    std::map<int, std::unique_ptr<Session>> sessions;
    // Adopt only counts this up, so the id of a dropped session is not handed to a later
    // connection.
    int nextId = 1;

    serverkit::ServerConnection& Adopt(int fd, bool withTls) override;
    void ListConnections(std::vector<int>& ids) const override;
    serverkit::ServerConnection* FindConnection(int id) override;
    bool Handle(int id, const serverkit::Frame& frame) override;
    // The id has to be a live one here and in SignedIn, since at() throws for an unknown id.
    void Drop(int id, const std::string& why) override { Drop(*sessions.at(id), why); }
    bool SignedIn(int id) const override { return sessions.at(id)->SignedIn(); }
    void Tick() override;
    void Drop(Session& session, const std::string& why);
};

GameServer::GameServer() : m_Impl(new Impl) {}

GameServer::~GameServer()
{
    // Drop erases the entry it is given, so the loop takes the first one afresh each time. The
    // world still exists here and is told of each departure.
    while (!m_Impl->sessions.empty())
        m_Impl->Drop(*m_Impl->sessions.begin()->second, "closed by the server");
    // The world goes first: its key derivations wake the loop.
    m_Impl->world.reset();
}

bool GameServer::Open(const GameServerOptions& options, std::string& error)
{
    Impl& s = *m_Impl;
    s.loop = std::make_unique<serverkit::ServeLoop>("game server", Limits(options));
    // The order matters: migration needs the open database. The chain stops at the first failure,
    // whose step has filled in the error.
    if (!s.db.Open(options.databasePath, error, true) || !MigrateWorld(s.db, error) || !s.tables.Load(options.dataFolder, error))
        return false;
    // Can be checked only once the tables are loaded, as the highest level comes from them.
    if (options.startLevel < 1 || options.startLevel > s.tables.HighestLevel())
    {
        error = "the start level " + std::to_string(options.startLevel) + " is not in the level table";
        return false;
    }
    if (!s.listener.Listen(options.port, kBacklog, error))
        return false;
    // A negative port means no TLS; otherwise the certificate and key are loaded before the port
    // is opened.
    if (options.tlsPort >= 0 && (!s.tls.Load(options.tlsCertificate, options.tlsKey, error) ||
                                 !s.tlsListener.Listen(static_cast<uint16_t>(options.tlsPort), kBacklog, error)))
        return false;
    if (!options.transcriptPath.empty() && !s.transcript.Open(options.transcriptPath))
    {
        error = "cannot write the transcript " + options.transcriptPath;
        return false;
    }
    WorldSettings settings;
    // Asked of the listener and not of the options, because a requested port 0 has become a real
    // port by now.
    settings.port = s.listener.Port();
    settings.tokenSeconds = options.tokenSeconds;
    settings.clockSlackSeconds = options.clockSlackSeconds;
    settings.teamMinSeconds = options.teamMinSeconds;
    settings.energySeconds = options.energySeconds;
    settings.timedTaskSeconds = options.timedTaskSeconds;
    settings.warPreparationSeconds = options.warPreparationSeconds;
    settings.warFightSeconds = options.warFightSeconds;
    settings.drawSeed = options.drawSeed;
    settings.startDiamonds = options.startDiamonds;
    settings.channelKey = options.channelKey;
    settings.channelProofSeconds = options.channelProofSeconds;
    settings.accountTokenKey = options.accountTokenKey;
    settings.startLevel = options.startLevel;
    settings.startGold = options.startGold;
    settings.firstQuestsDone = options.firstQuestsDone;
    settings.passwordIterations = options.passwordIterations;
    settings.signInLimits = options.signInLimits;
    settings.connectionsPerAccount = options.connectionsPerAccount;
    settings.signedInConnections = options.signedInConnections ? options.signedInConnections : SignedInRoom();
    s.world = std::make_unique<World>(s.db, s.tables, settings);
    // The world gets the map itself, so it sees sessions come and go without being told of a new
    // map.
    s.world->SetSessions(&s.sessions);
    s.world->SetTranscript(&s.transcript);
    // The callback refers to Impl and its loop, which outlive the world because the destructor
    // resets the world first.
    s.world->SetWake([&s] { s.loop->Wake(); });
    return true;
}

uint16_t GameServer::Port() const { return m_Impl->listener.Port(); }
uint16_t GameServer::TlsPort() const { return m_Impl->tlsListener.Port(); }
World& GameServer::GetWorld() { return *m_Impl->world; }
const serverkit::Transcript& GameServer::GetTranscript() const { return m_Impl->transcript; }
double GameServer::DatabaseSeconds() const { return m_Impl->db.Seconds(); }

void GameServer::Stop()
{
    // Before Open there is no loop yet, and stopping does nothing.
    if (m_Impl->loop)
        m_Impl->loop->Stop();
}

void GameServer::Impl::ListConnections(std::vector<int>& ids) const
{
    // The ids are copied out, so the caller's list stays usable while sessions are dropped.
    ids.clear();
    for (const auto& entry : sessions)
        ids.push_back(entry.first);
}

serverkit::ServerConnection* GameServer::Impl::FindConnection(int id)
{
    auto it = sessions.find(id);
    return it == sessions.end() ? nullptr : it->second.get();
}

serverkit::ServerConnection& GameServer::Impl::Adopt(int fd, bool withTls)
{
    int id = nextId++;
    // References into a std::map survive later insertions, so filling the slot through this one is
    // sound.
    std::unique_ptr<Session>& session = sessions[id];
    session = std::make_unique<Session>(id, fd, withTls ? &tls : nullptr);
    transcript.Write("conn=" + std::to_string(id) + (withTls ? " open tls" : " open"));
    return *session;
}

void GameServer::Impl::Drop(Session& session, const std::string& why)
{
    transcript.Write("conn=" + std::to_string(session.Id()) + " " + why);
    int id = session.Id();
    // The session leaves the map before the world hears of it, so a walk over the map no longer
    // meets it. The local pointer keeps the object, which is also the session parameter, alive
    // until Disconnect has returned.
    std::unique_ptr<Session> gone = std::move(sessions[id]);
    sessions.erase(id);
    if (world)
        world->Disconnect(*gone);
}

bool GameServer::Impl::Handle(int id, const serverkit::Frame& frame)
{
    // Such a frame is noted in the transcript and never reaches the world; the result is true,
    // although nothing was handled.
    if (frame.id <= 0)
    {
        transcript.Write("conn=" + std::to_string(id) + " id=" + std::to_string(frame.id) + " dropped: id not positive");
        return true;
    }
    return world->Handle(*sessions.at(id), frame);
}

void GameServer::Impl::Tick()
{
    // Finished sign-ins are taken in before the world's timed work, and the flush comes last so
    // that lines written by both reach the file in the same tick.
    world->FinishSignIns();
    world->Tick(World::NowSeconds());
    transcript.Flush();
}

bool GameServer::Run(std::chrono::milliseconds limit)
{
    return m_Impl->loop->Run(limit, m_Impl->listener, m_Impl->tlsListener, *m_Impl);
}

} // namespace gameserver
