#pragma once
// The stored world, statement by statement: accounts and their tokens, roles with their values,
// items and their sockets, quest states, claimed rewards, online time, friends and settings. Every
// call is one bound statement; the caller groups the calls of one request into a Transaction.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Tools/GameServer/Credentials.h"

namespace gameserver
{

class Database;

struct AccountRecord
{
    int64_t id = 0;
    std::string name;
    PasswordHash password;   // empty for a token route's account
    bool banned = false;
    bool tokenRoute = false; // signed in by a token route only, never by a password
};

struct RoleRecord
{
    int64_t id = 0;
    int64_t account = 0;
    int32_t server = 0;
    std::string name;
    int32_t roleClass = 0;
    int32_t level = 1;
    int64_t experience = 0;
    int64_t gold = 0;
    int64_t diamonds = 0;
    int64_t honour = 0;
    int32_t scene = 0;
};

struct ItemRecord
{
    int64_t id = 0;
    int32_t item = 0;
    int32_t count = 0;
    int32_t position = 0;  // bag << 12 | slot
};

// One attribute line of a refine stone: 0 closed, 1 open (rerolled), 2 locked (kept through a
// reroll). A reroll's draw waits in `drawn` until it is kept.
struct RefineLine
{
    int32_t attribute = 0;
    int32_t value = 0;
    int32_t state = 0;
    bool drawn = false;
    int32_t drawnAttribute = 0;
    int32_t drawnValue = 0;
};

// A refine stone set in an item's slot, with its lines in line order.
struct RefineSlot
{
    int32_t slot = 0;
    int32_t stone = 0;
    std::vector<RefineLine> lines;
};

// The server's day: daily claims and limits count the days since 1970 (UTC).
constexpr int64_t kDaySeconds = 86400;

// The quest states shared by taking, progress and handing in: 3 in progress, 4 due (every
// condition met).
constexpr int32_t kInProgress = 3;
constexpr int32_t kDue = 4;

struct QuestState
{
    int32_t state = 0;
    int64_t progress = 0;  // for a quest in progress: when it was accepted (seconds since 1970)
};

// A quest progress counter: the condition type (30 a place reached, 2000 a counted pair, 3000
// monsters defeated), its target and, for a pair, its sub-key (0 otherwise).
struct QuestCounterKey
{
    int32_t type = 0;
    int32_t target = 0;
    int32_t subKey = 0;
    bool operator==(const QuestCounterKey& o) const { return type == o.type && target == o.target && subKey == o.subKey; }
    bool operator<(const QuestCounterKey& o) const
    {
        return type != o.type ? type < o.type : target != o.target ? target < o.target : subKey < o.subKey;
    }
};

struct QuestCounter
{
    QuestCounterKey key;
    int64_t count = 0;
};

// A day's activity task of a role.
struct ActivityRecord
{
    int32_t progress = 0;
    bool claimed = false;
};

struct UnionRecord
{
    int64_t id = 0;
    int32_t server = 0;
    std::string name;
    std::string notice;
    std::string description;
    int32_t level = 1;
    int64_t experience = 0;
    int64_t funds = 0;
};

// A member of a union (or an applicant): the role's own values beside its place in the union.
struct UnionMemberRecord
{
    int64_t role = 0;
    std::string name;
    int32_t level = 0;
    int32_t roleClass = 0;
    int32_t position = 0;  // 3 the leader, 2 and 1 the offices, 0 a member
    int64_t contribution = 0;
    int64_t points = 0;
};

// One union draw held: what each player staked, the pot the winner took with the gold, and the
// players in the order they joined.
struct UnionDrawRecord
{
    struct Player
    {
        std::string name;
        bool won = false;
    };
    int64_t drawn = 0;
    int64_t stake = 0;
    int64_t pot = 0;
    int64_t gold = 0;
    std::vector<Player> players;
};

// A role's energy and the time (seconds since 1970) its refill counts from.
struct EnergyRecord
{
    int64_t amount = 0;
    int64_t since = 0;
};

// Where a role stands on the stage walk: the stage, the step of its path and the highest stage.
struct StageWalkRecord
{
    int32_t stage = 0;
    int32_t step = 0;
    int32_t highest = 0;
};

// A role's training: its stage, the points gathered in it and the flag of a stage just reached.
struct TrainingRecord
{
    int32_t flag = 0;
    int32_t stage = 0;
    int32_t points = 0;
};

// A role's upgradeable entry: its level and its place in the four-place upgrade queue (-1: none).
// One reward of a role's storage chest: a single item.
struct StorageRewardRecord
{
    int64_t id = 0;
    int32_t item = 0;
};

struct UpgradeRecord
{
    int32_t level = 0;
    int32_t queueSlot = -1;
};

// A growth board slot: its level (0 locked, 1 to 3), its status (1 idle, 2 holding an item,
// 3 cooling down), the held item's kind, and the cool-down's start (ms since 1970) and kind.
struct GrowthSlotState
{
    int32_t level = 0;
    int32_t status = 1;
    int32_t itemKind = 0;
    int64_t started = 0;
    int32_t kind = 0;
};

// A role's growth board: the stock of the three kinds (a new board holds two of the first and one
// of each other, so that a new player can plant at once), the offer page of kinds 1 and 2, the
// spirit its third kind's harvests gave, and the nine slots in board order.
struct GrowthBoardState
{
    int32_t stock[3] = {2, 1, 1};
    int32_t pages[2] = {1, 1};
    int64_t spirit = 0;
    GrowthSlotState slots[9];
};

// A notice for a role: its text and two numbers.
struct NoticeRecord
{
    std::string text;
    int32_t first = 0;
    int32_t second = 0;
};

// The friendship state of a pair of roles that both accepted.
constexpr int32_t kFriendsState = 2;

struct FriendRecord
{
    int64_t id = 0;
    std::string name;
    int32_t level = 0;
    int32_t roleClass = 0;
    int32_t state = 0;  // 0 asked by the role, 1 asked of the role, 2 friends
};

class WorldStore
{
public:
    explicit WorldStore(Database& db) : m_Db(db) {}

