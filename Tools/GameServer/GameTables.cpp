/*
 * Reads the game's text tables into rules held in memory and answers lookups on them. Load opens
 * the tables, checks their columns and fills the members, with the items first because rewards,
 * recipes, goods and quests are checked against them or find their items by name. A faulty row in
 * most loaders ends the load with an error naming it. The lookups afterwards only read what was
 * loaded, returning a pointer into the members, a number, or a value put together from several
 * rules.
 */
#include "Tools/GameServer/GameTables.h"

#include "Tools/GameServer/TableLookup.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

namespace gameserver
{

namespace
{

// A condition or requirement slot spans four columns and a reward slot three, so three slots read
// condition1 to condition12 and reward1 to reward9.
constexpr int kQuestSlots = 3;
// The number of type, value and count column groups read from a level reward row.
constexpr int kLevelRewardSlots = 7;
// Item types 20 to 29 are worn, in the equipped bag's slot of the item's equipment kind (the type's
// last digit when the item table has no such column).
// The client's price currencies of the item table: 0 gold, 1 diamonds.
constexpr int32_t kDiamondCurrency = 1;
// Both ends belong to the range; the first is also subtracted from a type to get its slot when the
// table has no slot column.
constexpr int32_t kFirstWornType = 20;
constexpr int32_t kLastWornType = 29;

bool LoadTable(const std::string& folder, const std::string& name, TextTable& table, std::string& error)
{
    return table.Load(folder + "/" + name + ".txt", error);
}

// The reward kinds a table may name. The loaders cast a cell to RewardKind freely, but store the
// reward only when the number passes here.
bool ValidKind(int32_t kind) { return kind >= 1 && kind <= 5; }

std::vector<std::string> SplitCommas(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The comparison includes the end of the text, so "5," gives "5" and an empty part, and an
    // empty text gives one empty part. Callers that convert with atoi see such a part as 0.
    while (start <= text.size())
    {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return parts;
}

// The row's materials: the item ids and counts of the numbered column pairs (1 to slots), empty pairs
// skipped and repeated items counted together.
void ReadMaterials(const TextTable& table, int32_t id, const std::string& itemColumn, const std::string& countColumn,
                   int slots, EvolveRecipe& recipe)
{
    for (int k = 1; k <= slots; ++k)
    {
        // The pairs (7, 2) and (7, 3) in one row make a single material 7 with count 5.
        int32_t material = table.Int(id, itemColumn + std::to_string(k));
        int32_t count = table.Int(id, countColumn + std::to_string(k));
        if (material > 0 && count > 0)
            recipe.materials[material] += count;
    }
}

} // namespace

// Meant for a freshly made object: the members are filled as the tables are read and are not
// cleared first, so after a failure they hold whatever was loaded up to then.
bool GameTables::Load(const std::string& folder, std::string& error)
{
    TextTable items, quests, levels, names, levelRewards, timed, compose, enhance, achievements,
        rankings;
    // Every table is opened before any is interpreted, so an unreadable one among these is
    // reported before the contents of another.
    if (!LoadTable(folder, "table007", items, error) ||
        !LoadTable(folder, "table033", quests, error) || !LoadTable(folder, "player_level", levels, error) ||
        !LoadTable(folder, "role_names", names, error) || !LoadTable(folder, "reward_level_grant", levelRewards, error) ||
        !LoadTable(folder, "timed_reward", timed, error) || !LoadTable(folder, "table106", compose, error) ||
        !LoadTable(folder, "table028", enhance, error) || !LoadTable(folder, "achievement", achievements, error) ||
        !LoadTable(folder, "ranking", rankings, error))
        return false;
    // Checked up front so that the loops below can read these columns without testing for them.
    // The timed rewards, compose recipes and achievements check their columns in their own
    // loaders.
    if (!items.RequireColumns("table007", {"name", "type", "stackLimit", "sellPrice", "buyPrice"}, error) ||
        !quests.RequireColumns("table033", {"prerequisite", "kind", "condition1", "requirement1", "reward1"}, error) ||
        !levels.RequireColumns("player_level", {"level", "experience"}, error) ||
        !names.RequireColumns("role_names", {"family", "givenfirst", "givensecond"}, error) ||
        !levelRewards.RequireColumns("reward_level_grant", {"type1", "value1", "count1"}, error) ||
        !enhance.RequireColumns("table028", {"column2"}, error) ||
        !rankings.RequireColumns("ranking", {"name", "kind", "size"}, error))
        return false;
    // LoadItems has to stay first: most of the loaders after it look items up by id, and the level
    // panel finds them by name. The battles and draw kinds are given this object, and at that
    // point it holds the items but not yet the quests or levels.
    if (!LoadItems(items, error) || !LoadTimedRewards(timed, error) || !LoadComposeRecipes(compose, error) ||
        !LoadAchievements(achievements, error) || !m_Battles.Load(folder, *this, error) || !m_Teams.Load(folder, error) || !m_StageWalk.Load(folder, error) ||
        !m_Training.Load(folder, error) || !m_Upgrades.Load(folder, error) ||
        !LoadDailyAndActivity(folder, error) || !LoadUnions(folder, error) || !LoadServerNotices(folder, error) ||
        !LoadMail(folder, error) || !m_UnionWar.Load(folder, error) || !LoadShopGoods(folder, error) ||
        !LoadDiscountSales(folder, error) || !LoadEvolveRecipes(folder, error) || !LoadItemUpgrades(folder, error) ||
        !LoadStagedGifts(folder, error) || !LoadRefineRanges(folder, error) || !m_DrawKinds.Load(folder, *this, error) ||
        !m_Growth.Load(folder, error) ||
        !LoadLevelPanelRewards(folder, error) || !LoadFriendRewards(folder, error) || !m_Events.Load(folder, error))
        return false;
    // Quest rewards name their items, so this relies on the name index LoadItems built. Neither
    // this nor the rankings can fail.
    LoadQuests(quests);
    LoadRankings(rankings);
    // The enhancement table's rows are the levels, its second column the gold.
    for (int32_t id : enhance.Ids())
        m_EnhanceCosts[id] = enhance.Int(id, "column2");
    for (int32_t id : levels.Ids())
    {
        // The level comes from its column and not from the row's id, unlike in the level rewards
        // below, where the id is the level.
        int32_t level = levels.Int(id, "level");
        m_LevelExperience[level] = levels.Int(id, "experience");
        for (int kind = 0; kind < 2; ++kind)
        {
            // The two amounts are optional in the table; without the column every level gets 0.
            // Index 0 and 1 here are the kinds 1 and 2 of PurchaseAmount.
            std::string column = kind == 0 ? "resource1Amount" : "resource2Amount";
            m_PurchaseAmounts[level][kind] = levels.HasColumn(column) ? levels.Int(id, column) : 0;
        }
    }
    for (int32_t id : names.Ids())
    {
        // The three lists grow together and so keep equal lengths, which RandomName depends on
        // when it indexes a given name by the number of families.
        m_Families.push_back(names.Text(id, "family"));
        m_GivenFirst.push_back(names.Text(id, "givenfirst"));
        m_GivenSecond.push_back(names.Text(id, "givensecond"));
    }
    for (int32_t id : levelRewards.Ids())
    {
        LevelRewardRule rule;
        rule.level = id;
        for (int k = 1; k <= kLevelRewardSlots; ++k)
        {
            std::string n = std::to_string(k);
            // An absent cell reads as -1, which is no valid kind, so unused slots are passed over
            // without an error.
            int32_t kind = levelRewards.Int(id, "type" + n, -1);
            if (!ValidKind(kind))
                continue;
            Reward reward;
            reward.kind = static_cast<RewardKind>(kind);
            std::string value = levelRewards.Text(id, "value" + n);
            // An item reward lists one item per class, comma-separated; amounts are in the value cell.
            if (reward.kind == RewardKind::kItem)
            {
                // The value "101,102,103" with count 2 gives three rewards of 2 pieces each;
                // choosing the one for the role's class is left to whoever hands the rule out.
                for (const std::string& part : SplitCommas(value))
                {
                    Reward one = reward;
                    one.itemId = std::atoi(part.c_str());
                    // A count that is absent, zero or negative gives one piece.
                    one.amount = std::max<int32_t>(1, levelRewards.Int(id, "count" + n, 1));
                    rule.rewards.push_back(one);
                }
                continue;
            }
            // For kinds other than items the value cell is the amount itself, read as 64 bits, and
            // the count column plays no part.
            reward.amount = std::atoll(value.c_str());
            rule.rewards.push_back(reward);
        }
        m_LevelRewards[id] = rule;
    }
    return true;
}

bool GameTables::LoadTimedRewards(const TextTable& timed, std::string& error)
{
    if (!timed.RequireColumns("timed_reward", {"minutes", "rewardkind", "rewarditem", "rewardamount"}, error))
        return false;
    for (int32_t id : timed.Ids())
    {
        TimedRewardRule rule;
        rule.id = id;
        rule.minutes = timed.Int(id, "minutes");
        int32_t kind = timed.Int(id, "rewardkind");
        rule.reward.kind = static_cast<RewardKind>(kind);
        rule.reward.itemId = timed.Int(id, "rewarditem");
        rule.reward.amount = timed.Int(id, "rewardamount");
        // An item reward must name a known item, which is why the items are loaded earlier. The
        // kind was cast above before being checked, but a bad one does not get past this point.
        if (!ValidKind(kind) || rule.minutes <= 0 || rule.reward.amount <= 0 ||
            (rule.reward.kind == RewardKind::kItem && !Item(rule.reward.itemId)))
        {
            error = "the timed reward " + std::to_string(id) + " has no valid minutes and reward";
            return false;
        }
        m_TimedRewards.push_back(rule);
    }
    // Ordered by waiting time, shortest first; the stable sort keeps rows with equal minutes in
    // the table's order.
    std::stable_sort(m_TimedRewards.begin(), m_TimedRewards.end(),
                     [](const TimedRewardRule& a, const TimedRewardRule& b) { return a.minutes < b.minutes; });
    return true;
}

bool GameTables::LoadFriendRewards(const std::string& folder, std::string& error)
{
    TextTable rewards;
    if (!LoadTable(folder, "friend_reward", rewards, error) || !rewards.RequireColumns("friend_reward", {"required", "amount"}, error))
        return false;
    for (int32_t id : rewards.Ids())
    {
        // Row 0 is not a reward and is skipped before the checks, which it need not pass.
        if (id == 0)
            continue;
        FriendRewardRule rule;
        rule.id = id;
        rule.required = rewards.Int(id, "required");
        // The table has no kind column: these rewards are gold throughout.
        rule.reward.kind = RewardKind::kGold;
        rule.reward.amount = rewards.Int(id, "amount");
        if (rule.required <= 0 || rule.reward.amount <= 0)
        {
            error = "the friend reward " + std::to_string(id) + " has no friends required or no gold";
            return false;
        }
        m_FriendRewards[id] = rule;
    }
    return true;
}

// Null for a row that is not in the table, row 0 included.
const FriendRewardRule* GameTables::FriendReward(int32_t row) const
{
    auto found = m_FriendRewards.find(row);
    return found != m_FriendRewards.end() ? &found->second : nullptr;
}

bool GameTables::LoadAchievements(const TextTable& achievements, std::string& error)
{
    if (!achievements.RequireColumns("achievement",
                        {"condition", "target", "count", "rewardkind", "rewarditem", "rewardamount"}, error))
        return false;
    for (int32_t id : achievements.Ids())
    {
        AchievementRule rule;
        rule.id = id;
        QuestCondition& c = rule.condition;
        // The table has a single count column where a quest condition also has a sub-key. A row of
        // type 1000 with count 20 therefore gets target 20, and one of type 2000, 3000 or 4000
        // gets sub-key 20; the count keeps its 20 in either case. Other types are taken as they
        // stand.
        c.type = achievements.Int(id, "condition");
        c.target = achievements.Int(id, "target");
        c.count = achievements.Int(id, "count");
        // Laid out as the quests' conditions read them.
        if (c.type == 1000)
            c.target = c.count;
        else if (c.type == 4000 || c.type == 3000 || c.type == 2000)
            c.subKey = c.count;
        int32_t kind = achievements.Int(id, "rewardkind");
        rule.reward.kind = static_cast<RewardKind>(kind);
        rule.reward.itemId = achievements.Int(id, "rewarditem");
        rule.reward.amount = achievements.Int(id, "rewardamount");
        // Not among the required columns and not checked, unlike the reward.
        rule.points = achievements.Int(id, "points");
        if (!ValidKind(kind) || rule.reward.amount <= 0 || (rule.reward.kind == RewardKind::kItem && !Item(rule.reward.itemId)))
        {
            error = "the achievement " + std::to_string(id) + " has no valid reward";
            return false;
        }
        m_Achievements[id] = rule;
    }
    return true;
}

void GameTables::LoadRankings(const TextTable& rankings)
{
    // The row's id serves both as the key and as the rule's own id. The field order of the braces
    // must match that of RankingRule.
    for (int32_t id : rankings.Ids())
        m_Rankings[id] = RankingRule{id, rankings.Int(id, "kind"), rankings.Int(id, "size"), rankings.Text(id, "name")};
}

bool GameTables::LoadComposeRecipes(const TextTable& compose, std::string& error)
{
    if (!compose.RequireColumns("table106", {"material", "result"}, error))
        return false;
    for (int32_t id : compose.Ids())
    {
        int32_t material = compose.Int(id, "material");
        int32_t result = compose.Int(id, "result");
        // Both ends of a recipe must be known items. The check reads the items loaded before, so
        // running this loader earlier would refuse every recipe.
        if (!Item(material) || !Item(result))
        {
            error = "the compose recipe " + std::to_string(id) + " names an item that is not in table007";
            return false;
        }
        // The client previews the first recipe of a material; so does the server.
        m_ComposeRecipes.emplace(material, result);
    }
    return true;
}

bool GameTables::LoadItems(const TextTable& items, std::string& error)
{
    for (int32_t id : items.Ids())
    {
        ItemRule rule;
        rule.id = id;
        rule.name = items.Text(id, "name");
        rule.type = items.Int(id, "type");
        // A stack holds at least one piece, whatever the cell says.
        rule.stackLimit = std::max<int32_t>(1, items.Int(id, "stackLimit", 1));
        rule.sellPrice = items.Int(id, "sellPrice");
        rule.buyPrice = items.Int(id, "buyPrice");
        // Zero is allowed and marks no error here; the shop goods and discount sales demand a real
        // buying price themselves.
        if (rule.sellPrice < 0 || rule.buyPrice < 0)
        {
            error = "the item " + std::to_string(id) + " has a negative price";
            return false;
        }
        rule.worth = items.Int(id, "tipValue");
        rule.paidInDiamonds = items.Int(id, "priceCurrency") == kDiamondCurrency;
        // -1 stands for every class, which is how StagedGiftRewards reads it, so a table without
        // the column restricts nothing.
        rule.classMask = items.HasColumn("classMask") ? items.Int(id, "classMask") : -1;
        rule.quality = items.Int(id, "quality");
        rule.modelId = items.Int(id, "modelId");
        // Without an equipKind column an item of type 23 gets slot 3. Items of other types keep
        // the rule's default slot, and LoadEvolveRecipes takes a negative slot to mean that an
        // item is not worn.
        if (rule.type >= kFirstWornType && rule.type <= kLastWornType)
            rule.equipSlot = items.HasColumn("equipKind") ? items.Int(id, "equipKind") : rule.type - kFirstWornType;
        m_Items[id] = rule;
        // When two items share a name, the later row takes the index entry, and rewards that name
        // the item get that id.
        m_ItemByName[rule.name] = id;
    }
    return true;
}

void GameTables::LoadQuests(const TextTable& quests)
{
    // Reads one slot of four cells for conditions and requirements alike. Slot 1 starts at 1 * 4 +
    // 1 = 5, so with the prefix "condition" it takes condition5 as the type, then condition6 to
    // condition8 as target, sub-key and count.
    auto condition = [&](int32_t id, const std::string& prefix, int slot) {
        QuestCondition c;
        int first = slot * 4 + 1;
        // An absent type reads as -1, the mark by which the callers below leave the slot out; type
        // 0 is kept as a real condition.
        c.type = quests.Int(id, prefix + std::to_string(first), -1);
        c.target = quests.Int(id, prefix + std::to_string(first + 1));
        c.subKey = quests.Int(id, prefix + std::to_string(first + 2));
        c.count = quests.Int(id, prefix + std::to_string(first + 3));
        return c;
    };
    for (int32_t id : quests.Ids())
    {
        QuestRule rule;
        rule.id = id;
        rule.prerequisite = quests.Int(id, "prerequisite", -1);
        rule.kind = quests.Int(id, "kind");
        for (int slot = 0; slot < kQuestSlots; ++slot)
        {
            QuestCondition c = condition(id, "condition", slot);
            if (c.type != -1)
                rule.conditions.push_back(c);
            QuestCondition r = condition(id, "requirement", slot);
            if (r.type != -1)
                rule.requirements.push_back(r);
            // Each reward is three cells: kind, the item's name (item rewards), amount.
            int first = slot * 3 + 1;
            // Slot 1 starts at 1 * 3 + 1 = 4: reward4 is the kind, reward5 the item's name and
            // reward6 the amount. A slot without a valid kind is passed over, though its condition
            // and requirement were already taken.
            int32_t kind = quests.Int(id, "reward" + std::to_string(first));
            if (!ValidKind(kind))
                continue;
            Reward reward;
            reward.kind = static_cast<RewardKind>(kind);
            reward.amount = quests.Int(id, "reward" + std::to_string(first + 2));
            if (reward.kind == RewardKind::kItem)
            {
                // A name that matches no item leaves this reward out and keeps the rest of the
                // quest, where the other loaders would refuse the row.
                auto named = m_ItemByName.find(quests.Text(id, "reward" + std::to_string(first + 1)));
                if (named == m_ItemByName.end())
                    continue;
                reward.itemId = named->second;
            }
            rule.rewards.push_back(reward);
        }
        m_Quests[id] = rule;
        // Keeps the ids in the order the table listed them, beside the rules stored by id.
        m_QuestIds.push_back(id);
    }
}

// The loaders test the result to tell known items from unknown ones. The pointer leads into the
// loaded rules, so it must not outlive this object.
const ItemRule* GameTables::Item(int32_t id) const
{
    return FindValue(m_Items, id);
}

const QuestRule* GameTables::Quest(int32_t id) const
{
    return FindValue(m_Quests, id);
}

const LevelPanelRule* GameTables::LevelPanelReward(int32_t level) const
{
    return FindValue(m_LevelPanelRewards, level);
}

const LevelRewardRule* GameTables::LevelReward(int32_t level) const
{
    return FindValue(m_LevelRewards, level);
}

const AchievementRule* GameTables::Achievement(int32_t id) const
{
    return FindValue(m_Achievements, id);
}

const RankingRule* GameTables::Ranking(int32_t id) const
{
    return FindValue(m_Rankings, id);
}

// The attribute range table: one row per attribute, the upper and lower values for qualities 4 to 6.
bool GameTables::LoadRefineRanges(const std::string& folder, std::string& error)
{
    TextTable ranges;
    if (!LoadTable(folder, "table023", ranges, error) ||
        !ranges.RequireColumns("table023", {"upper4", "lower4", "upper5", "lower5", "upper6", "lower6"}, error))
        return false;
    // Each attribute row yields three ranges, one for each quality. The quality forms the column
    // name, so quality 5 reads lower5 and upper5.
    for (int32_t id : ranges.Ids())
        for (int32_t quality = 4; quality <= 6; ++quality)
        {
            std::string q = std::to_string(quality);
            RefineRange range;
            range.attribute = id;
            range.lower = ranges.Int(id, "lower" + q);
            range.upper = ranges.Int(id, "upper" + q);
            // Equal bounds pass and describe a fixed value.
            if (range.lower > range.upper)
            {
                error = "the attribute range " + std::to_string(id) + " of quality " + q + " ends below its start";
                return false;
            }
            // Grouped by quality, with the attributes inside a group in the table's order.
            m_RefineRanges[quality].push_back(range);
        }
    return true;
}

const std::vector<RefineRange>& GameTables::RefineRanges(int32_t quality) const
{
    // The function returns a reference, so a quality without ranges needs an empty list that
    // outlives the call.
    static const std::vector<RefineRange> none;
    auto found = m_RefineRanges.find(quality);
    return found != m_RefineRanges.end() ? found->second : none;
}

int64_t GameTables::EnhanceCost(int32_t level) const
{
    // A level without a row costs 0, so a caller cannot tell an unknown level from a free one by
    // the result.
    auto found = m_EnhanceCosts.find(level);
    return found == m_EnhanceCosts.end() ? 0 : found->second;
}

int64_t GameTables::ExperienceToNext(int32_t level) const
{
    // The highest level has nothing to advance to, so it gives 0 even if its row holds a number.
    // With rows for levels 1 to 3, level 2 returns its own experience and level 3 returns 0.
    auto found = m_LevelExperience.find(level);
    return found == m_LevelExperience.end() || !m_LevelExperience.count(level + 1) ? 0 : found->second;
}

int64_t GameTables::PurchaseAmount(int32_t kind, int32_t level) const
{
    // Finds the first row above the level, so that the one before it is the last row not above it.
    // With rows for levels 1, 10 and 20, level 15 finds 20 and uses 10.
    auto row = m_PurchaseAmounts.upper_bound(level);
    // When even the first row lies above the level there is no row to step back to, and std::prev
    // would leave the map.
    if (kind < 1 || kind > 2 || row == m_PurchaseAmounts.begin())
        return 0;
    return std::prev(row)->second[kind - 1];
}

int64_t GameTables::TotalExperience(int32_t level, int64_t experience) const
{
    // Adds what each lower level took to the progress within the present one. If levels 1 and 2
    // need 100 and 200, a role at level 3 with 50 has 350 in total; at level 1 the total is the
    // experience itself.
    int64_t total = experience;
    for (int32_t below = 1; below < level; ++below)
        total += ExperienceToNext(below);
    return total;
}

std::string GameTables::RandomName(int kind, uint32_t seed) const
{
    // Without names the modulo below would divide by zero.
    if (m_Families.empty())
        return std::string();
    const std::vector<std::string>& given = kind == 1 ? m_GivenSecond : m_GivenFirst;
    size_t n = m_Families.size();
    // The seed is split like a two-digit number in base n: with 10 families, seed 47 takes family
    // 7 and given name 4. Seeds from 0 to n * n - 1 thus reach every pair once, and larger ones
    // repeat them.
    return m_Families[seed % n] + given[(seed / n) % n];
}

bool GameTables::LoadDailyAndActivity(const std::string& folder, std::string& error)
{
    TextTable daily, tasks, milestones;
    if (!LoadTable(folder, "daily_reward", daily, error) || !LoadTable(folder, "activity_task", tasks, error) ||
        !LoadTable(folder, "activity_milestone", milestones, error) ||
        !daily.RequireColumns("daily_reward", {"rewardkind", "rewarditem", "rewardamount"}, error) ||
        !tasks.RequireColumns("activity_task", {"reward", "target", "event"}, error) ||
        !milestones.RequireColumns("activity_milestone", {"threshold", "type1", "id1", "amount1"}, error))
        return false;
    // Fills the reward and tells whether it can be given: a valid kind, a positive amount and, for
    // items, a known one. The columns are parameters because the two tables name them differently.
    auto reward = [this](const TextTable& table, int32_t id, const std::string& kind, const std::string& item,
                         const std::string& amount, Reward& out) {
        int32_t k = table.Int(id, kind);
        out.kind = static_cast<RewardKind>(k);
        out.itemId = table.Int(id, item);
        out.amount = table.Int(id, amount);
        return ValidKind(k) && out.amount > 0 && (out.kind != RewardKind::kItem || Item(out.itemId));
    };
    for (int32_t id : daily.Ids())
    {
        DailyRewardRule rule;
        rule.day = id;
        // The rows must count up from 1 without a gap: with two days stored only id 3 is accepted.
        // A day therefore finds its rule in the list at the index one below it.
        if (!reward(daily, id, "rewardkind", "rewarditem", "rewardamount", rule.reward) ||
            id != static_cast<int32_t>(m_DailyRewards.size()) + 1)
        {
            error = "the daily reward " + std::to_string(id) + " is not the next day with a valid reward";
            return false;
        }
        m_DailyRewards.push_back(rule);
    }
    // The texts the event column may hold. An empty cell is valid and ties the task to no event,
    // whereas any text not listed here is refused below.
    const std::map<std::string, ActivityEvent> events = {{"", ActivityEvent::kNone},
                                                          {"copy", ActivityEvent::kCopyCleared},
                                                          {"arena", ActivityEvent::kArenaWon},
                                                          {"dayreward", ActivityEvent::kDayRewardClaimed},
                                                          {"bagsort", ActivityEvent::kBagSorted}};
    for (int32_t id : tasks.Ids())
    {
        ActivityTaskRule rule;
        rule.id = id;
        rule.points = tasks.Int(id, "reward");
        rule.target = tasks.Int(id, "target");
        auto event = events.find(tasks.Text(id, "event"));
        // A task may be worth 0 points, but it needs a target of at least 1.
        if (event == events.end() || rule.target <= 0 || rule.points < 0)
        {
            error = "the activity task " + std::to_string(id) + " has no valid target, points and event";
            return false;
        }
        rule.event = event->second;
        m_ActivityTasks[id] = rule;
    }
    for (int32_t id : milestones.Ids())
    {
        ActivityMilestoneRule rule;
        rule.id = id;
        rule.threshold = milestones.Int(id, "threshold");
        // Reads up to five groups and stops at the first type column the table lacks, so a table
        // with fewer groups needs no padding.
        for (int k = 1; k <= 5 && milestones.HasColumn("type" + std::to_string(k)); ++k)
        {
            std::string n = std::to_string(k);
            Reward one;
            // Type 0 marks an unused group and is skipped; any other invalid type is an error.
            if (milestones.Int(id, "type" + n) == 0)
                continue;
            if (!reward(milestones, id, "type" + n, "id" + n, "amount" + n, one))
            {
                error = "the activity milestone " + std::to_string(id) + " has an invalid reward " + n;
                return false;
            }
            rule.rewards.push_back(one);
        }
        m_ActivityMilestones[id] = rule;
    }
    return true;
}

bool GameTables::LoadUnions(const std::string& folder, std::string& error)
{
    TextTable rules, levels, settings, exchange, skills, skillLevels;
    if (!LoadTable(folder, "union_rules", rules, error) || !LoadTable(folder, "union_level", levels, error) ||
        !LoadTable(folder, "union_skill", skills, error) || !LoadTable(folder, "union_skill_level", skillLevels, error) ||
        !skillLevels.RequireColumns("union_skill_level", {"cost"}, error) ||
        !LoadTable(folder, "union_exchange", exchange, error) ||
        !exchange.RequireColumns("union_exchange", {"item", "count", "level", "price"}, error) ||
        !LoadTable(folder, "union_settings", settings, error) || !rules.RequireColumns("union_rules", {"value"}, error) ||
        !levels.RequireColumns("union_level", {"experience", "capacity", "seats", "officerSeats"}, error) ||
        !settings.RequireColumns("union_settings", {"leader", "second", "first", "other"}, error))
        return false;
    // The rules table is a list of numbered settings: row 1 holds the level and row 2 the gold
    // that founding a union asks for.
    m_Unions.creationLevel = rules.Int(1, "value");
    m_Unions.creationGold = rules.Int(2, "value");
    for (int32_t level : levels.Ids())
    {
        // The row's id is the union level. The seats column fills the second seats and
        // officerSeats the first ones, so the names do not line up with the order.
        UnionLevelRule rule;
        rule.experience = levels.Int(level, "experience");
        rule.capacity = levels.Int(level, "capacity");
        rule.secondSeats = levels.Int(level, "seats");
        rule.firstSeats = levels.Int(level, "officerSeats");
        m_Unions.levels[level] = rule;
    }
    // The settings keep their permissions as decimal texts, position 0 ("other") first.
    for (int32_t action : settings.Ids())
        for (const char* column : {"other", "first", "second", "leader"})
            m_Unions.permitted[action].push_back(std::atoi(settings.Text(action, column).c_str()) > 0);
    for (int32_t id : exchange.Ids())
    {
        UnionExchangeRule goods{id, exchange.Int(id, "item"), exchange.Int(id, "count"), exchange.Int(id, "level"),
                                exchange.Int(id, "price")};
        // A price of 0 is accepted, a negative one is not.
        if (!Item(goods.item) || goods.count <= 0 || goods.price < 0)
        {
            error = "the union exchange's goods " + std::to_string(id) + " have no valid item, count and price";
            return false;
        }
        m_Unions.exchange.push_back(goods);
    }
    // Of this table just the row ids are kept: they are the list of skills.
    m_Unions.skills = skills.Ids();
    for (int32_t level : skillLevels.Ids())
    {
        int64_t cost = skillLevels.Int(level, "cost");
        // Skill levels start at 1, and a level may cost nothing.
        if (level <= 0 || cost < 0)
        {
            error = "the union skill level " + std::to_string(level) + " has no valid cost";
            return false;
        }
        m_Unions.skillLevelCosts[level] = cost;
    }
    // The skills end up in ascending order, whatever order the table has them in.
    std::sort(m_Unions.skills.begin(), m_Unions.skills.end());
    // A new union starts from the row of level 1, so that row is demanded here; higher levels may
    // have gaps as far as this check goes.
    if (m_Unions.creationGold < 0 || !m_Unions.levels.count(1))
    {
        error = "the union rules need a creation cost and a first level";
        return false;
    }
    return true;
}

bool GameTables::LoadServerNotices(const std::string& folder, std::string& error)
{
    TextTable notices;
    if (!LoadTable(folder, "server_notice", notices, error) || !notices.RequireColumns("server_notice", {"seconds", "text"}, error))
        return false;
    for (int32_t id : notices.Ids())
    {
        ServerNoticeRule rule{id, notices.Int(id, "seconds"), notices.Text(id, "text")};
        // The interval has to be at least a second: a notice repeated every 0 seconds would have
        // no next time.
        if (rule.seconds <= 0 || rule.text.empty())
        {
            error = "the server notice " + std::to_string(id) + " has no interval or no text";
            return false;
        }
        m_ServerNotices.push_back(rule);
    }
    return true;
}

// A letter's sender is one of the town's people; a letter without a known sender or a subject is refused.
bool GameTables::LoadMail(const std::string& folder, std::string& error)
{
    TextTable mail, people;
    if (!LoadTable(folder, "mail_template", mail, error) || !LoadTable(folder, "table036", people, error) ||
        !mail.RequireColumns("mail_template", {"sender", "subject", "text"}, error) || !people.RequireColumns("table036", {"name"}, error))
        return false;
    for (int32_t id : mail.Ids())
    {
        int32_t sender = mail.Int(id, "sender");
        // The sender is a row of the people table, and its name is fetched only if the row exists.
        // An unknown sender becomes an empty name, which the next check refuses.
        MailRule rule{id, people.HasRow(sender) ? people.Text(sender, "name") : "", mail.Text(id, "subject"), mail.Text(id, "text")};
        if (rule.sender.empty() || rule.subject.empty())
        {
            error = "the letter " + std::to_string(id) + " has no known sender or no subject";
            return false;
        }
        m_Mail.push_back(rule);
    }
    return true;
}

const ShopGoodsRule* GameTables::Goods(int32_t id) const
{
    // Null for an id that is not on sale.
    auto found = m_Goods.find(id);
    return found != m_Goods.end() ? &found->second : nullptr;
}

// The price of goods is the buying price its item shows in the shop window; a row that asks another
// price or currency, or names no item, is refused.
bool GameTables::RecipeKnown(const EvolveRecipe& recipe) const
{
    // Every item a recipe mentions has to be in the item table: what it starts from, what it makes
    // and each material. The evolve recipes and the item upgrades share this test.
    bool known = Item(recipe.required) && Item(recipe.result);
    for (const auto& material : recipe.materials)
        known = known && Item(material.first);
    return known;
}

// The evolve rows of table027 are those whose row key names an equipment (its other rows are keyed by
// stage): the required item, the result and up to six materials with their counts.
bool GameTables::LoadEvolveRecipes(const std::string& folder, std::string& error)
{
    constexpr int kMaterialSlots = 6;
    TextTable recipes;
    if (!LoadTable(folder, "table027", recipes, error) ||
        !recipes.RequireColumns("table027", {"column2", "rowKey", "column5", "reward1", "amount1"}, error))
        return false;
    for (int32_t id : recipes.Ids())
    {
        // The row key is looked up as an item to tell the kinds of row apart. One that names no
        // item, or an item that is not worn, belongs to the table's other use and is skipped
        // without an error.
        const ItemRule* equipment = Item(recipes.Int(id, "rowKey"));
        if (!equipment || equipment->equipSlot < 0)
            continue;
        EvolveRecipe recipe;
        // The required item is read from its own column and may differ from the equipment the
        // recipe is filed under.
        recipe.required = recipes.Int(id, "column2");
        recipe.result = recipes.Int(id, "column5");
        ReadMaterials(recipes, id, "reward", "amount", kMaterialSlots, recipe);
        if (!RecipeKnown(recipe))
        {
            error = "the evolve recipe " + std::to_string(id) + " names an item that is not in table007";
            return false;
        }
        // Filed under the equipment, not the row's id, so a later row for the same equipment
        // replaces the earlier one.
        m_Evolutions[equipment->id] = recipe;
    }
    return true;
}

const EvolveRecipe* GameTables::Evolution(int32_t equipment) const
{
    // Null means that the equipment has no further form.
    auto found = m_Evolutions.find(equipment);
    return found != m_Evolutions.end() ? &found->second : nullptr;
}

// An item upgrade row is keyed by the item it uses up: the result and up to four materials with
// their counts; a row naming an item that is not in table007 is refused.
bool GameTables::LoadItemUpgrades(const std::string& folder, std::string& error)
{
    constexpr int kMaterialSlots = 4;
    TextTable upgrades;
    if (!LoadTable(folder, "item_upgrade", upgrades, error) ||
        !upgrades.RequireColumns("item_upgrade", {"result", "material1", "need1"}, error))
        return false;
    for (int32_t id : upgrades.Ids())
    {
        EvolveRecipe recipe;
        // Here the row's id is the required item itself, which lets the upgrades share the recipe
        // type and its check with the evolutions.
        recipe.required = id;
        recipe.result = upgrades.Int(id, "result");
        ReadMaterials(upgrades, id, "material", "need", kMaterialSlots, recipe);
        if (!RecipeKnown(recipe))
        {
            error = "the item upgrade " + std::to_string(id) + " names an item that is not in table007";
            return false;
        }
        m_ItemUpgrades[id] = recipe;
    }
    return true;
}

const EvolveRecipe* GameTables::ItemUpgrade(int32_t item) const
{
    // Null for an item that cannot be upgraded.
    auto found = m_ItemUpgrades.find(item);
    return found != m_ItemUpgrades.end() ? &found->second : nullptr;
}

bool GameTables::LoadDiscountSales(const std::string& folder, std::string& error)
{
    // The sales are loaded without sight of the items, so their goods are checked against the item
    // table afterwards.
    if (!m_DiscountSales.Load(folder, error))
        return false;
    for (const DiscountSale& sale : m_DiscountSales.Sales())
        for (const DiscountGoods& goods : sale.goods)
        {
            const ItemRule* item = Item(goods.item);
            // A discount needs a price to start from, so an item with a buying price of 0 cannot
            // be on sale.
            if (!item || item->buyPrice <= 0)
            {
                error = "the discount sale " + std::to_string(sale.id) + " offers the item " + std::to_string(goods.item) +
                        ", which has no price";
                return false;
            }
        }
    return true;
}

bool GameTables::LoadShopGoods(const std::string& folder, std::string& error)
{
    TextTable goods;
    if (!LoadTable(folder, "shop_goods", goods, error) ||
        !goods.RequireColumns("shop_goods", {"shop", "item", "pricekind", "price", "stock", "dailylimit", "category", "tag"}, error))
        return false;
    for (int32_t id : goods.Ids())
    {
        ShopGoodsRule rule;
        rule.id = id;
        rule.shop = goods.Int(id, "shop");
        rule.item = goods.Int(id, "item");
        int32_t kind = goods.Int(id, "pricekind");
        // Just two currencies pass the check below, so one flag is enough to keep the kind.
        rule.diamonds = kind == static_cast<int32_t>(RewardKind::kDiamonds);
        rule.price = goods.Int(id, "price");
        // An absent stock cell reads as -1, which sets it apart from a stock of 0.
        rule.stock = goods.Int(id, "stock", -1);
        rule.dailyLimit = goods.Int(id, "dailylimit");
        rule.category = goods.Int(id, "category", 1);
        rule.tag = goods.Int(id, "tag");
        const ItemRule* item = Item(rule.item);
        std::string which = "the goods " + std::to_string(id);
        if (!item)
        {
            error = which + " name no item";
            return false;
        }
        // The goods must agree with their item in amount and currency. If an item shows 500
        // diamonds, a row asking 450 diamonds or 500 gold stops the load, so the item's price and
        // the shop row have to be changed together.
        if ((kind != static_cast<int32_t>(RewardKind::kGold) && !rule.diamonds) || rule.price <= 0 ||
            rule.price != item->buyPrice || rule.diamonds != item->paidInDiamonds)
        {
            error = which + " cost " + std::to_string(rule.price) + " of kind " + std::to_string(kind) +
                    ", not the price the item " + std::to_string(rule.item) + " shows";
            return false;
        }
        m_Goods[id] = rule;
    }
    return true;
}


// Kind 0 marks an unused group; the kinds given are gold, an item and diamonds, and an item group
// names items of the item table.
bool GameTables::LoadStagedGifts(const std::string& folder, std::string& error)
{
    TextTable gifts;
    if (!LoadTable(folder, "staged_gift", gifts, error) || !gifts.RequireColumns("staged_gift", {"level", "kind1", "items1", "amount1"}, error))
        return false;
    for (int32_t id : gifts.Ids())
    {
        StagedGiftRule rule;
        rule.id = id;
        rule.level = gifts.Int(id, "level");
        // The number of groups is not fixed: the columns kind1, kind2 and so on are read until one
        // is absent, so a gap in the numbering would hide the groups behind it.
        for (int g = 1; gifts.HasColumn("kind" + std::to_string(g)); ++g)
        {
            std::string n = std::to_string(g);
            int32_t kind = gifts.Int(id, "kind" + n);
            if (kind == 0)
                continue;
            StagedGiftGroup group;
            group.kind = static_cast<RewardKind>(kind);
            group.amount = gifts.Int(id, "amount" + n);
            // Narrower than ValidKind: the two remaining kinds are refused for staged gifts.
            bool known = kind == static_cast<int32_t>(RewardKind::kGold) || kind == static_cast<int32_t>(RewardKind::kDiamonds) ||
                         kind == static_cast<int32_t>(RewardKind::kItem);
            if (group.kind == RewardKind::kItem)
                for (const std::string& part : SplitCommas(gifts.Text(id, "items" + n)))
                {
                    int32_t item = std::atoi(part.c_str());
                    // One unknown item in the list spoils the whole group, even if the others
                    // exist.
                    known = known && Item(item) != nullptr;
                    group.items.push_back(item);
                }
            // An item group with no items could give nothing, so it is refused along with unknown
            // kinds and amounts below 1.
            if (!known || group.amount <= 0 || (group.kind == RewardKind::kItem && group.items.empty()))
            {
                error = "the staged gift " + std::to_string(id) + " has a reward group " + n + " the server cannot give";
                return false;
            }
            rule.groups.push_back(group);
        }
        m_StagedGifts[id] = rule;
    }
    return true;
}

std::vector<Reward> GameTables::StagedGiftRewards(const StagedGiftRule& stage, int32_t roleClass) const
{
    // Goes through the stage's groups in order and gives at most one reward for each: gold and
    // diamonds as they stand, an item group by picking the item for the role's class.
    std::vector<Reward> rewards;
    for (const StagedGiftGroup& group : stage.groups)
    {
        Reward reward;
        reward.kind = group.kind;
        reward.amount = group.amount;
        if (group.kind == RewardKind::kItem)
        {
            // An item fits when it is open to all classes or when its mask is exactly the bit of
            // this class: class 2 needs the mask 1 << 2 = 4. Taking the class modulo 32 keeps the
            // shift within the width of the integer.
            auto fits = [&](int32_t id) {
                const ItemRule* item = Item(id);
                return item && (item->classMask == -1 || item->classMask == 1 << (roleClass & 31));
            };
            auto chosen = std::find_if(group.items.begin(), group.items.end(), fits);
            // The first fitting item in the table's order is taken. If none fits the class, the
            // group is left out and the role gets the other rewards.
            if (chosen == group.items.end())
                continue;
            reward.itemId = *chosen;
        }
        rewards.push_back(reward);
    }
    return rewards;
}

// The panel's reward texts are what the client shows: "<amount> gold" or "<item name> x<count>".
bool GameTables::LoadLevelPanelRewards(const std::string& folder, std::string& error)
{
    TextTable rows;
    if (!LoadTable(folder, "table019", rows, error) || !rows.RequireColumns("table019", {"level", "reward"}, error))
        return false;
    for (int32_t id : rows.Ids())
    {
        LevelPanelRule rule;
        rule.level = rows.Int(id, "level");
        std::string text = rows.Text(id, "reward");
        const std::string goldSuffix = " gold";
        // The last " x" is sought, so a name that contains one itself is still cut at the count.
        // In "Iron Sword x2" it is found at 10, which makes the first 10 characters the name.
        size_t times = text.rfind(" x");
        // The text must be longer than the suffix, so there is something before it to read. For
        // "500 gold" atoll stops at the space and returns 500.
        if (text.size() > goldSuffix.size() && text.compare(text.size() - goldSuffix.size(), goldSuffix.size(), goldSuffix) == 0)
        {
            rule.reward.kind = RewardKind::kGold;
            rule.reward.amount = std::atoll(text.c_str());
        }
        else if (times != std::string::npos && m_ItemByName.count(text.substr(0, times)))
        {
            rule.reward.kind = RewardKind::kItem;
            // Goes through the name index, so the spelling has to match the item table exactly.
            rule.reward.itemId = m_ItemByName.at(text.substr(0, times));
            // The two characters of " x" are skipped to reach the count, 2 in "Iron Sword x2".
            rule.reward.amount = std::atoll(text.c_str() + times + 2);
        }
        // A text of neither form has set no amount, and the check relies on the default amount not
        // being positive. A second row for a level is refused rather than allowed to replace the
        // first.
        if (rule.reward.amount <= 0 || m_LevelPanelRewards.count(rule.level))
        {
            error = "the level reward panel's row " + std::to_string(id) + " names no reward the server can give, or a level twice: \"" +
                    text + "\"";
            return false;
        }
        m_LevelPanelRewards[rule.level] = rule;
    }
    // The client counts the panel's rows waiting by the unlock table: its levels are the panel's.
    TextTable unlocks;
    if (!LoadTable(folder, "unlock", unlocks, error) || !unlocks.RequireColumns("unlock", {"required"}, error))
        return false;
    // Sets make the comparison ignore the order of the rows and levels that the unlock table
    // requires more than once.
    std::set<int32_t> unlockLevels;
    for (int32_t id : unlocks.Ids())
        unlockLevels.insert(unlocks.Int(id, "required"));
    std::set<int32_t> panelLevels;
    for (const auto& entry : m_LevelPanelRewards)
        panelLevels.insert(entry.first);
    // The levels must match both ways: one that is in just one of the tables stops the load, so a
    // level added to the panel needs an unlock row as well.
    if (unlockLevels != panelLevels)
    {
        error = "the unlock table's required levels are not the level reward panel's levels";
        return false;
    }
    return true;
}

} // namespace gameserver
