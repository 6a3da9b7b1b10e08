#pragma once
// The game's rules over the stored world: each request of a client is answered by its family's
// handler from the tables and the database, in one transaction when it changes state; a refused
// request gets its result code and changes nothing. Other players hear of what concerns them
// (chat, the town's presence, friends) through the sessions. Each family is a class of its own
// (a WorldFamily) that registers its routes here; what more than one family uses is the world's
// public operations below.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_field.h>

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/ChannelProof.h"
#include "Tools/GameServer/DungeonRooms.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleQuests.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/SignInLimits.h"
#include "Tools/GameServer/UnionWarFields.h"
#include "Tools/GameServer/WorldContext.h"
#include "Tools/GameServer/WorldFaces.h"
#include "Tools/GameServer/WorldReplies.h"
#include "Tools/GameServer/WorldRoutes.h"
#include "Tools/GameServer/WorldSessions.h"
#include "Tools/GameServer/WorldStore.h"
#include "Tools/ServerKit/FrameCodec.h"

namespace serverkit
{
class Transcript;
struct BattleEvent;
}

namespace socket_struct
{
class SocketStruct084;
class SocketStruct088;
class SocketStruct093;
class S2CStructStatusValues;
class SocketStruct130;
class SocketStruct255;
class StructServerGroup;
class SocketStruct185;
class SocketStruct094;
class SocketStruct204;
class SocketStruct216;
class SocketStruct293;
class SocketStruct100;
class StructActivityTask;
class StructReward;
class SocketStruct120;
class StructTradeUnionMember;
class StructNewLand;
class StructUnionWarPlayer;
class StructItemCount;
class StructFriend;
}

namespace gameserver
{

class Database;
class Transaction;
class Session;
class PasswordWorkers;
class WorldFamily;
struct PasswordDone;

struct WorldSettings
{
    uint16_t port = 0;             // the address the gateway hands out
    int64_t tokenSeconds = 3600;   // how long a sign-in token stays valid
    int32_t clockSlackSeconds = 2; // how far a client's battle clock may run ahead of the server's
    int32_t teamMinSeconds = 20;   // the least a room's or a challenge's battle takes
    int32_t energySeconds = 360;   // the time one point of energy takes to refill
    int32_t timedTaskSeconds = 600; // the time a timed task runs; 0: no timed tasks
    // The union wars' preparation and fight seconds for every land; -1: each land's own.
    int32_t warPreparationSeconds = -1;
    int32_t warFightSeconds = -1;
    uint32_t drawSeed = 0;         // the seed of the reward draws; 0 seeds from the system's random source
    int64_t startDiamonds = 0;     // the diamonds a new role starts with
    std::string channelKey;        // the key of the channel login's proofs; empty: channel sign-ins are refused
    int64_t channelProofSeconds = kChannelProofSeconds;  // the farthest ahead a proof may expire
    std::string accountTokenKey;   // the account service's token key; empty: its sign-ins are refused
    int32_t startLevel = 2;        // the level and gold a new role starts with
    int64_t startGold = 1000;
    bool firstQuestsDone = false;  // new roles start with their first quests handed in, unrewarded
    uint32_t passwordIterations = kPasswordIterations;  // the cost of a new password hash
    SignInLimitSettings signInLimits;
    int32_t connectionsPerAccount = 3;  // live connections of one account
    size_t signedInConnections = 0;     // signed-in connections together; 0: no limit
};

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

    // A notice for the role (11209): sent at once when it plays, else kept until it enters the game.
    // Call it after the caller's transaction has ended. False when it cannot be stored.
    bool PostNotice(int64_t roleId, const NoticeRecord& notice);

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

    // Time in the server's clock (seconds and milliseconds since 1970).
    static int64_t NowSeconds();
    static int64_t NowMs();
    // The server's day (days since 1970, UTC), which daily claims and limits count.
    static int64_t Today();

    // What the families share: the shared types and the operations one family offers the others
    // (the families themselves are in WorldFamilies.cpp).