    Database& Db() { return m_Db; }

    bool FindAccount(const std::string& name, AccountRecord& out);
    bool CreateAccount(AccountRecord& account, int64_t now);
    bool SetPassword(int64_t account, const PasswordHash& password);
    bool SetBanned(const std::string& name, bool banned);
    // A token is kept as its SHA-256 only: a copy of the file signs no one in.
    bool StoreToken(int64_t account, const std::string& token, int64_t expires);
    bool TokenValid(int64_t account, const std::string& token, int64_t now);
    bool DropExpiredTokens(int64_t now);

    std::vector<RoleRecord> Roles(int64_t account, int32_t server);
    bool LoadRole(int64_t id, RoleRecord& out);
    bool FindRoleByName(int32_t server, const std::string& name, RoleRecord& out);
    bool CreateRole(RoleRecord& role, int64_t now);
    bool DeleteRole(int64_t id);
    bool SaveRole(const RoleRecord& role);
    // The server's roles by level and then experience, the earliest made first among equals.
    std::vector<RoleRecord> RolesByLevel(int32_t server, int32_t limit);

    std::vector<ItemRecord> Items(int64_t role);
    bool FindItem(int64_t role, int64_t id, ItemRecord& out);
    bool AddItem(int64_t role, ItemRecord& item);
    bool SaveItem(int64_t role, const ItemRecord& item);
    bool DeleteItem(int64_t role, int64_t id);

    // Socket number -> the item id of the gem set in it.
    std::map<int32_t, int32_t> Gems(int64_t item);
    bool SetGem(int64_t item, int32_t socket, int32_t gem);
    bool ClearGem(int64_t item, int32_t socket);
    // The sockets opened on the workbench (the first ones are open from the start).
    std::set<int32_t> OpenedSockets(int64_t item);
    bool AddOpenedSocket(int64_t item, int32_t socket);
    // The refine stones set in the item, in slot order.
    std::vector<RefineSlot> RefineSlots(int64_t item);
    // Stores the slot and all its lines, replacing what the slot held.
    bool SaveRefineSlot(int64_t item, const RefineSlot& slot);
    bool ClearRefineSlot(int64_t item, int32_t slot);
    // The role's rerolls on the day (0 for another day than the last one counted).
    int32_t Rerolls(int64_t role, int64_t day);
    bool SetRerolls(int64_t role, int64_t day, int32_t count);
    // The cells of the bag (the storage counts as bag 4) the role bought (0 when none).
    int32_t BoughtCells(int64_t role, int32_t bag);
    bool SetBoughtCells(int64_t role, int32_t bag, int32_t bought);
    // The item's enhancement level, 0 when never enhanced.
    int32_t ItemLevel(int64_t item);
    bool SetItemLevel(int64_t item, int32_t level);

    std::map<int32_t, QuestState> Quests(int64_t role);
    bool SetQuest(int64_t role, int32_t quest, const QuestState& state);
    // The quest as never taken.
    bool DropQuest(int64_t role, int32_t quest);

    // How often the role has claimed the reward (kind, key) on the day; the day 0 for rewards once ever.
    // How many of the goods the server has sold (goods with a stock), and one more sold.
    int64_t GoodsSold(int32_t server, int32_t goods);
    bool AddGoodsSold(int32_t server, int32_t goods);
    int64_t Claims(int64_t role, int32_t kind, int32_t key, int64_t day);
    bool AddClaim(int64_t role, int32_t kind, int32_t key, int64_t day);

    // Seconds the role was online on the day (days since 1970), its finished sessions counted.
    int64_t OnlineSeconds(int64_t role, int64_t day);
    bool AddOnlineSeconds(int64_t role, int64_t day, int64_t seconds);

    std::vector<FriendRecord> Friends(int64_t role);
    bool SetFriend(int64_t role, int64_t other, int32_t state);
    int32_t FriendState(int64_t role, int64_t other);  // -1 when none
    bool RemoveFriend(int64_t role, int64_t other);

    bool SetSetting(int64_t role, int32_t key, int64_t value);
    std::map<int32_t, int64_t> Settings(int64_t role);

