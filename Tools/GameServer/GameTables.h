#pragma once
// The rules the server takes from the sample's text tables (the --data folder), read by their
// declared column names: items and their prices and equipment slots, the shops' goods, quests with their conditions
// and rewards, the experience of each level, the role name parts, the level rewards (the book's
// and the panel's) and the timed rewards, the achievements, the ranking boards, the workbench's
// enhancement costs and compose recipes, and the draw kinds.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tools/GameServer/BattleTables.h"
#include "Tools/GameServer/DiscountSaleTables.h"
#include "Tools/GameServer/DrawTables.h"
#include "Tools/GameServer/FriendRewards.h"
#include "Tools/GameServer/GrowthTables.h"
#include "Tools/GameServer/EventTables.h"
#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/StageWalkTables.h"
#include "Tools/GameServer/TeamTables.h"
#include "Tools/GameServer/TextTable.h"
#include "Tools/GameServer/TrainingTables.h"
#include "Tools/GameServer/UpgradeTables.h"
#include "Tools/GameServer/UnionWarTables.h"

namespace gameserver
{

struct ItemRule
{
    int32_t id = 0;
    std::string name;
    int32_t type = 0;
    int32_t stackLimit = 1;
    int32_t sellPrice = 0;
    int32_t buyPrice = 0;
    int32_t equipSlot = -1;  // the equipped bag's slot; -1 for an item that is not worn
    int32_t worth = 0;       // the value its tip shows, which a worn item adds to the battle power
    bool paidInDiamonds = false;  // its buying price is in diamonds, else in gold
    int32_t classMask = -1;       // -1 for every class, else the bits (1 << class) of the classes that use it
    int32_t quality = 0;
    int32_t modelId = 0;          // the appearance row others see it worn as, 0 for none
};

// The values a refine line of an attribute may take on a stone of one quality.
struct RefineRange
{
    int32_t attribute = 0;
    int32_t lower = 0;
    int32_t upper = 0;
};

// Goods of a shop (1 the merchant, 2 the mall), bought by their id: the item, its price in gold or
// diamonds (the price its item shows the client), a stock shared by the server's roles (-1: no
// limit), how many a role may buy a day (0: no limit), the window's category (1-4) and badge.
struct ShopGoodsRule
{
    int32_t id = 0;
    int32_t shop = 0;
    int32_t item = 0;
    bool diamonds = false;
    int32_t price = 0;
    int32_t stock = -1;
    int32_t dailyLimit = 0;
    int32_t category = 1;
    int32_t tag = 0;
};

// An equipment's evolution (the held item it uses up, the materials it takes and the result), and an
// item's upgrade (the item itself used up for the result).
struct EvolveRecipe
{
    int32_t required = 0;
    int32_t result = 0;
    // Material item id -> count.
    std::map<int32_t, int32_t> materials;
};

struct QuestCondition
{
    int32_t type = -1;  // -1 none, 10 talk, 1000 level, 3000 count, 4000 items, 5000 seconds since acceptance
    int32_t target = 0;
    int32_t subKey = 0;
    int32_t count = 0;
};

struct QuestRule
{
    int32_t id = 0;
    int32_t prerequisite = -1;
    int32_t kind = 0;
    std::vector<QuestCondition> requirements;  // to accept
    std::vector<QuestCondition> conditions;    // to finish
    std::vector<Reward> rewards;
};

struct LevelRewardRule
{
    int32_t level = 0;
    std::vector<Reward> rewards;
};

// A row of the level reward panel: its level and the reward its text names ("500 gold", or an
// item's name and count, "Ruby x1").
struct LevelPanelRule
{
    int32_t level = 0;
    Reward reward;
};

// An achievement: one condition of the quest conditions' kinds (1000 the level in target; 4000 the
// items of target held, 3000 the monsters of target defeated and 2000 the copy target cleared, with
// the count in subKey) and its reward.
struct AchievementRule
{
    int32_t id = 0;
    QuestCondition condition;
    Reward reward;
    // The achievement points a claim adds to the role's.
    int32_t points = 0;
};

// A ranking board: its kind (1 level, 2 battle power, 3 copy stars, 4 challenge wins) and how many
// places it shows.
struct RankingRule
{
    int32_t id = 0;
    int32_t kind = 0;
    int32_t size = 0;
    std::string name;
};

// A reward for the minutes a role has been online in a day.
struct TimedRewardRule
{
    int32_t id = 0;
    int32_t minutes = 0;
    Reward reward;
};

// A reward of the friend list: the gold a role claims once when it has the friends the row requires.
struct FriendRewardRule
{
    int32_t id = 0;
    int32_t required = 0;
    Reward reward;
};

// A day of the daily rewards: the role's n-th claimed day, the days going round once the last is claimed.
struct DailyRewardRule
{
    int32_t day = 0;
    Reward reward;
};

// What the server sees that an activity task counts (the task table's event column).
enum class ActivityEvent
{
    kNone,              // nothing the server sees
    kCopyCleared,       // "copy": a copy's stage cleared
    kArenaWon,          // "arena": a challenge won
    kDayRewardClaimed,  // "dayreward": the daily reward claimed
    kBagSorted          // "bagsort": the bag sorted in its window
};

// An activity task of the day: the points each step of progress is worth and the steps to finish.
struct ActivityTaskRule
{
    int32_t id = 0;
    int32_t points = 0;
    int32_t target = 1;
    ActivityEvent event = ActivityEvent::kNone;
};

// An activity milestone: claimed once a day when the day's points reach its threshold.
struct ActivityMilestoneRule
{
    int32_t id = 0;
    int32_t threshold = 0;
    std::vector<Reward> rewards;
};

// A union level: the experience that takes it to the next, the members it holds and the seats of
// positions 2 and 1.
struct UnionLevelRule
{
    int64_t experience = 0;
    int32_t capacity = 0;
    int32_t secondSeats = 0;
    int32_t firstSeats = 0;
};

// Goods of the union exchange: the items, the union level they need and their price in the
// member's contribution points, bought once a day.
struct UnionExchangeRule
{
    int32_t id = 0;
    int32_t item = 0;
    int32_t count = 0;
    int32_t level = 0;
    int64_t price = 0;
};

// The union rules: what founding a union takes, its levels, and which positions may take each of
// the union actions (1 the description, 2 expel, 3 appoint, 4 the notice, 5 answer applications).
struct UnionRules
{
    int32_t creationLevel = 0;
    int64_t creationGold = 0;
    std::map<int32_t, UnionLevelRule> levels;
    std::map<int32_t, std::vector<bool>> permitted;  // action -> by position 0 to 3
    std::vector<UnionExchangeRule> exchange;
    std::vector<int32_t> skills;                // every union's skill ids, ascending
    std::map<int32_t, int64_t> skillLevelCosts; // a skill level -> the contribution that reaching it costs