    using Request = gameserver::Request;
    using Needs = gameserver::Needs;
    using Handler = WorldRoutes::Handler;

    using ItemChange = gameserver::ItemChange;

    // A form sign-in after its key derivation (WorldPasswordSignIn.cpp).
    struct PendingSignIn
    {
        int session = 0;
        std::string name;
        std::string address;
        AccountRecord account;  // the stored account; a new one's name only
        bool create = false;
    };

    using UnionSuccession = gameserver::UnionSuccession;

    // Sign-in and roles.
    // The account is signed in: its token stored (committing the transaction) and the replies sent.
    void GrantSignIn(Session& session, const AccountRecord& account, Transaction& transaction);
    // Whether the connection may sign in to the account: the account's live connections and all the
    // signed-in ones stay within their caps. Refuses it (logged) when not.
    bool MayHoldSignIn(Session& session, int64_t account);
    void SendGateway(Session& to);
    // The role as others see it: its name, level and class, and what it wears.
    void FillRole(const RoleRecord& role, socket_struct::SocketStruct093& out);
    void FillItem(const ItemRecord& item, socket_struct::SocketStruct185& out);
    void FillServers(int64_t account, google::protobuf::RepeatedPtrField<socket_struct::StructServerGroup>& out);

    // The form sign-in, its key derivation on the password workers.
    void StartPasswordSignIn(Session& session, PendingSignIn pending, const std::string& password);

    // The storage's reward chest.
    void FillStorageChest(int64_t roleId, socket_struct::SocketStruct216& out);

    // The bags' cells.
    // The cells the role's bag has, bought ones included.
    int32_t BagCells(int64_t role, int32_t bag);
    void SendBagCells(Session& to, int64_t role);
    void SendBoughtCells(Session& to, int32_t countKind, int32_t bought);

    // The workbench.
    // The use request naming a second item (a unique id): the first is the required item of the
    // second's evolution.
    void OnEvolve(Request& r);
    // The use request naming the item itself a second time: the item upgrade of an item of the
    // upgrade table.
    void OnItemUpgrade(Request& r, const ItemRecord& item, const EvolveRecipe& recipe);
    bool SocketOpen(int64_t item, int32_t socket);
    // The item's extra text as the client reads it: the sockets of a worn item and their gems.
    std::string ItemExtra(const ItemRecord& item);

    // Refine.
    static int32_t OpenRefineSlots(int32_t level);
    int32_t RefineMaterialHeld(int64_t role);
    // The role's refine material (10901) and open refine slots (10902).
    void SendRefineStock(Session& to);
    void SendOpenRefineSlots(Session& to, int32_t level);
    // The item's refine slots as its entry's contained items: the slot, the stone and the lines
    // (a waiting reroll's values in place of the kept ones).
    void FillRefineSlots(int64_t item, socket_struct::SocketStruct094& entry);

    // Shops.
    // The goods the server still holds (-1: no stock kept), and the offers a role gets on entry.
    int32_t GoodsLeft(int32_t server, const ShopGoodsRule& goods);
    void SendShopGoods(Session& to);
    // Takes the price from the role's gold or diamonds and puts the item in its bag; false (refused
    // as "which" cost too much or do not fit) when it cannot.
    bool PayForItem(Request& r, RoleRecord& role, int32_t item, int64_t price, bool diamonds, const std::string& which,
                    std::vector<ItemChange>& changes);

    // The discount sale running now (12220), its goods with the purchases left to the role, and a
    // purchase of its goods by their item (answered by 12221 with the item).
    void SendDiscountSale(Session& to);

    // The growth board's stock purchases and top-page boosts of the day (the day counts 19 and 20).
    void AddGrowthCounts(int64_t roleId, socket_struct::SocketStruct130& counts);

