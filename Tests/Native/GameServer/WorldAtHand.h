#pragma once
// The world without its network loop, on the test's own thread: a role that plays on a session
// whose other end the test reads, for the calls that other parts of the server make directly.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/World.h"

class WorldAtHand
{
public:
    // Opens (and migrates) the world file; the tables are the sample's.
    explicit WorldAtHand(const std::string& databasePath, const gameserver::WorldSettings& settings = {});
    ~WorldAtHand();

    bool Ready() const { return m_World != nullptr; }
    gameserver::World& World() { return *m_World; }
    gameserver::WorldStore& Store() { return m_World->Store(); }

    // A new account's role playing on a fresh session; its id, 0 on a failure.
    int64_t Play(const std::string& name);
    // The role's session leaves (the role is then offline).
    void Leave();
    // Answers one request of the playing role.
    void Request(int32_t id, const google::protobuf::Message& body);
    // The frames sent to the role since the last call.
    std::vector<serverkit::Frame> Replies();

private:
    gameserver::Database m_Db;
    gameserver::GameTables m_Tables;
    std::unique_ptr<gameserver::World> m_World;
    std::map<int, std::unique_ptr<gameserver::Session>> m_Sessions;
    int m_Peer = -1;
    serverkit::FrameAssembler m_Frames;
};

// The frames of the id among the replies.
std::vector<serverkit::Frame> FramesOf(const std::vector<serverkit::Frame>& frames, int32_t id);
