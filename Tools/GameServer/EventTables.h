#pragma once
// The town's events from the sample's tables: the activities (each with its label, texts and time,
// UTC texts "yyyy-MM-dd hh:mm:ss" as the client shows their dates) and their entries, each reached
// at a role level and claimed once for its reward; the grants every role holds until it claims
// them, by id, by text key or by a pair of keys; the gift codes, each redeemed once per role; and
// the bonuses (their names are the client's), each claimed once a day or once at each level, the
// latter giving the honour of every level rule (`table070`'s type 2 rows) its level falls in.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/TextTable.h"

namespace gameserver
{

struct EventEntry
{
    int32_t id = 0;
    std::string description;
    int32_t level = 0;
    Reward reward;
};

struct EventActivity : TimeWindow
{
    // Kinds and entry ids up to these keep the entries of all activities apart in one 32-bit claim key.
    static constexpr int32_t kMaxKind = 200000;
    static constexpr int32_t kMaxEntry = 9999;

    int32_t kind = 0;
    std::string label;
    std::string title;
    std::string description;
    std::vector<EventEntry> entries;

    const EventEntry* Entry(int32_t id) const;
    int32_t ClaimKey(const EventEntry& entry) const { return kind * (kMaxEntry + 1) + entry.id; }
    bool RunningAt(int64_t now) const { return now > startSeconds && now < endSeconds; }
};

enum class GrantForm : int32_t
{
    kById = 1,
    kByKey = 2,
    kByPair = 3
};

// A grant: its id (the first key of a pair, and the text key of a keyed grant in decimal) and, for a
// pair, its second key.
struct GrantRule
{
    int32_t id = 0;
    GrantForm form = GrantForm::kById;
    int32_t secondKey = 0;
    Reward reward;
};

struct GiftCodeRule
{
    int32_t id = 0;
    std::string code;
    std::vector<Reward> rewards;
};

enum class BonusPeriod : int32_t
{
    kDaily = 1,
    kPerLevel = 2
};

struct BonusRule
{
    // Ids and levels up to these keep the bonuses of every level apart in one 32-bit claim key.
    static constexpr int32_t kMaxId = 1000;
    static constexpr int32_t kLevelSpan = 1000;

    int32_t id = 0;
    BonusPeriod period = BonusPeriod::kDaily;
    Reward reward;  // a daily bonus's

    // A daily bonus's claim key is its id (on the day), a bonus per level's its id at the level.
    int32_t ClaimKey(int32_t level) const { return period == BonusPeriod::kDaily ? id : id * kLevelSpan + level % kLevelSpan; }
};

class EventTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    // In the table's order.
    const std::vector<EventActivity>& Activities() const { return m_Activities; }
    const EventActivity* Activity(int32_t kind) const;
    const std::map<int32_t, GrantRule>& Grants() const { return m_Grants; }
    const GrantRule* Grant(int32_t id) const;
    // The gift code of the text (case matters); null for an unknown code.
    const GiftCodeRule* GiftCode(const std::string& code) const;
    // In the order of their ids.
    const std::map<int32_t, BonusRule>& Bonuses() const { return m_Bonuses; }
    // What the bonus gives a role of the level: a daily bonus its reward, a bonus per level the
    // honour of each level rule the level falls in (none when it falls in none).
    std::vector<Reward> BonusRewards(const BonusRule& bonus, int32_t level) const;

private:
    bool LoadActivities(const std::string& folder, std::string& error);
    bool LoadGrants(const std::string& folder, std::string& error);
    bool LoadGiftCodes(const std::string& folder, std::string& error);
    bool LoadBonuses(const std::string& folder, std::string& error);

    std::vector<EventActivity> m_Activities;
    std::map<int32_t, GrantRule> m_Grants;
    std::vector<GiftCodeRule> m_GiftCodes;
    std::map<int32_t, BonusRule> m_Bonuses;
    struct LevelRule
    {
        int32_t lower = 0;
        int32_t upper = 0;
        int64_t honour = 0;
    };
    std::vector<LevelRule> m_LevelRules;
};

} // namespace gameserver
