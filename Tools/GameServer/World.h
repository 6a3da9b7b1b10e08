#pragma once
// The game's rules over the stored world: each request of a client is answered by its family's
// handler from the tables and the database, in one transaction when it changes state; a refused
// request gets its result code and changes nothing. Other players hear of what concerns them
// (chat, the town's presence, friends) through the sessions.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_field.h>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/WorldStore.h"
#include "Tools/ServerKit/FrameCodec.h"

namespace serverkit
{
class Transcript;
}

namespace socket_struct
{
class SocketStruct093;
class SocketStruct328;
class SocketStruct185;
class SocketStruct204;
}

namespace gameserver
{

class Database;
class Transaction;
class Session;

struct WorldSettings
{
    uint16_t port = 0;             // the address the gateway hands out
    int64_t tokenSeconds = 3600;   // how long a sign-in token stays valid
    std::string channelToken;      // the channel stand-in's token; empty: channel sign-ins are refused
};

class World
{
public:
    World(Database& db, const GameTables& tables, const WorldSettings& settings);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The sessions the server serves, for the messages to other players.
    void SetSessions(const std::map<int, std::unique_ptr<Session>>* sessions) { m_Sessions = sessions; }
    void SetTranscript(serverkit::Transcript* transcript) { m_Transcript = transcript; }

    // Answers one frame; false when the body does not decode (the caller closes the connection).
    bool Handle(Session& session, const serverkit::Frame& frame);
    // The role leaves its shared scene: the others there hear it.
    void Leave(Session& session);
    // The connection is gone (no longer among the sessions): the town and the role's friends hear it.
    void Disconnect(Session& session);

    // Request ids this world answers.
    std::vector<int32_t> AnsweredIds() const;

    WorldStore& Store() { return m_Store; }

    // Time in the server's clock (seconds and milliseconds since 1970).
    static int64_t NowSeconds();
    static int64_t NowMs();

private:
    struct Request
    {
        Session& session;
        const serverkit::Frame& frame;
        const google::protobuf::Message* body;  // null for an empty request
    };
    using Handler = std::function<void(World&, Request&)>;
    enum class Needs
    {
        kNothing,  // answered before the sign-in
        kAccount,  // after the sign-in
        kRole      // while a role plays
    };
    struct Route
    {
        const char* contract;  // null: the body is ignored
        Needs needs;
        Handler handler;
        std::set<int> secret;  // fields never written to the transcript
    };

    void Answer(int32_t id, const char* contract, Needs needs, Handler handler, std::set<int> secret = {});
    void RouteSignIn();
    void RouteItems();
    void RouteShop();
    void RouteQuests();
    void RouteRewards();
    void RouteSocial();
    void RouteWorkbench();
    void RouteRankings();

    // Sign-in and roles.
    void OnGateway(Request& r);
    void OnAccountSignIn(Request& r);
    // The channel route: no name or password, the channel's token and user id (WorldChannelSignIn.cpp).
    void OnChannelSignIn(Request& r);
    // The account is signed in: its token stored (committing the transaction) and the replies sent.
    void GrantSignIn(Request& r, const AccountRecord& account, Transaction& transaction);
    void OnGameSignIn(Request& r);
    void OnCreateRole(Request& r);
    void OnDeleteRole(Request& r);
    void OnEnterGame(Request& r);
    void OnClockSync(Request& r);
    void OnHeartbeat(Request& r);
    void OnRosterSlots(Request& r);
    void OnRandomName(Request& r);
    void OnServerList(Request& r);

    // Items.
    void OnUseItem(Request& r);
    void OnUnequip(Request& r);
    void OnSellItem(Request& r);
    void OnSortBag(Request& r);

    // Workbench.
    void OnSetGem(Request& r);
    void OnTakeGem(Request& r);
    void OnOpenSocket(Request& r);
    void OnCompose(Request& r);
    void OnEnhance(Request& r);
    bool SocketOpen(int64_t item, int32_t socket);

    // Shop.
    void OnMallBuy(Request& r);

