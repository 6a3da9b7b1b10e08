/*
 * Loads the event activities with their entries, the grants, the gift codes and the bonuses from
 * text tables, and looks them up by id, kind or code. Rewards written in a row pass through
 * ReadReward, which holds the rules they share. A failure ends the loading with the earlier rows
 * still in place, so the tables are for use only after Load returned true. The lookups hand out
 * pointers into the tables, which own the rules.
 */
#include "Tools/GameServer/EventTables.h"

#include <cstdlib>

#include "Tools/GameServer/TableLookup.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

namespace
{

// The type of the table070 rows kept as level rules; rows of other types are skipped.
constexpr int32_t kLevelRuleType = 2;

// The reward of a row: its kind (1 to 5), the item of an item reward and the amount (the count of
// an item reward); false, the error naming the row ("which"), for a kind out of range, an amount
// below 1 or an item reward without its item.
bool ReadReward(const TextTable& table, int32_t id, const std::string& which, Reward& reward, std::string& error)
{
    // Kept as a number beside the enum so that the range test below works on the value as the
    // table has it. The reward is filled in before the test, so a caller may use it only on true.
    int32_t kind = table.Int(id, "kind");
    reward.kind = static_cast<RewardKind>(kind);
    // The item cell of any other kind is ignored and the id set to 0.
    reward.itemId = reward.kind == RewardKind::kItem ? table.Int(id, "item") : 0;
    reward.amount = table.Int(id, "amount");
    if (kind >= static_cast<int32_t>(RewardKind::kExperience) && kind <= static_cast<int32_t>(RewardKind::kHonour) && reward.amount > 0 &&
        (reward.kind != RewardKind::kItem || reward.itemId > 0))
        return true;
    error = which + " needs a reward kind of 1 to 5, an amount above 0 and, for an item, its id";
    return false;
}

} // namespace

const EventEntry* EventActivity::Entry(int32_t id) const
{
    return FindBy(entries, &EventEntry::id, id);
}

bool EventTables::Load(const std::string& folder, std::string& error)
{
    // Stops at the first part that fails, so the error is that part's.
    return LoadActivities(folder, error) && LoadGrants(folder, error) && LoadGiftCodes(folder, error) && LoadBonuses(folder, error);
}

bool EventTables::LoadActivities(const std::string& folder, std::string& error)
{
    TextTable activities, entries;
    if (!activities.Load(folder + "/event_activity.txt", error) || !entries.Load(folder + "/event_entry.txt", error) ||
        !activities.RequireColumns("event_activity", {"label", "title", "description", "start", "end"}, error) ||
        !entries.RequireColumns("event_entry", {"activity", "description", "level", "kind", "item", "amount"}, error))
        return false;
    // The row's id is the activity's kind.
    for (int32_t kind : activities.Ids())
    {
        EventActivity activity;
        activity.kind = kind;
        activity.label = activities.Text(kind, "label");
        activity.title = activities.Text(kind, "title");
        activity.description = activities.Text(kind, "description");
        if (kind < 1 || kind > EventActivity::kMaxKind)
        {
            error = "the event activity " + std::to_string(kind) + " needs a kind from 1 to " + std::to_string(EventActivity::kMaxKind);
            return false;
        }
        if (!activities.ReadTimeWindow(kind, "the event activity " + std::to_string(kind), activity, error))
            return false;
        m_Activities.push_back(activity);
    }
    for (int32_t id : entries.Ids())
    {
        EventEntry entry;
        entry.id = id;
        entry.description = entries.Text(id, "description");
        entry.level = entries.Int(id, "level");
        std::string which = "the event entry " + std::to_string(id);
        // The activities are complete by now, so the pointer stays good while entries are added.
        EventActivity* activity = nullptr;
        for (EventActivity& a : m_Activities)
            if (a.kind == entries.Int(id, "activity"))
                activity = &a;
        if (!activity)
        {
            error = which + " names no activity";
            return false;
        }
        // The search for the id has to come before the entry is added, or it would find the entry
        // itself.
        if (id < 1 || id > EventActivity::kMaxEntry || activity->Entry(id))
        {
            error = which + " needs an id from 1 to " + std::to_string(EventActivity::kMaxEntry) + " of its own in its activity";
            return false;
        }
        if (!ReadReward(entries, id, which, entry.reward, error))
            return false;
        activity->entries.push_back(entry);
    }
    return true;
}

