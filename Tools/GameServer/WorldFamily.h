#pragma once
// A family of the world's requests: it registers its own routes and answers them from its context
// (the store, the tables, the settings, the sessions and the replies) and whatever else of the
// world's state it is given at start-up; it reaches another family only through a face that family
// offers (Offer, Use), never through World.

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/WorldClock.h"
#include "Tools/GameServer/WorldContext.h"
#include "Tools/GameServer/WorldFaces.h"
#include "Tools/GameServer/WorldReplies.h"
#include "Tools/GameServer/WorldRoutes.h"
#include "Tools/GameServer/WorldSessions.h"
#include "Tools/GameServer/WorldSettings.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

class WorldFamily
{
public:
    WorldFamily(const WorldFamily&) = delete;
    WorldFamily& operator=(const WorldFamily&) = delete;
    virtual ~WorldFamily();

protected:
    explicit WorldFamily(WorldContext& context);

    // Routes the request id to one of the family's own handlers.
    template <class Family>
    void Answer(int32_t id, const char* contract, Needs needs, void (Family::*handler)(Request&), std::set<int> secret = {})
    {
        Family* family = static_cast<Family*>(this);
        m_Routes.Answer(id, contract, needs, [family, handler](Request& r) { (family->*handler)(r); }, std::move(secret));
    }
    void Answer(int32_t id, const char* contract, Needs needs, WorldRoutes::Handler handler, std::set<int> secret = {})
    {
        m_Routes.Answer(id, contract, needs, std::move(handler), std::move(secret));
    }

    void Send(Session& to, int32_t id, const google::protobuf::Message& body) { m_Replies.Send(to, id, body); }
    void SendToEach(const std::vector<Session*>& to, int32_t id, const google::protobuf::Message& body)
    {
        m_Replies.SendToEach(to, id, body);
    }
    void Refuse(Session& to, int32_t code, const std::string& why) { m_Replies.Refuse(to, code, why); }
    // The requesting role, refused (false) when it is gone.
    bool LoadPlayingRole(Request& r, RoleRecord& role) { return m_Context.LoadPlayingRole(r, role); }

    // The face this family offers the others, and the face another family offers.
    template <class Face>
    void Offer(Face& face)
    {
        m_Context.faces.Offer<Face>(face);
    }
    template <class Face>
    Face& Use() const
    {
        return m_Context.faces.Get<Face>();
    }

    Database& m_Db;
    WorldStore& m_Store;
    const GameTables& m_Tables;
    const WorldSettings& m_Settings;
    const WorldSessions& m_Sessions;
    WorldReplies& m_Replies;

private:
    WorldContext& m_Context;
    WorldRoutes& m_Routes;
};

} // namespace gameserver
