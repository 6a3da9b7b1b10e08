/*
 * Turns a folder of text tables into in-memory rules for copies, monsters, dungeons, class blow
 * rates and privilege limits, which the const lookups then serve by id. Load reads the files into
 * local tables, lets LoadCopies and LoadBlows fill their maps, then fills the dungeons and limits
 * itself. The first fault ends the load with false and a text in error, and whatever the maps got
 * before it stays there. The lookups are therefore meant for an object whose Load returned true;
 * Limits in particular counts on a map with at least one entry.
 */
#include "Tools/GameServer/BattleTables.h"

#include <algorithm>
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
// The shortest an attack step takes: the figures' attack clip, three poses of three frames at
// twenty frames a second; the next step of the chain starts only as it ends.
constexpr int64_t kShortestStepMs = 450;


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
        // strtol stops at the first character it can't use, so only a piece read to its end
        // counts: "12,,3x,7" split at ',' gives 12 and 7. The empty check is needed because an
        // empty piece also stops at '\0' and would add a 0.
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
    if (!LoadCopies(copies, stages, content, sources, monsters, tables, error) || !LoadBlows(folder, figures, skills, error))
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
        // "copy 12" gives sceneCopy 12. Any other text, even one shorter than the five characters,
        // compares unequal and leaves sceneCopy at 0.
        if (scene.compare(0, 5, "copy ") == 0)
            rule.sceneCopy = std::atoi(scene.c_str() + 5);
        m_Dungeons[id] = rule;
    }
    // Each row is a privilege level (column 2) with its daily copy entries, sweeps and energy refills.
    for (int32_t id : privileges.Ids())
        m_Limits[privileges.Int(id, "column2")] =
            PrivilegeLimits{privileges.Int(id, "column6"), privileges.Int(id, "column7"), privileges.Int(id, "column5")};
    // Limits answers an unknown level with the first entry of this map, so an empty map has to
    // fail the load here.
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
        !sources.RequireColumns("item_source", {"stage"}, error) ||
        !monsters.RequireColumns("battle_monster", {"life", "level", "defence"}, error))
        return false;
    // This has to run before the waves are read: WaveOf copies an entry of m_Monsters and replaces
    // its count of 1 with the row's count.
    for (int32_t id : monsters.Ids())
        m_Monsters[id] = MonsterWave{id, 1, monsters.Int(id, "level"), monsters.Int(id, "life"), monsters.Int(id, "defence")};
    for (int32_t id : copies.Ids())
    {
        // A copy and its battle stage share one id, so the same key reads both tables.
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
        // strtof would turn an empty cell into 0 and so wipe out the stage's experience; an empty
        // cell means a factor of 1 instead.
        rule.levelFactor = factor.empty() ? 1.0f : std::strtof(factor.c_str(), nullptr);
        rule.winCondition = stages.Int(id, "wincondition", rule.winCondition);
        m_Copies[id] = rule;
    }
    for (int32_t row : content.Ids())
    {
        // Rows for a stage that is no copy, or of another content kind, are passed over. A monster
        // row of a known copy is held to more: an unknown monster fails the whole load.
        auto copy = m_Copies.find(content.Int(row, "stage"));
        if (copy == m_Copies.end() || content.Int(row, "kind") != kMonsterContent)
            continue;
        int32_t monster = content.Int(row, "contentid");
        MonsterWave wave;
        if (!WaveOf(monster, content.Int(row, "count"), wave))
        {
            error = "the waves of copy " + std::to_string(copy->first) + " name the missing monster " + std::to_string(monster);
            return false;
        }
        // The map merges the rows of one monster kind while the waves keep them apart. Rows of 2
        // and 3 of a monster with 200 life give a map count of 5, a monsterLife of 1000 and two
        // waves. The 64-bit life makes the product 64-bit too.
        copy->second.monsters[monster] += wave.count;
        copy->second.monsterLife += wave.life * wave.count;
        copy->second.waves.push_back(wave);
    }
    for (int32_t item : sources.Ids())
    {
        // The row id is the item itself, so an item is listed under one copy at most. Unlike a
        // wave row, a source row whose stage is no copy is an error.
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

bool BattleTables::LoadBlows(const std::string& folder, const TextTable& figures, const TextTable& skills, std::string& error)
{
    TextTable attacks, emitters, bullets;
    if (!attacks.Load(folder + "/battle_attack.txt", error) || !emitters.Load(folder + "/battle_emitter.txt", error) ||
        !bullets.Load(folder + "/battle_bullet.txt", error) ||
        !figures.RequireColumns("battle_player", {"skillids", "actionstepids"}, error) ||
        !skills.RequireColumns("battle_skill", {"cooldownms", "emitterid"}, error) ||
        !attacks.RequireColumns("battle_attack", {"skillid"}, error) ||
        !emitters.RequireColumns("battle_emitter", {"count1", "bulletid1", "count2", "bulletid2"}, error) ||
        !bullets.RequireColumns("battle_bullet", {"hitpasses"}, error))
        return false;
    // The blows an emitter lands on one target: each bullet of its two bursts, once a hit pass.
    auto emitterBlows = [&](int32_t emitter) -> int64_t {
        if (!emitters.HasRow(emitter))
            return 0;
        // Bursts of 3 bullets with 2 hit passes and 1 bullet with 1 hit pass give 3 * 2 + 1 * 1 =
        // 7 blows. A burst whose bullet has no row adds nothing, and negative cells count as 0 so
        // that they can't lower the sum.
        int64_t blows = 0;
        for (const char* burst : {"1", "2"})
        {
            int32_t bullet = emitters.Int(emitter, std::string("bulletid") + burst);
            if (bullets.HasRow(bullet))
                blows += int64_t(std::max(0, emitters.Int(emitter, std::string("count") + burst))) *
                         std::max(0, bullets.Int(bullet, "hitpasses"));
        }
        return blows;
    };
    for (const auto& entry : kClassFigure)
    {
        // The chain's rate and every skill's rate are added onto this entry, which starts at zero
        // only when the tables object was not loaded before.
        ClassBlows& blows = m_ClassBlows[entry.first];
        std::vector<int32_t> steps = Numbers(figures.Text(entry.second, "actionstepids"), ';');
        int64_t chainBlows = 0;
        // A step without an attack row lands no blows but still counts in steps.size(), so it
        // takes its share of the chain's time.
        for (int32_t step : steps)
            chainBlows += attacks.HasRow(step) ? emitterBlows(attacks.Int(step, "skillid")) : 0;
        // One factor of 1000 turns milliseconds into seconds, the other seconds into kiloseconds.
        // Four steps with 6 blows in all take 1800 ms, so 6 * 1000 * 1000 / 1800 gives 3333, the
        // fraction dropped. Without steps the divisor would be 0.
        if (!steps.empty())
            blows.blowsPerKilosecond += chainBlows * 1000 * 1000 / (kShortestStepMs * int64_t(steps.size()));
        for (int32_t skill : Numbers(figures.Text(entry.second, "skillids"), ';'))
        {
            if (!skills.HasRow(skill))
            {
                error = "the battle figure " + std::to_string(entry.second) + " names the missing skill " + std::to_string(skill);
                return false;
            }
            blows.skillIds.push_back(skill);
            // A cool-down under the step's pace still waits for its clip.
            int64_t cooldownMs = std::max<int64_t>(kShortestStepMs, std::atoi(skills.Text(skill, "cooldownms").c_str()));
            // With 5 blows and a cool-down of 2000 ms this adds 2500. An empty or zero cool-down
            // has become 450 above, so the divisor is never 0.
            blows.blowsPerKilosecond += emitterBlows(skills.Int(skill, "emitterid")) * 1000 * 1000 / cooldownMs;
        }
    }
    return true;
}

const CopyRule* BattleTables::Copy(int32_t id) const
{
    return FindValue(m_Copies, id);
}

// On an unknown monster the caller's wave is left as it was. The count is taken as given, without
// a range check.
bool BattleTables::WaveOf(int32_t monster, int32_t count, MonsterWave& wave) const
{
    const MonsterWave* kind = FindValue(m_Monsters, monster);
    if (!kind)
        return false;
    wave = *kind;
    wave.count = count;
    return true;
}

const ClassBlows& BattleTables::Blows(int32_t roleClass) const
{
    // The result is a reference, so an unknown class needs an object that outlives the call; this
    // shared one has no skills and a rate of 0. A known class gets a reference into the map, valid
    // only while the tables object lives.
    static const ClassBlows none;
    auto found = m_ClassBlows.find(roleClass);
    return found == m_ClassBlows.end() ? none : found->second;
}

const DungeonRule* BattleTables::Dungeon(int32_t id) const
{
    return FindValue(m_Dungeons, id);
}

PrivilegeLimits BattleTables::Limits(int32_t privilege) const
{
    auto found = m_Limits.find(privilege);
    // The map is ordered by level, so begin() is the lowest one. It exists only after a successful
    // Load, which refuses an empty map.
    return found == m_Limits.end() ? m_Limits.begin()->second : found->second;
}

} // namespace gameserver
