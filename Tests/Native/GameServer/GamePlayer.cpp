/*
 * Runs a game server on a background thread and plays a client against it, sending requests and
 * waiting for answers by message id. A frame that arrives while another id is awaited is kept in
 * arrival order, and later waits look there before they read the link. SignIn, CreateRole and
 * Enter are built on these waits and run in that order, as Join does for a new account. The free
 * functions build request bodies, record sent ids and edit the database file.
 */
#include "Tests/Native/GameServer/GamePlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/World.h"
#include "Tools/ServerKit/BattleEvents.h"

using namespace socket_struct;

std::string SampleTablesFolder() { return TARNU_SAMPLE_TABLES; }

ServedWorld::ServedWorld(const std::string& databasePath) : m_Path(databasePath) {}

ServedWorld::~ServedWorld() { Stop(); }

bool ServedWorld::Start()
{
    // Ends a server still running from an earlier Start; assigning a new thread over a joinable
    // one would terminate the program.
    Stop();
    m_Server = std::make_unique<gameserver::GameServer>();
    // A copy, so the path and the fallback folder do not leak into the settings the test edits.
    gameserver::GameServerOptions options = m_Options;
    options.databasePath = m_Path;
    if (options.dataFolder.empty())
        options.dataFolder = SampleTablesFolder();
    std::string error;
    if (!m_Server->Open(options, error))
    {
        ADD_FAILURE() << error;
        return false;
    }
    // The thread reaches the server through m_Server, so the pointer must not be reset before the
    // join in Stop.
    m_Thread = std::thread([this] { m_Server->Run(120s); });
    return true;
}

void ServedWorld::Stop()
{
    if (!m_Server)
        return;
    m_Server->Stop();
    // After a failed Open there is a server but no thread, and joining that would throw.
    if (m_Thread.joinable())
        m_Thread.join();
    // Read after the join, when the serving thread can no longer add ids, and before the server is
    // destroyed.
    RecordSentIds(m_Server->GetWorld().SentIds());
    m_Server.reset();
}

void RecordSentIds(const std::set<int32_t>& ids)
{
    // One file per test program run, appended by each server it ran.
    std::filesystem::create_directories(TARNU_SENT_IDS_FOLDER);
    std::ofstream out(std::string(TARNU_SENT_IDS_FOLDER) + "/" + std::to_string(getpid()) + ".txt", std::ios::app);
    for (int32_t id : ids)
        out << id << "\n";
}

bool GamePlayer::AwaitFrame(int32_t id, serverkit::Frame& out, std::chrono::milliseconds timeout)
{
    // Fixed once, so a stream of other frames cannot prolong the wait.
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true)
    {
        // The oldest kept frame of the id is taken first. A frame received below joins the end of
        // the list and is found on the next pass.
        for (auto it = m_Kept.begin(); it != m_Kept.end(); ++it)
            if (it->id == id)
            {
                out = *it;
                m_Kept.erase(it);
                return true;
            }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        serverkit::Frame frame;
        if (left.count() <= 0 || !m_Link.Receive(frame, left))
            return false;
        m_Kept.push_back(frame);
    }
}

bool GamePlayer::Await(int32_t id, google::protobuf::Message* body, std::chrono::milliseconds timeout)
{
    serverkit::Frame frame;
    return AwaitFrame(id, frame, timeout) && (!body || body->ParseFromString(frame.body));
}

int32_t GamePlayer::AwaitRefusal(std::chrono::milliseconds timeout)
{
    SocketStruct159 result;
    return Await(10106, &result, timeout) ? result.field1() : 0;
}