    // The level reward panel.
    bool LevelPanelOpen(int64_t roleId);
    // The opened counter (0 closed, 1 opened now, 2 before) and, when open, the panel's refresh
    // (12810).
    void SendLevelPanelState(Session& to, int32_t state);
    // At entry: the claimed rows, then the opened counter.
    void SendLevelPanelClaims(Session& to);
    // The snapshot's unlock ids (the claimed levels) and its unlock state of the opened rewards.
    void FillLevelPanelUnlocks(const RoleRecord& role, socket_struct::SocketStruct204& out);

    // The resource purchases of the day.
    void FillPurchaseCounts(int64_t role, socket_struct::S2CStructStatusValues& out);
    void SendPurchaseCounts(Session& to);

    // The upgradeable entries (WorldUpgrades.cpp).
    void SendUpgrades(Session& to);

    // The staged gift.
    const StagedGiftRule* CurrentGiftStage(int64_t roleId);
    void SendGiftStage(Session& to, const RoleRecord& role);

    // The town's events (WorldEvents.cpp): the running activities with their entries' states, told
    // at entry, and an entry's claim.
    void SendEvents(Session& to, const RoleRecord& role);
    void SendEventStates(Session& to, const RoleRecord& role);
    int32_t EventEntryState(const RoleRecord& role, const EventActivity& activity, const EventEntry& entry);
    static void FillReward(const Reward& reward, socket_struct::StructReward& out);

    // Union skills (WorldUnionSkills.cpp): the union's skill ids, a member's level of one, and an
    // upgrade for contribution.
    void SendUnionSkills(Session& to);

    // The notices that waited for the entering role.
    void DeliverNotices(Session& to);

    // At a change of the day, the online roles' friend gift marks of the day before are cleared.
    void ClearLapsedFriendGifts(int64_t now);
    // The gift states of a friend list entry: field 11 (1 a gift waits, 2 taken today) and field 12
    // (1 the role sent one today).
    void FillFriendGifts(int64_t roleId, int64_t friendId, socket_struct::StructFriend& entry);

    // The rows the role claimed before, told as claim answers (11011) to a session that enters.
    void SendClaimedFriendRewards(Session& to);

    // The role's attribute record, and the message (10225) that tells it.
    void FillAttributes(const RoleRecord& role, socket_struct::SocketStruct088& out);
    void SendAttributes(Session& to, const RoleRecord& role);
    // Another role's attribute record from the store (the power that room cards and friend lists
    // show); false, logged, when the role cannot be read.
    bool FillStoredAttributes(int64_t roleId, socket_struct::SocketStruct088& out);

    // Friends.
    void SendFriendList(Session& to);
    // The role's online friends get their list again (the role came or went); the friend
    // requests waiting for it and its claimed friend rewards are told to the arriving session.
    void TellFriends(int64_t roleId, Session* arriving);

    // A stage's entries of the day (a copy is entered as its stage): the privilege's entries, and as
    // many again for each purchase, less those used.
    struct StageEntries
    {
        int64_t left = 0;
        int64_t bought = 0;
    };
    StageEntries StageEntriesOf(int64_t roleId, const CopyRule& copy);
    // The stage records the copy screens keep among the keyed counters: (stage, entries left,
    // entries bought), of every stage or of one.
    void FillStageRecords(int64_t roleId, socket_struct::SocketStruct255& out);
    void AddStageRecord(int64_t roleId, const CopyRule& copy, socket_struct::SocketStruct255& out);

    // The role left the team room's place: the others and the role hear it (the leader's office passes
    // on); a member who leaves the battle goes from the others' battle too.
    void TellTeamDeparture(DungeonRoom& room, Session& leaver, bool wasLeader, bool inBattle);

    // The role's letters (12301), every letter of the mail table (WorldMail.cpp).
    void SendMail(Session& to);

    // The role training: using the stage's cost item pays the stage's cost in items for its points
    // (answered by 12703); the confirmation (12702) takes a role whose points finish the stage to
    // the next.
    void Train(Request& r);
    // The role's training (the first stage from no points when it has not trained); refused (false)
    // when unreadable.
    bool LoadTraining(Session& session, TrainingRecord& training);
    void SendTraining(Session& to);
    // Whether the item pays for the role's training at its present stage.
    bool IsTrainingCost(int64_t role, int32_t item);