    bool Permitted(int32_t action, int32_t position) const
    {
        auto found = permitted.find(action);
        return found != permitted.end() && position >= 0 && position < static_cast<int32_t>(found->second.size()) &&
               found->second[static_cast<size_t>(position)];
    }
};

// A notice the server announces to everyone online, every so many seconds.
struct ServerNoticeRule
{
    int32_t id = 0;
    int64_t seconds = 0;
    std::string text;
};

// A letter every role finds in its mail: the sender's name (from the town's people), its subject
// and its text.
struct MailRule
{
    int32_t id = 0;
    std::string sender;
    std::string subject;
    std::string text;
};

// A stage of the staged gift: the level that makes it claimable and its reward groups, each an
// item list (the first item for the role's class is given) or an amount of gold or diamonds.
struct StagedGiftGroup
{
    RewardKind kind = RewardKind::kGold;
    std::vector<int32_t> items;
    int64_t amount = 0;
};

struct StagedGiftRule
{
    int32_t id = 0;
    int32_t level = 0;
    std::vector<StagedGiftGroup> groups;
};

class GameTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    const ItemRule* Item(int32_t id) const;
    const QuestRule* Quest(int32_t id) const;
    const LevelRewardRule* LevelReward(int32_t level) const;
    const LevelPanelRule* LevelPanelReward(int32_t level) const;
    const std::map<int32_t, LevelPanelRule>& LevelPanelRewards() const { return m_LevelPanelRewards; }
    const AchievementRule* Achievement(int32_t id) const;
    const std::map<int32_t, AchievementRule>& Achievements() const { return m_Achievements; }
    const RankingRule* Ranking(int32_t id) const;
    const std::map<int32_t, RankingRule>& Rankings() const { return m_Rankings; }
    const std::map<int32_t, ItemRule>& Items() const { return m_Items; }
    const ShopGoodsRule* Goods(int32_t id) const;
    const std::map<int32_t, ShopGoodsRule>& AllGoods() const { return m_Goods; }
    // In the order of their minutes.
    const std::vector<TimedRewardRule>& TimedRewards() const { return m_TimedRewards; }
    // The friend reward of a row; null for a row without one (row 0 stands for none).
    const FriendRewardRule* FriendReward(int32_t row) const;
    const std::map<int32_t, FriendRewardRule>& FriendRewards() const { return m_FriendRewards; }
    // Gold to enhance an item to the level; 0 past the table's highest level.
    int64_t EnhanceCost(int32_t level) const;
    // Material item id -> the item three of them compose into.
    const std::map<int32_t, int32_t>& ComposeRecipes() const { return m_ComposeRecipes; }
    // The refine line ranges of a stone quality, by attribute; empty for a quality without ranges.
    const std::vector<RefineRange>& RefineRanges(int32_t quality) const;
    // The evolution of the equipment id; null for equipment that does not evolve.
    const EvolveRecipe* Evolution(int32_t equipment) const;
    // The upgrade of the item id (the item upgrade table); null for an item without one.
    const EvolveRecipe* ItemUpgrade(int32_t item) const;
    // Quest ids in the table's order.
    const std::vector<int32_t>& QuestIds() const { return m_QuestIds; }

