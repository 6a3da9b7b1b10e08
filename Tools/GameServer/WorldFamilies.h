#pragma once
// Every family of the world's requests, each registering its routes as it is made.

#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace serverkit
{
class Transcript;
}

namespace gameserver
{

class BattleStore;
class DungeonRooms;
class WorldFamily;
struct WarField;
struct WorldContext;

// The world's state that only some families hold: each family is given what it uses.
struct WorldFamilyState
{
    BattleStore& battles;
    DungeonRooms& rooms;
    std::map<int32_t, WarField>& warFields;  // land -> its field
    std::mt19937& draws;                     // the reward draws
    serverkit::Transcript* const& transcript;  // the world's, as it is set now
};

std::vector<std::unique_ptr<WorldFamily>> MakeWorldFamilies(WorldContext& context, const WorldFamilyState& state);

} // namespace gameserver
