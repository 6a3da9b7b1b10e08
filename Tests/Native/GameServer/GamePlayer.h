#pragma once
// The game server's tests: the server on its own thread over a database in a temporary folder and
// the sample's tables, and a player that speaks to it over loopback TCP as the client does.

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Tests/Native/LinkClient/LoopbackClient.h"
#include "Tests/Native/Support/TempFolder.h"
#include "Tools/GameServer/GameServer.h"
#include "socket_struct.pb.h"

// The sample's tables in the source tree.
std::string SampleTablesFolder();

// A game server serving on its own thread until Stop or the object goes; Start again on the same
// database after a Stop models a restart.
class ServedWorld
{
public:
    explicit ServedWorld(const std::string& databasePath);
    ~ServedWorld();

    bool Start();
    void Stop();
    uint16_t Port() const { return m_Server ? m_Server->Port() : 0; }
    // The settings the next Start opens with (the path is set by Start; the tables are the sample's
    // unless a folder is given).
    gameserver::GameServerOptions& Options() { return m_Options; }
    gameserver::GameServer& Server() { return *m_Server; }

private:
    std::string m_Path;
    gameserver::GameServerOptions m_Options;
    std::unique_ptr<gameserver::GameServer> m_Server;
    std::thread m_Thread;
};

class GamePlayer
{
public:
    explicit GamePlayer(uint16_t port) : m_Link(port) {}

    LoopbackClient& Link() { return m_Link; }
    void Send(int32_t id, const google::protobuf::Message& body) { m_Link.SendMessage(id, body); }
    void SendEmpty(int32_t id) { m_Link.SendFrame(id); }

    // The next frame of the id, keeping the others that come first; false after the timeout.
    bool Await(int32_t id, google::protobuf::Message* body = nullptr, std::chrono::milliseconds timeout = 3s);
    // The same for a frame whose body is raw bytes (a battle event).
    bool AwaitFrame(int32_t id, serverkit::Frame& out, std::chrono::milliseconds timeout = 3s);
    // The code of the next refusal (10106), 0 when none comes.
    int32_t AwaitRefusal(std::chrono::milliseconds timeout = 3s);
    // Whether a frame of the id arrived (or arrives within the timeout, unless a refusal comes first)
    // and was not taken yet.
    bool Saw(int32_t id, std::chrono::milliseconds timeout = 0ms);

    // The account sign-in and the game sign-in; the role list of the first server.
    bool SignIn(const std::string& account, const std::string& password, socket_struct::SocketStruct215* roles = nullptr);
    // The new role's id, 0 when refused.
    int64_t CreateRole(const std::string& name, int32_t roleClass = 0);
    bool Enter(int64_t roleId, socket_struct::SocketStruct204* snapshot = nullptr);
    // Signs in, creates the role and enters with it.
    int64_t Join(const std::string& account, const std::string& name, socket_struct::SocketStruct204* snapshot = nullptr);

    int64_t roleId = 0;

private:
    LoopbackClient m_Link;
    std::vector<serverkit::Frame> m_Kept;
};

// Writes down the message ids a server sent, for the check that every id the client handles is sent
// by some test (the stopped ServedWorld records its own).
void RecordSentIds(const std::set<int32_t>& ids);

// Changes the world file of a stopped server as the test's setting needs.
bool EditWorldFile(const std::string& path, const std::string& sql);

// Goods of the sample's shops, bought by their id (11501): the merchant's health potion (10 gold),
// iron sword (120 gold) and bronze helm (200 gold), the mall's ruby (50 diamonds) and spirit orb
// (500 diamonds, five in stock, one a role a day).
constexpr int32_t kPotionGoods = 1;
constexpr int32_t kSwordGoods = 4;
constexpr int32_t kHelmGoods = 7;
constexpr int32_t kRubyGoods = 101;
constexpr int32_t kOrbGoods = 106;

// Small request bodies.
socket_struct::SocketStruct091 IntBody(int32_t value);
socket_struct::SocketStruct083 LongBody(int64_t value);
// A walk as the relay envelope (10116) carries it: its kind, the message it names and the walk of
// the actor to (z, x).
socket_struct::SocketStruct010 WalkRelay(int32_t kind, int32_t carried, int64_t actor, float z, float x);
// A battle event as the relay (11101) carries it: its kind, then its structure naming the actor.
std::string BattleEventBody(int32_t kind, int64_t actor);