    // In the order of their days.
    const std::vector<DailyRewardRule>& DailyRewards() const { return m_DailyRewards; }
    const std::map<int32_t, ActivityTaskRule>& ActivityTasks() const { return m_ActivityTasks; }
    const std::map<int32_t, ActivityMilestoneRule>& ActivityMilestones() const { return m_ActivityMilestones; }
    const UnionRules& Unions() const { return m_Unions; }
    const std::vector<ServerNoticeRule>& ServerNotices() const { return m_ServerNotices; }
    // In the table's order.
    const std::vector<MailRule>& Mail() const { return m_Mail; }
    // The staged gift's stages in the order of their ids.
    const std::map<int32_t, StagedGiftRule>& StagedGifts() const { return m_StagedGifts; }
    // The rewards of a gift stage for a role of the class: each group's first item for any class or
    // for the class's bit (none when no item qualifies), or its amount.
    std::vector<Reward> StagedGiftRewards(const StagedGiftRule& stage, int32_t roleClass) const;

    // Experience needed to go from the level to the next; 0 at the last level.
    int64_t ExperienceToNext(int32_t level) const;
    // The experience a role of the level and its experience in that level has gained in all.
    int64_t TotalExperience(int32_t level, int64_t experience) const;
    // What one resource purchase of the kind (1 or 2) gives a role of the level: the amount of the
    // level table's row of the highest level not above it; 0 for another kind or without the column.
    int64_t PurchaseAmount(int32_t kind, int32_t level) const;
    // The level table's highest level; 0 without levels.
    int32_t HighestLevel() const { return m_LevelExperience.empty() ? 0 : m_LevelExperience.rbegin()->first; }
    // A name from the name parts: family and a given name, the second kind for the female choice.
    std::string RandomName(int kind, uint32_t seed) const;

