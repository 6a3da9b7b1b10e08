/*
 * Gives objects that are already in the resource list further names, without drawing or writing
 * anything. Aliases builds pairs of a new name and an existing path from the three tables below
 * and a few fixed pairs; AddTableNames looks up each path and adds the new name with the same file
 * and id. The art must therefore be in the list before AddTableNames is called.
 */
#include "TableNames.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The battle models' names and the figures drawn for them.
const std::pair<const char*, const char*> kModels[] = {
    { "warrior", "warrior" },       { "archer", "archer" },         { "mage", "mage" },         { "slime", "monster 11" },
    { "goblin", "monster 12" },     { "wolf", "monster 13" },       { "boar", "monster 14" },   { "bat", "monster 15" },
    { "eel", "monster 16" },        { "spider", "monster 17" },     { "golem", "monster 18" },  { "skeleton", "monster 19" },
    { "minelord", "monster 20" },
};

// battle_model's animation columns: anim1 idle, anim2 walk, anim3 attack, anim6 hit, anim9 death.
const std::pair<const char*, const char*> kModelClips[] = {
    { "anim1", "idle" }, { "anim2", "walk" }, { "anim3", "attack" }, { "anim6", "hit" }, { "anim9", "death" } };

// The attack of a model with skills is its first skill's clip.
const std::pair<const char*, const char*> kSkillAttacks[] = { { "warrior", "cleave" }, { "archer", "volley" }, { "mage", "flare" }, { "minelord", "cleave" } };

std::vector<std::pair<std::string, std::string>> Aliases()
{
    std::vector<std::pair<std::string, std::string>> aliases;
    for (const auto& model : kModels)
    {
        const std::string figure = std::string("figure/") + model.second + "/";
        std::string attack = "attack";
        // A model without a row in kSkillAttacks keeps the clip "attack": figure/slime/anim3 leads
        // to figure/monster 11/attack, while figure/warrior/anim3 leads to figure/warrior/cleave.
        for (const auto& skillAttack : kSkillAttacks)
            if (std::string(skillAttack.first) == model.first)
                attack = skillAttack.second;
        for (const auto& clip : kModelClips)
            aliases.emplace_back(std::string("figure/") + model.first + "/" + clip.first,
                                 figure + (std::string(clip.second) == "attack" ? attack : clip.second));
        aliases.emplace_back(std::string(model.first) + "_a", figure + "set a");
        aliases.emplace_back(std::string(model.first) + "_b", figure + "set b");
    }
    // battle_pet_model's cat in its two looks and its dog.
    aliases.emplace_back("pets/cat_a", "figure/pet/set a");
    aliases.emplace_back("pets/cat_b", "figure/pet/set b");
    aliases.emplace_back("pets/dog", "figure/pet 2/set a");
    // These two are the same objects as figure/warrior/anim3 and figure/archer/anim3, under one
    // more name.
    aliases.emplace_back("figure/warrior_cleave", "figure/warrior/cleave");
    aliases.emplace_back("figure/archer_volley", "figure/archer/volley");
    for (const char* effect : { "hit_spark", "arrow_fly", "blast_ring", "poison_cloud", "stun_stars", "slash_fly", "whirl", "frost_nova", "flare" })
        aliases.emplace_back(effect, std::string("effects/") + effect);
    return aliases;
}
}

bool AddTableNames(ResourceList& resources)
{
    for (const auto& alias : Aliases())
    {
        const ResourceEntry* target = nullptr;
        // The scan runs to the end of the list, so of several entries with the same path the last
        // one counts.
        for (const ResourceEntry& entry : resources.Entries())
            if (entry.path == alias.second)
                target = &entry;
        if (target == nullptr)
        {
            std::fprintf(stderr, "the table name %s points at %s, which is not drawn\n", alias.first.c_str(), alias.second.c_str());
            // Names added before this one stay in the list.
            return false;
        }
        // Copied first because target points into the list that Add is about to extend.
        const ResourceEntry copy = *target;
        resources.Add(alias.first, copy.file, copy.id);
    }
    return true;
}
