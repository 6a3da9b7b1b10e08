#pragma once
// The game's rules over the stored world: each request of a client is answered by its family's
// handler from the tables and the database, in one transaction when it changes state; a refused
// request gets its result code and changes nothing. Other players hear of what concerns them
// (chat, the town's presence, friends) through the sessions. Each family is a class of its own
// (a WorldFamily, made in WorldFamilies.cpp) that registers its routes in the world's route table
// and offers what the others use through faces of its own; the world keeps the route table, the
// answer of a frame with its reads ended, the timers and the start-up.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/DungeonRooms.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/RoleQuests.h"
#include "Tools/GameServer/UnionWarFields.h"
#include "Tools/GameServer/WorldClock.h"
#include "Tools/GameServer/WorldContext.h"
#include "Tools/GameServer/WorldFaces.h"
#include "Tools/GameServer/WorldReplies.h"
#include "Tools/GameServer/WorldRoutes.h"
#include "Tools/GameServer/WorldSessions.h"
#include "Tools/GameServer/WorldSettings.h"
#include "Tools/GameServer/WorldStore.h"
#include "Tools/ServerKit/FrameCodec.h"

namespace serverkit
{
class Transcript;
}

namespace gameserver
{

class Database;
class Session;
class WorldFamily;

class World
{
public:
    World(Database& db, const GameTables& tables, const WorldSettings& settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The sessions the server serves, for the messages to other players.
    void SetSessions(const WorldSessions::Table* sessions) { m_Sessions.Set(sessions); }
    void SetTranscript(serverkit::Transcript* transcript)
    {
        m_Transcript = transcript;
        m_Replies.SetTranscript(transcript);
    }
    // The password sign-ins' key derivations run on threads of their own: the wake callback (called
    // on such a thread) tells the serving thread to call FinishSignIns. Call it before serving.
    void SetWake(std::function<void()> wake);
    // Answers the password sign-ins whose key derivation has finished; on the serving thread.
    void FinishSignIns();

    // Answers one frame; false when the body does not decode (the caller closes the connection).
    bool Handle(Session& session, const serverkit::Frame& frame);
    // The role leaves its shared scene: the others there hear it.
    void Leave(Session& session);
    // The connection is gone (no longer among the sessions): the town and the role's friends hear it.
    void Disconnect(Session& session);

    // The server's timers at the time now (seconds since 1970): each server notice falls due for everyone online
    // on the system channel (10114) every so many seconds from the first tick; the roles whose
    // energy refilled hear their energy (10205).
    void Tick(int64_t now);

    // Request ids this world answers.
    std::vector<int32_t> AnsweredIds() const;
    // Message ids this world has sent so far.
    const std::set<int32_t>& SentIds() const { return m_Replies.SentIds(); }

    WorldStore& Store() { return m_Store; }

    // Counts the event for the role's open quests (only a counter that an accepted quest keeps
    // moves, beside the role's counter of all time); a quest whose conditions are all met becomes
    // due (state 4), and the role's client, when online, hears the new counts (10705) and states
    // (10706). Runs its own transaction, so call it after the caller's has ended. False when the
    // event is not of a counted kind, its amount is not positive or it cannot be stored.
    bool RecordQuestProgress(int64_t roleId, const QuestEvent& event);

    // Counts the event for the role's activity tasks of the day (each task up to its target); the
    // role's client, when online, hears each changed task (11603). Runs its own transaction, as
    // RecordQuestProgress. False when it cannot be stored.
    bool RecordActivity(int64_t roleId, ActivityEvent event);

    // The server's clock (WorldClock.h).
    static int64_t NowSeconds() { return gameserver::NowSeconds(); }
    static int64_t NowMs() { return gameserver::NowMs(); }
    static int64_t Today() { return gameserver::Today(); }

private:
    Database& m_Db;
    WorldStore m_Store;
    const GameTables& m_Tables;
    WorldSettings m_Settings;
    WorldRoutes m_Routes;
    WorldSessions m_Sessions;
    std::map<int32_t, int64_t> m_NoticeDue;  // server notice id -> when it is next announced
    serverkit::Transcript* m_Transcript = nullptr;
    WorldReplies m_Replies;
    BattleStore m_Battles;
    DungeonRooms m_Rooms;
    std::mt19937 m_Draws;  // the reward draws
    std::map<int32_t, WarField> m_WarFields;  // land -> its field
    WorldFaces m_Faces;
    WorldContext m_Context;  // what the families work with
    std::vector<std::unique_ptr<WorldFamily>> m_Families;  // they end before the state they refer to
};

} // namespace gameserver