    const BattleTables& Battles() const { return m_Battles; }
    const TeamTables& Teams() const { return m_Teams; }
    const StageWalkTables& StageWalk() const { return m_StageWalk; }
    const TrainingTables& Training() const { return m_Training; }
    const UpgradeTables& Upgrades() const { return m_Upgrades; }
    const DiscountSaleTables& DiscountSales() const { return m_DiscountSales; }
    const UnionWarTables& UnionWar() const { return m_UnionWar; }
    const DrawTables& Draws() const { return m_DrawKinds; }
    const GrowthTables& Growth() const { return m_Growth; }
    const EventTables& Events() const { return m_Events; }

private:
    bool LoadItems(const TextTable& items, std::string& error);
    void LoadQuests(const TextTable& quests);
    bool LoadTimedRewards(const TextTable& timed, std::string& error);
    bool LoadFriendRewards(const std::string& folder, std::string& error);
    bool LoadComposeRecipes(const TextTable& compose, std::string& error);
    bool LoadAchievements(const TextTable& achievements, std::string& error);
    void LoadRankings(const TextTable& rankings);
    bool LoadDailyAndActivity(const std::string& folder, std::string& error);
    bool LoadUnions(const std::string& folder, std::string& error);
    bool LoadServerNotices(const std::string& folder, std::string& error);
    bool LoadMail(const std::string& folder, std::string& error);
    bool LoadShopGoods(const std::string& folder, std::string& error);
    bool LoadDiscountSales(const std::string& folder, std::string& error);
    bool LoadEvolveRecipes(const std::string& folder, std::string& error);
    bool LoadItemUpgrades(const std::string& folder, std::string& error);
    // Whether the recipe's items are all in table007.
    bool RecipeKnown(const EvolveRecipe& recipe) const;
    bool LoadStagedGifts(const std::string& folder, std::string& error);
    bool LoadRefineRanges(const std::string& folder, std::string& error);
    bool LoadLevelPanelRewards(const std::string& folder, std::string& error);

    std::map<int32_t, ItemRule> m_Items;
    std::map<std::string, int32_t> m_ItemByName;
    std::map<int32_t, QuestRule> m_Quests;
    std::vector<int32_t> m_QuestIds;
    std::map<int32_t, int64_t> m_LevelExperience;
    std::map<int32_t, std::array<int64_t, 2>> m_PurchaseAmounts;  // by level
    std::map<int32_t, LevelRewardRule> m_LevelRewards;
    std::map<int32_t, LevelPanelRule> m_LevelPanelRewards;  // by level
    std::vector<TimedRewardRule> m_TimedRewards;
    std::map<int32_t, FriendRewardRule> m_FriendRewards;
    std::map<int32_t, AchievementRule> m_Achievements;
    std::map<int32_t, RankingRule> m_Rankings;
    std::map<int32_t, int32_t> m_ComposeRecipes;
    std::map<int32_t, EvolveRecipe> m_Evolutions;
    std::map<int32_t, EvolveRecipe> m_ItemUpgrades;
    std::map<int32_t, int64_t> m_EnhanceCosts;
    std::map<int32_t, std::vector<RefineRange>> m_RefineRanges;
    std::vector<std::string> m_Families, m_GivenFirst, m_GivenSecond;
    BattleTables m_Battles;
    TeamTables m_Teams;
    StageWalkTables m_StageWalk;
    TrainingTables m_Training;
    UpgradeTables m_Upgrades;
    DiscountSaleTables m_DiscountSales;
    std::vector<DailyRewardRule> m_DailyRewards;
    std::map<int32_t, ActivityTaskRule> m_ActivityTasks;
    std::map<int32_t, ActivityMilestoneRule> m_ActivityMilestones;
    UnionRules m_Unions;
    std::vector<ServerNoticeRule> m_ServerNotices;
    std::vector<MailRule> m_Mail;
    std::map<int32_t, StagedGiftRule> m_StagedGifts;
    UnionWarTables m_UnionWar;
    DrawTables m_DrawKinds;
    GrowthTables m_Growth;
    EventTables m_Events;
    std::map<int32_t, ShopGoodsRule> m_Goods;
};

} // namespace gameserver