    // Quests.
    void OnQuestList(Request& r);
    void OnListedQuests(Request& r);
    void OnAcceptQuest(Request& r, bool listed);
    void OnSubmitQuest(Request& r, bool listed);

    // Rewards.
    void OnLevelReward(Request& r);
    void OnAchievementClaim(Request& r);
    void OnTimedRewardsDue(Request& r);
    void OnTimedRewardsClaim(Request& r);
    void OnTimedRewardCountdown(Request& r);
    // The timed rewards the role may claim now: reached today and not claimed today.
    std::vector<const TimedRewardRule*> TimedRewardsDue(const Session& session, int64_t now);
    void SendTimedRewardCountdown(Session& to, int64_t now);
    // Adds the playing role's time since it entered (or since midnight) to the day's online time.
    void CountOnlineTime(Session& session);
    int64_t OnlineSecondsToday(const Session& session, int64_t now);

    // Rankings.
    void OnRankingBoard(Request& r);

    // Chat, presence and friends.
    void OnChat(Request& r, int32_t channel);
    void OnPrivateChat(Request& r);
    void OnEnterScene(Request& r);
    void OnRelayedMove(Request& r);
    void OnFriendAsk(Request& r);
    void OnFriendAnswer(Request& r);
    void OnFriendRemove(Request& r);
    void OnFriendList(Request& r);

    // Replies.
    void Send(Session& to, int32_t id, const google::protobuf::Message& body);
    void Refuse(Session& to, int32_t code, const std::string& why);

    // The role's state as messages.
    void FillRole(const RoleRecord& role, socket_struct::SocketStruct093& out) const;
    void FillItem(const ItemRecord& item, socket_struct::SocketStruct185& out);
    // The item's extra text as the client reads it: the sockets of a worn item and their gems.
    std::string ItemExtra(const ItemRecord& item);
    void BuildSnapshot(const RoleRecord& role, socket_struct::SocketStruct204& out);
    void SendRoleValues(Session& to, const RoleRecord& before, const RoleRecord& after);
    void SendFriendList(Session& to);
    // The role's online friends get their list again (the role came or went); the friend
    // requests waiting for it are told to the arriving session.
    void TellFriends(int64_t roleId, Session* arriving);

    // Rules shared by the families.
    struct ItemChange
    {
        ItemRecord item;
        bool created = false;
        bool removed = false;
    };
    // Puts count items of the id into the main bag, stacking first; false when they do not fit.
    bool GiveItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes);
    // Takes count items of the id from the main bag; false when the bag holds fewer.
    bool TakeItems(int64_t role, int32_t itemId, int32_t count, std::vector<ItemChange>& changes);
    int32_t FreeMainSlot(int64_t role);
    bool ApplyRewards(RoleRecord& role, const std::vector<Reward>& rewards, std::vector<ItemChange>& changes);
    void SendItemChanges(Session& to, const std::vector<ItemChange>& changes);
    void SendMoves(Session& to, const std::vector<ItemRecord>& moved);
    void SendQuestState(Session& to, int32_t quest, int32_t state);
    void FillServers(int64_t account, google::protobuf::RepeatedPtrField<socket_struct::SocketStruct328>& out);
    bool ConditionMet(const RoleRecord& role, const QuestCondition& c, const QuestState& state);
    bool LoadPlayingRole(Request& r, RoleRecord& role);
    // The quest a request's first field names, with the requesting role; nullptr (refused) if
    // either is missing.
    const QuestRule* RequestedQuest(Request& r, RoleRecord& role);

    std::vector<Session*> SessionsWhere(const std::function<bool(const Session&)>& test) const;
    // The other roles in the session's shared scene.
    std::vector<Session*> SceneMates(const Session& session) const;

    Database& m_Db;
    WorldStore m_Store;
    const GameTables& m_Tables;
    WorldSettings m_Settings;
    std::map<int32_t, Route> m_Routes;
    const std::map<int, std::unique_ptr<Session>>* m_Sessions = nullptr;
    serverkit::Transcript* m_Transcript = nullptr;
};

} // namespace gameserver
