/*
 * Runs a game world directly on the test's thread, with a socket pair in place of the network.
 * Play stores an account and a role and seats them on session 1, Request hands the world a frame
 * for that session, and Replies flushes it and reads the other end. One role plays at a time,
 * since Play first makes the last one leave.
 */
#include "Tests/Native/GameServer/WorldAtHand.h"

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/WorldSchema.h"

WorldAtHand::WorldAtHand(const std::string& databasePath, const gameserver::WorldSettings& settings)
{
    // On a failure m_World stays null, so Ready must be checked before World or Store is used.
    std::string error;
    if (!m_Db.Open(databasePath, error) || !gameserver::MigrateWorld(m_Db, error) || !m_Tables.Load(SampleTablesFolder(), error))
    {
        ADD_FAILURE() << error;
        return;
    }
    m_World = std::make_unique<gameserver::World>(m_Db, m_Tables, settings);
    m_World->SetSessions(&m_Sessions);
}

WorldAtHand::~WorldAtHand()
{
    Leave();
    if (m_World)
        RecordSentIds(m_World->SentIds());
    // The world was given a pointer to m_Sessions, a member declared after it and so destroyed
    // before it; the reset ends the world first.
    m_World.reset();
}

int64_t WorldAtHand::Play(const std::string& name)
{
    Leave();
    gameserver::AccountRecord account;
    account.name = name;
    gameserver::RoleRecord role;
    role.server = 1;
    role.name = name;
    if (!Store().CreateAccount(account, gameserver::World::NowSeconds()))
        return 0;
    role.account = account.id;
    int fds[2];
    if (!Store().CreateRole(role, gameserver::World::NowSeconds()) || socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return 0;
    // The test's end of the pair, which Leave closes.
    m_Peer = fds[1];
    auto session = std::make_unique<gameserver::Session>(1, fds[0], nullptr);
    session->accountId = account.id;
    session->server = role.server;
    session->roleId = role.id;
    session->roleName = role.name;
    session->roleLevel = role.level;
    session->enteredAt = gameserver::World::NowSeconds();
    m_Sessions[1] = std::move(session);
    return role.id;
}

void WorldAtHand::Leave()
{
    m_Sessions.clear();
    if (m_Peer >= 0)
        close(m_Peer);
    m_Peer = -1;
    // Part of a frame left from the old session must not be joined to the next session's bytes.
    m_Frames = serverkit::FrameAssembler();
}

void WorldAtHand::Request(int32_t id, const google::protobuf::Message& body)
{
    ASSERT_FALSE(m_Sessions.empty()) << "no role plays";
    serverkit::Frame frame;
    frame.id = id;
    frame.body = body.SerializeAsString();
    EXPECT_TRUE(m_World->Handle(*m_Sessions.at(1), frame));
}

std::vector<serverkit::Frame> WorldAtHand::Replies()
{
    std::vector<serverkit::Frame> frames;
    if (m_Sessions.empty())
        return frames;
    std::string failure;
    EXPECT_TRUE(m_Sessions.at(1)->Flush(serverkit::ServerConnection::Clock::now(), failure)) << failure;
    char buffer[65536];
    // MSG_DONTWAIT ends the loop once the socket is empty instead of blocking. A frame that is
    // still incomplete stays in m_Frames for the next call.
    for (long got; (got = recv(m_Peer, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;)
        m_Frames.Append(buffer, static_cast<size_t>(got));
    serverkit::Frame frame;
    while (m_Frames.Next(frame) == serverkit::FrameAssembler::Status::kFrame)
        frames.push_back(frame);
    return frames;
}

std::vector<serverkit::Frame> FramesOf(const std::vector<serverkit::Frame>& frames, int32_t id)
{
    std::vector<serverkit::Frame> found;
    for (const serverkit::Frame& frame : frames)
        if (frame.id == id)
            found.push_back(frame);
    return found;
}