bool GamePlayer::Saw(int32_t id, std::chrono::milliseconds timeout)
{
    for (const serverkit::Frame& frame : m_Kept)
        if (frame.id == id)
            return true;
    serverkit::Frame frame;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    // Waits at least 1 ms, so even a zero timeout reads the link once. The frame found stays in
    // the list until an Await takes it.
    while (m_Link.Receive(frame, std::max(1ms, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()))))
    {
        m_Kept.push_back(frame);
        if (frame.id == id)
            return true;
        // Tested after the id itself, so that waiting for 10106 still succeeds.
        if (frame.id == 10106)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    return false;
}

bool GamePlayer::SignIn(const std::string& account, const std::string& password, SocketStruct215* roles)
{
    SocketStruct011 login;
    login.set_field1(account);
    login.set_field2(password);
    Send(10102, login);
    SocketStruct285 result;
    SocketStruct084 time;
    if (!Await(10102, &result) || !Await(10103) || !Await(10105, &time) || time.field1() <= 0)
        return false;
    SocketStruct013 game;
    game.set_field1(result.field1());
    game.set_field2(result.field2());
    game.set_field4(result.field4());
    Send(10104, game);
    SocketStruct215 list;
    // Saw gives up at a new refusal instead of sitting out the timeout; Await then takes the kept
    // list.
    if (!Saw(10104, 3s) || !Await(10104, &list))
        return false;
    if (roles)
        *roles = list;
    return true;
}

int64_t GamePlayer::CreateRole(const std::string& name, int32_t roleClass)
{
    SocketStruct021 create;
    create.set_field1(name);
    create.set_field2(roleClass);
    Send(10105, create);
    SocketStruct093 role;
    // A refusal ends the wait and stays for AwaitRefusal.
    if (!Saw(10107, 3s) || !Await(10107, &role))
        return 0;
    return role.field1();
}

bool GamePlayer::Enter(int64_t id, SocketStruct204* snapshot)
{
    Send(10109, LongBody(id));
    SocketStruct207 entered;
    if (!Await(10110, &entered))
        return false;
    // Set only once the server has answered, so a failed entry leaves the former id.
    roleId = id;
    if (snapshot)
        *snapshot = entered.field1();
    return true;
}

int64_t GamePlayer::Join(const std::string& account, const std::string& name, SocketStruct204* snapshot)
{
    // The password follows from the account: "tove" signs in later with "tove-password".
    if (!SignIn(account, account + "-password"))
        return 0;
    int64_t id = CreateRole(name);
    return id != 0 && Enter(id, snapshot) ? id : 0;
}

bool EditWorldFile(const std::string& path, const std::string& sql)
{
    gameserver::Database db;
    std::string error;
    if (!db.Open(path, error))
    {
        ADD_FAILURE() << error;
        return false;
    }
    return db.Execute(sql);
}

SocketStruct010 WalkRelay(int32_t kind, int32_t carried, int64_t actor, float z, float x)
{
    SocketStruct245 walk;
    walk.set_field1(actor);
    walk.mutable_field2()->set_field1(z);
    walk.mutable_field2()->set_field3(x);
    SocketStruct010 relay;
    relay.set_field1(kind);
    relay.set_field2(carried);
    relay.set_field3(walk.SerializeAsString());
    return relay;
}

SocketStruct091 IntBody(int32_t value)
{
    SocketStruct091 body;
    body.set_field1(value);
    return body;
}

SocketStruct083 LongBody(int64_t value)
{
    SocketStruct083 body;
    body.set_field1(value);
    return body;
}

std::string BattleEventBody(int32_t kind, int64_t actor)
{
    std::string body(4 + serverkit::BattleEventWireSize(kind), '\0');
    // Lowest byte first: kind 258 becomes 2, 1, 0, 0. The actor's eight bytes follow at offset 4,
    // so the kind's structure must hold at least eight; the rest stays zero.
    for (int i = 0; i < 4; ++i)
        body[i] = static_cast<char>((kind >> (8 * i)) & 0xFF);
    for (int i = 0; i < 8; ++i)
        body[4 + i] = static_cast<char>((actor >> (8 * i)) & 0xFF);
    return body;
}