    // The role's quest counters; a counter is kept while a quest that counts it is open.
    std::vector<QuestCounter> QuestCounters(int64_t role);
    // 0 when the counter is not kept.
    int64_t QuestCount(int64_t role, const QuestCounterKey& key);
    // Keeps the counter from now on: reset to 0 when asked, else a kept count stays.
    bool TrackQuestCounter(int64_t role, const QuestCounterKey& key, bool reset);
    // Adds to a kept counter; counted says whether it was kept. False on a failure.
    bool AddQuestCount(int64_t role, const QuestCounterKey& key, int64_t amount, bool& counted);
    bool DropQuestCounter(int64_t role, const QuestCounterKey& key);

    // How many daily rewards the role has claimed, and the day (since 1970) of the last; zeros when none.
    bool DailyRewardState(int64_t role, int64_t& days, int64_t& lastDay);
    bool SetDailyRewardState(int64_t role, int64_t days, int64_t lastDay);

    // The stored energy; stored is false for a role without a row (full energy).
    bool LoadEnergy(int64_t role, EnergyRecord& out, bool& stored);
    bool SaveEnergy(int64_t role, const EnergyRecord& energy);
    // The stored stage walk; stored is false for a role that has not begun it.
    bool LoadStageWalk(int64_t role, StageWalkRecord& out, bool& stored);
    bool SaveStageWalk(int64_t role, const StageWalkRecord& walk);
    // The stored training; stored is false for a role that has not trained yet.
    bool LoadTraining(int64_t role, TrainingRecord& out, bool& stored);
    bool SaveTraining(int64_t role, const TrainingRecord& training);
    // When the role's timed task started (seconds since 1970); 0 when none runs or waits.
    bool LoadTimedTaskStart(int64_t role, int64_t& started);
    bool SaveTimedTaskStart(int64_t role, int64_t started);
    // The role's stored upgrade entries by entry id; an entry without a row is at level 0, not queued.
    std::map<int32_t, UpgradeRecord> Upgrades(int64_t role);
    bool SaveUpgrade(int64_t role, int32_t entry, const UpgradeRecord& upgrade);
    // The role's growth board; a role without one has the new board.
    bool LoadGrowthBoard(int64_t role, GrowthBoardState& out);
    bool SaveGrowthBoard(int64_t role, const GrowthBoardState& board);
    // The rewards waiting in the role's storage chest, in the order they came.
    std::vector<StorageRewardRecord> StorageRewards(int64_t role);
    bool AddStorageReward(int64_t role, int32_t item);
    bool DropStorageReward(int64_t id);
    // The role's activity tasks of the day by task id; an earlier day's are let go when the day's are stored.
    std::map<int32_t, ActivityRecord> Activity(int64_t role, int64_t day);
    bool SetActivity(int64_t role, int64_t day, int32_t task, const ActivityRecord& record);

    bool CreateUnion(UnionRecord& record, int64_t now);
    bool LoadUnion(int64_t id, UnionRecord& out);
    bool UnionNameTaken(int32_t server, const std::string& name);
    bool SaveUnion(const UnionRecord& record);
    bool DeleteUnion(int64_t id);
    std::vector<UnionRecord> Unions(int32_t server);
    // The union the role belongs to, 0 for none; the member record when asked.
    int64_t UnionOf(int64_t role, UnionMemberRecord* member = nullptr);
    // By position (the leader first), then by contribution.
    std::vector<UnionMemberRecord> UnionMembers(int64_t unionId);
    bool AddUnionMember(int64_t unionId, const UnionMemberRecord& member);
    bool SaveUnionMember(const UnionMemberRecord& member);
    bool RemoveUnionMember(int64_t role);
    bool SetApplication(int64_t role, int64_t unionId, bool applied);
    bool Applied(int64_t role, int64_t unionId);
    bool DropApplications(int64_t role);
    // The roles that applied to the union, in the order they applied.
    std::vector<UnionMemberRecord> Applicants(int64_t unionId);
    // The members waiting in the union's draw, in the order they joined (a role that left the union
    // is no longer among them).
    std::vector<int64_t> DrawSlots(int64_t unionId);
    bool AddDrawSlot(int64_t unionId, int64_t role, int64_t now);
    bool ClearDrawSlots(int64_t unionId);
    bool AddDraw(int64_t unionId, const UnionDrawRecord& draw);
    // The union's latest draws, the newest first.
    std::vector<UnionDrawRecord> Draws(int64_t unionId, int limit);
    // The union holding the land and since when (seconds since 1970); false when none holds it.
    bool LandHolder(int32_t land, int64_t& unionId, int64_t& since);
    bool SetLandHolder(int32_t land, int64_t unionId, int64_t since);
    // The lands the union holds, by land id.
    std::vector<int32_t> LandsOf(int64_t unionId);

    bool AddNotice(int64_t role, const NoticeRecord& notice);
    // In the order they came.
    std::vector<NoticeRecord> Notices(int64_t role);
    bool DropNotices(int64_t role);

private:
    Database& m_Db;
};

} // namespace gameserver
