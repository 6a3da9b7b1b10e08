#pragma once
// The sample's game server: the world in a SQLite file, the rules from the game's tables, and many
// clients on loopback served on one poll-based thread (plain and, when configured, TLS).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "Tools/GameServer/ChannelProof.h"
#include "Tools/GameServer/Credentials.h"
#include "Tools/GameServer/SignInLimits.h"

namespace serverkit
{
class Transcript;
}

namespace gameserver
{

class World;

struct GameServerOptions
{
    uint16_t port = 0;    // 0 takes any free port
    int tlsPort = -1;     // -1: no TLS listener
    std::string tlsCertificate;
    std::string tlsKey;
    std::string databasePath;
    std::string dataFolder;  // the text tables
    std::string transcriptPath;
    int64_t tokenSeconds = 3600;  // how long a sign-in token stays valid
    int32_t clockSlackSeconds = 2;  // how far a client's battle clock may run ahead of the server's
    int32_t teamMinSeconds = 20;    // the least a room's or a challenge's battle takes
    int32_t energySeconds = 360;    // the time one point of energy takes to refill
    int32_t timedTaskSeconds = 600; // the time a timed task runs; 0: no timed tasks
    int32_t warPreparationSeconds = -1; // every land's war phases; -1: the land's own
    int32_t warFightSeconds = -1;
    uint32_t drawSeed = 0;          // the reward draws' seed; 0 seeds from the system's random source
    int64_t startDiamonds = 0;      // the diamonds a new role starts with
    std::string channelKey;       // the key the channel's login signs its users' proofs with; empty: no channel sign-ins
    int64_t channelProofSeconds = kChannelProofSeconds;  // the farthest ahead a proof may expire
    std::string accountTokenKey;  // the key of the account service's tokens; empty: no account-service sign-ins
    int32_t startLevel = 2;       // the level and gold a new role starts with
    int64_t startGold = 1000;
    bool firstQuestsDone = false; // new roles start past their first quests (a player past the guide)
    uint32_t passwordIterations = kPasswordIterations;  // the cost of a new password hash
    SignInLimitSettings signInLimits;  // wrong passwords and new accounts a connection and an address get
    // What the clients may hold of the server: every connection's buffers together (the heaviest
    // is let go past it), the time a frame may take to arrive and a connection to sign in (0: no limit).
    size_t memoryBudgetBytes = size_t(512) << 20;
    int64_t frameDeadlineMs = 10000;
    int64_t signInDeadlineMs = 300000;  // the client sends nothing while its player is at the sign-in form
    // A signed-in client beats every 3 s of its game time, which a busy machine's slow frames and a
    // level's load stretch many times over: one silent for two minutes is gone (0: never closed for it).
    int64_t idleDeadlineMs = 120000;
    // The live connections an account may have, and all the signed-in ones together (0: the
    // open-files limit less a reserve, so that new players can still connect and sign in).
    int32_t connectionsPerAccount = 3;
    size_t signedInConnections = 0;
};

class GameServer
{
public:
    GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    // Opens (and migrates) the database, reads the tables and listens; the error says what failed.
    bool Open(const GameServerOptions& options, std::string& error);
    uint16_t Port() const;
    uint16_t TlsPort() const;

    // Serves until Stop or until the limit has passed (true when stopped); then closes every connection.
    bool Run(std::chrono::milliseconds limit);
    // From any thread, or a signal handler.
    void Stop();

    World& GetWorld();
    // Its file only, when one was given: the lines are not kept in memory.
    const serverkit::Transcript& GetTranscript() const;
    // Seconds spent in SQLite so far.
    double DatabaseSeconds() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace gameserver
