#include "Tools/GameServer/BattleTables.h"

#include <cstdlib>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/TableLookup.h"

namespace gameserver
{

namespace
{

// The copy table's generic columns: chapter, successors and the copy it follows.
const char* const kChapterColumn = "column11";
const char* const kSuccessorsColumn = "column12";
const char* const kAfterColumn = "column5";
// A waves row of this kind names a monster kind and its count.
constexpr int32_t kMonsterContent = 1;
// The figure that fights for each role class (the client's class numbers, from 0: the warrior, the
// mage, the archer; the class masks of the items are 1 << class).
const std::map<int32_t, int32_t> kClassFigure = {{0, 1}, {1, 3}, {2, 2}};
// A skill effect of this kind strengthens the skill's blow, its first value the percent it adds to the attack.
constexpr int32_t kDamageEffect = 1;


// Numbers separated by the separator; pieces that are no number are skipped.
std::vector<int32_t> Numbers(const std::string& text, char separator)
{
    std::vector<int32_t> numbers;
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find(separator, start);
        std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        char* stop = nullptr;
        long value = std::strtol(piece.c_str(), &stop, 10);
        if (!piece.empty() && stop && *stop == '\0')
            numbers.push_back(static_cast<int32_t>(value));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return numbers;
}

} // namespace

bool BattleTables::Load(const std::string& folder, const GameTables& tables, std::string& error)
{
    TextTable copies, stages, content, sources, monsters, figures, skills, dungeons, privileges, privilegeRows;
    const std::pair<const char*, TextTable*> files[] = {
        {"table031", &copies},       {"battle_stage", &stages}, {"battle_stage_content", &content},
        {"item_source", &sources},   {"battle_monster", &monsters}, {"battle_player", &figures}, {"battle_skill", &skills},
        {"pve_dungeon", &dungeons},  {"table005", &privileges}, {"privilege", &privilegeRows}};
    for (const auto& file : files)
        if (!file.second->Load(folder + "/" + file.first + ".txt", error))
            return false;
    if (!dungeons.RequireColumns("pve_dungeon", {"level", "group", "firstValue", "secondValue"}, error) ||
        !privileges.RequireColumns("table005", {"column2", "column5", "column6", "column7"}, error) ||
        !privilegeRows.RequireColumns("privilege", {"stagePurchases"}, error))
        return false;
    if (!LoadCopies(copies, stages, content, sources, monsters, tables, error) || !LoadSkills(figures, skills, error))
        return false;
    for (int32_t id : dungeons.Ids())
    {
        DungeonRule rule;
        rule.id = id;
        rule.group = dungeons.Int(id, "group");
        rule.level = dungeons.Int(id, "level");
        rule.gold = std::atoll(dungeons.Text(id, "firstValue").c_str());
        rule.honour = std::atoll(dungeons.Text(id, "secondValue").c_str());
        // The stage row's scene data names the copy as "copy <id>".
        const std::string scene = stages.Text(id, "scenedata");
        if (scene.compare(0, 5, "copy ") == 0)
            rule.sceneCopy = std::atoi(scene.c_str() + 5);
        m_Dungeons[id] = rule;
    }
    // Each row is a privilege level (column 2) with its daily copy entries, sweeps and energy refills.
    for (int32_t id : privileges.Ids())
        m_Limits[privileges.Int(id, "column2")] =
            PrivilegeLimits{privileges.Int(id, "column6"), privileges.Int(id, "column7"), privileges.Int(id, "column5")};
    if (m_Limits.empty())
    {
        error = "the table table005 has no privilege level";
        return false;
    }
    // The privilege table's row n is level n - 1: the purchases of a stage's entries a day.
    for (auto& [level, limits] : m_Limits)
        if (privilegeRows.HasRow(level + 1))
            limits.stagePurchases = privilegeRows.Int(level + 1, "stagePurchases");
    return true;
}

bool BattleTables::LoadCopies(const TextTable& copies, const TextTable& stages, const TextTable& content,
                              const TextTable& sources, const TextTable& monsters, const GameTables& tables, std::string& error)
{
    if (!copies.RequireColumns("table031", {kChapterColumn, kSuccessorsColumn, kAfterColumn, "kind"}, error) ||
        !stages.RequireColumns("battle_stage", {"goodstotal", "dropchance", "levelfactor"}, error) ||
        !content.RequireColumns("battle_stage_content", {"stage", "kind", "contentid", "count"}, error) ||
        !sources.RequireColumns("item_source", {"stage"}, error) || !monsters.RequireColumns("battle_monster", {"life"}, error))
        return false;
    for (int32_t id : copies.Ids())
    {
        CopyRule rule;
        rule.id = id;
        rule.chapter = copies.Int(id, kChapterColumn);
        rule.kind = copies.Int(id, "kind");
        rule.level = copies.Int(id, "level");
        rule.energy = copies.Int(id, "energy", rule.energy);
        rule.after = copies.Int(id, kAfterColumn, -1);
        rule.successors = Numbers(copies.Text(id, kSuccessorsColumn), ',');
        rule.goodsTotal = stages.Int(id, "goodstotal");
        rule.dropChance = stages.Int(id, "dropchance");
        std::string factor = stages.Text(id, "levelfactor");
        rule.levelFactor = factor.empty() ? 1.0f : std::strtof(factor.c_str(), nullptr);
        rule.winCondition = stages.Int(id, "wincondition", rule.winCondition);
        m_Copies[id] = rule;
    }
    for (int32_t row : content.Ids())
    {
        auto copy = m_Copies.find(content.Int(row, "stage"));
        if (copy == m_Copies.end() || content.Int(row, "kind") != kMonsterContent)
            continue;
        int32_t monster = content.Int(row, "contentid");
        if (!monsters.HasRow(monster))
        {
            error = "the waves of copy " + std::to_string(copy->first) + " name the missing monster " + std::to_string(monster);
            return false;
        }
        copy->second.monsters[monster] += content.Int(row, "count");
        copy->second.monsterLife += int64_t(monsters.Int(monster, "life")) * content.Int(row, "count");
    }
    for (int32_t item : sources.Ids())
    {
        auto copy = m_Copies.find(sources.Int(item, "stage"));
        if (copy == m_Copies.end() || !tables.Item(item))
        {
            error = "the item source " + std::to_string(item) + " names no copy or no item";
            return false;
        }
        copy->second.drops.push_back(item);
    }
    return true;
}

bool BattleTables::LoadSkills(const TextTable& figures, const TextTable& skills, std::string& error)
{
    if (!figures.RequireColumns("battle_player", {"skillids"}, error) ||
        !skills.RequireColumns("battle_skill", {"cooldownms", "effect1kind", "effect1value1"}, error))
        return false;
    for (const auto& entry : kClassFigure)
    {
        std::vector<SkillRule>& list = m_ClassSkills[entry.first];
        for (int32_t skill : Numbers(figures.Text(entry.second, "skillids"), ';'))
        {
            if (!skills.HasRow(skill))
            {
                error = "the battle figure " + std::to_string(entry.second) + " names the missing skill " + std::to_string(skill);
                return false;
            }
            SkillRule rule;
            rule.id = skill;
            rule.percent = skills.Int(skill, "effect1kind") == kDamageEffect ? skills.Int(skill, "effect1value1") : 0;
            rule.cooldownMs = std::atoi(skills.Text(skill, "cooldownms").c_str());
            list.push_back(rule);
        }
    }
    return true;
}

const CopyRule* BattleTables::Copy(int32_t id) const
{
    return FindValue(m_Copies, id);
}

const std::vector<SkillRule>& BattleTables::ClassSkills(int32_t roleClass) const
{
    static const std::vector<SkillRule> none;
    auto found = m_ClassSkills.find(roleClass);
    return found == m_ClassSkills.end() ? none : found->second;
}

const DungeonRule* BattleTables::Dungeon(int32_t id) const
{
    return FindValue(m_Dungeons, id);
}

PrivilegeLimits BattleTables::Limits(int32_t privilege) const
{
    auto found = m_Limits.find(privilege);
    return found == m_Limits.end() ? m_Limits.begin()->second : found->second;
}

} // namespace gameserver