bool EventTables::LoadGrants(const std::string& folder, std::string& error)
{
    TextTable grants;
    if (!grants.Load(folder + "/event_grant.txt", error) ||
        !grants.RequireColumns("event_grant", {"form", "second", "title", "description", "kind", "item", "amount"}, error))
        return false;
    for (int32_t id : grants.Ids())
    {
        GrantRule grant;
        grant.id = id;
        int32_t form = grants.Int(id, "form");
        grant.form = static_cast<GrantForm>(form);
        grant.secondKey = grants.Int(id, "second");
        std::string which = "the event grant " + std::to_string(id);
        // Tested on the number: the cast above accepts values that name no form.
        if (form < static_cast<int32_t>(GrantForm::kById) || form > static_cast<int32_t>(GrantForm::kByPair))
        {
            error = which + " needs the form 1 (by id), 2 (by key) or 3 (by a pair of keys)";
            return false;
        }
        if (!ReadReward(grants, id, which, grant.reward, error))
            return false;
        m_Grants[id] = grant;
    }
    return true;
}

bool EventTables::LoadGiftCodes(const std::string& folder, std::string& error)
{
    TextTable codes;
    if (!codes.Load(folder + "/gift_code.txt", error) || !codes.RequireColumns("gift_code", {"code", "kind", "item", "amount"}, error))
        return false;
    for (int32_t id : codes.Ids())
    {
        GiftCodeRule code;
        code.id = id;
        code.code = codes.Text(id, "code");
        Reward reward;
        std::string which = "the gift code " + std::to_string(id);
        // GiftCode searches the codes read so far, so the second row with the same text is
        // refused. An empty text is refused as well.
        if (code.code.empty() || GiftCode(code.code))
        {
            error = which + " needs a text of its own";
            return false;
        }
        if (!ReadReward(codes, id, which, reward, error))
            return false;
        // A row brings one reward, so the list of a loaded code has one element.
        code.rewards.push_back(reward);
        m_GiftCodes.push_back(code);
    }
    return true;
}

bool EventTables::LoadBonuses(const std::string& folder, std::string& error)
{
    TextTable bonuses, rules;
    if (!bonuses.Load(folder + "/bonus_reward.txt", error) || !rules.Load(folder + "/table070.txt", error) ||
        !bonuses.RequireColumns("bonus_reward", {"kind", "item", "amount", "period"}, error) ||
        !rules.RequireColumns("table070", {"lower", "upper", "type", "value"}, error))
        return false;
    // The value is read as 64 bits from its text; a text without a number gives 0, and
    // BonusRewards leaves such a rule out.
    for (int32_t id : rules.Ids())
        if (rules.Int(id, "type") == kLevelRuleType)
            m_LevelRules.push_back(LevelRule{rules.Int(id, "lower"), rules.Int(id, "upper"), std::atoll(rules.Text(id, "value").c_str())});
    for (int32_t id : bonuses.Ids())
    {
        BonusRule bonus;
        bonus.id = id;
        int32_t period = bonuses.Int(id, "period");
        bonus.period = static_cast<BonusPeriod>(period);
        std::string which = "the bonus " + std::to_string(id);
        if (id < 1 || id > BonusRule::kMaxId || (period != static_cast<int32_t>(BonusPeriod::kDaily) && period != static_cast<int32_t>(BonusPeriod::kPerLevel)))
        {
            error = which + " needs an id from 1 to " + std::to_string(BonusRule::kMaxId) + " and the period 1 (a day) or 2 (a level)";
            return false;
        }
        // A bonus per level takes its rewards from the level rules, so the kind, item and amount
        // in its row are neither read nor checked.
        if (bonus.period == BonusPeriod::kDaily && !ReadReward(bonuses, id, which, bonus.reward, error))
            return false;
        m_Bonuses[id] = bonus;
    }
    return true;
}

// A daily bonus gives the reward of its row whatever the level. A bonus per level gives honour for
// each level rule whose range holds the level, both ends included: with 1 to 10 for 100 and 5 to
// 20 for 50, level 7 gets two rewards, 100 and 50, and level 12 gets 50. A level outside all
// ranges gets an empty list.
std::vector<Reward> EventTables::BonusRewards(const BonusRule& bonus, int32_t level) const
{
    if (bonus.period == BonusPeriod::kDaily)
        return {bonus.reward};
    std::vector<Reward> rewards;
    for (const LevelRule& rule : m_LevelRules)
        if (rule.lower <= level && level <= rule.upper && rule.honour > 0)
            rewards.push_back(Reward{RewardKind::kHonour, 0, rule.honour});
    return rewards;
}

const EventActivity* EventTables::Activity(int32_t kind) const
{
    return FindBy(m_Activities, &EventActivity::kind, kind);
}

const GrantRule* EventTables::Grant(int32_t id) const
{
    // Uses find because indexing the map would add an empty grant for an unknown id.
    auto found = m_Grants.find(id);
    return found != m_Grants.end() ? &found->second : nullptr;
}

// Serves the loading too, as the test for a code used twice.
const GiftCodeRule* EventTables::GiftCode(const std::string& code) const
{
    return FindBy(m_GiftCodes, &GiftCodeRule::code, code);
}

} // namespace gameserver