    // Challenges against the AI.
    int32_t ChallengeAttemptsLeft(int64_t role);
    // The day's attempts left as the player count the challenge screen reads (10232).
    void SendChallengeCounts(Session& to);

    // The union war fields.
    // The land's field (a new one when its last war ended and its field emptied) with the union on one
    // of its sides, not yet stored; false (refused) when the war is over or two other unions fight it.
    bool FieldWithSide(Request& r, int32_t land, int64_t unionId, WarField& field);
    // The role leaves the field it stands on (a duel it fights is forfeited); the others hear it.
    void LeaveWarField(Session& session);
    // The war fields' phases at the time now: preparation to fight (20104), fight to the end (20107).
    void AdvanceWars(int64_t now);
    int32_t FightSeconds(const UnionWarLand& land) const;
    void FillLand(const UnionWarLand& land, const WarField* field, int64_t now, socket_struct::StructNewLand& out);
    void FillWarPlayer(const WarField& field, const WarFieldPlayer& player, socket_struct::StructUnionWarPlayer& out);
    void SendToField(const WarField& field, int32_t id, const google::protobuf::Message& body, int64_t except = 0);
    // The roles go from the field: its players hear them out (20109 with state 5).
    void TakeFromField(WarField& field, const std::vector<int64_t>& roles);

    // The lands unions hold and their gold.
    LandReward LandRewardOf(int64_t roleId, int32_t land);
    void SendLandReward(Session& to, int32_t land, LandReward state);
    // The lands whose gold the role may take, each as claimable (20004).
    void SendClaimableLandRewards(Session& to);
    // The union holds the land from now; its members on line hear that its gold waits for them.
    void HoldLand(int32_t land, int64_t unionId);

    // Duels on the war field: both scenes loaded, the result reported and checked, the duel closed.
    void OnDuelLoaded(Request& r);
    void OnDuelLeave(Request& r);
    // The duel the session fights, nullptr when none.
    DungeonRoom* DuelOf(const Session& session);
    // Leaving a duel: the other duellist wins once the duel began, else it is called off.
    void ForfeitDuel(DungeonRoom& duel, Session& leaver);
    // The winner rewarded (its honour, its side's point) and both duellists told and taken from the
    // field; the leaver is the session that forfeited, when it did. False when it cannot be stored.
    bool CloseDuel(DungeonRoom& duel, int64_t winner, Session* leaver);
    // No winner: both duellists return to the union scene (20108).
    void CallOffDuel(DungeonRoom& duel, Session* leaver);

private:
    // The shared operations' own steps.
    void FinishSignIn(Session& session, PendingSignIn& pending, const PasswordDone& done);
    // Takes the recipe's required item and its materials (in the caller's transaction); false, the
    // client refused, when the bags hold too few.
    bool TakeRecipeItems(Request& r, int64_t role, const EvolveRecipe& recipe, const std::string& what,
                         std::vector<ItemChange>& changes);
    // The notice (11209) told to the playing role.
    void SendNotice(Session& to, const NoticeRecord& notice);
    void EndWar(WarField& field);
    // The duellists' sessions are out of the duel and its battle; those still connected, to be told.
    std::vector<Session*> ReleaseDuellists(DungeonRoom& duel, Session* leaver);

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
    SignInLimits m_SignInLimits;
    std::map<uint64_t, PendingSignIn> m_PendingSignIns;  // by the derivation's ticket
    uint64_t m_NextTicket = 1;
    WorldFaces m_Faces;
    WorldContext m_Context;  // what the families work with
    std::vector<std::unique_ptr<WorldFamily>> m_Families;  // they end before the state they refer to
    std::unique_ptr<PasswordWorkers> m_Passwords;  // last: its threads end first
};

} // namespace gameserver
