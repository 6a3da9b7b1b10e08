#pragma once
// A family of the world's requests: it registers its own routes with the world and answers them
// from the world's shared state (the store, the tables, the settings, the replies, the sessions,
// the open battles, the rooms and the war fields); it reaches the other families only through the
// world's public operations.

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tools/GameServer/World.h"

namespace gameserver
{

class WorldFamily
{
public:
    WorldFamily(const WorldFamily&) = delete;
    WorldFamily& operator=(const WorldFamily&) = delete;
    virtual ~WorldFamily();

protected:
    using Request = World::Request;
    using Needs = World::Needs;
    using ItemChange = World::ItemChange;

    explicit WorldFamily(World& world);

    // Routes the request id to one of the family's own handlers.
    template <class Family>
    void Answer(int32_t id, const char* contract, Needs needs, void (Family::*handler)(Request&), std::set<int> secret = {})
    {
        Family* family = static_cast<Family*>(this);
        m_World.Answer(id, contract, needs, [family, handler](Request& r) { (family->*handler)(r); }, std::move(secret));
    }
    void Answer(int32_t id, const char* contract, Needs needs, World::Handler handler, std::set<int> secret = {})
    {
        m_World.Answer(id, contract, needs, std::move(handler), std::move(secret));
    }

    void Send(Session& to, int32_t id, const google::protobuf::Message& body) { m_Replies.Send(to, id, body); }
    void SendToEach(const std::vector<Session*>& to, int32_t id, const google::protobuf::Message& body)
    {
        m_Replies.SendToEach(to, id, body);
    }
    void Refuse(Session& to, int32_t code, const std::string& why) { m_Replies.Refuse(to, code, why); }

    World& m_World;
    WorldReplies& m_Replies;
    const WorldSessions& m_Sessions;
    Database& m_Db;
    WorldStore& m_Store;
    const GameTables& m_Tables;
    const WorldSettings& m_Settings;
    BattleStore& m_Battles;
    DungeonRooms& m_Rooms;
    std::map<int32_t, WarField>& m_WarFields;  // land -> its field
    std::mt19937& m_Draws;                     // the reward draws
    serverkit::Transcript* const& m_Transcript;  // the world's, as it is set now
};

} // namespace gameserver
