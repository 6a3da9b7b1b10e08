#pragma once
// The dungeon rooms of the lobby, kept while the server runs: each room's dungeon, its places (a
// member with its ready state, an open place or a locked one) and its leader; a started room's
// members fight one battle. The team hall's rooms are kept beside them: a name, a team stage and a
// mode instead of a dungeon, the same places and battle; and the duels of the union war field, a room
// of two that is fighting from its start.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Tools/GameServer/BattleTables.h"

namespace gameserver
{

// The place states as the room screens name them.
enum PlaceState : int32_t
{
    kPlaceNotReady = 0,
    kPlaceReady = 1,
    kPlaceOpen = 4,
    kPlaceLocked = 5
};

constexpr int kRoomPlaces = 4;

struct RoomPlace
{
    int64_t role = 0;  // 0 for an open or locked place
    int32_t state = kPlaceOpen;
    bool loaded = false;  // the member's battle scene is loaded
    int32_t areaReached = 0;  // the last area whose end the member's actor reached
};

struct DungeonRoom
{
    int32_t id = 0;
    int32_t dungeon = 0;
    int64_t leader = 0;
    bool started = false;
    std::array<RoomPlace, kRoomPlaces> places;
    // A team hall room: its name, its team stage (the dungeon field stays 0) and mode.
    bool team = false;
    std::string name;
    int32_t teamStage = 0;
    int32_t mode = 0;
    std::vector<int64_t> teamFighters;  // the members who began the battle
    // The players whose fall the relayed events told (a revival takes it back).
    std::set<int64_t> fallen;
    // The room battle's end as its host reported it (won, then stars, seconds and kills), held
    // until the server has judged the host's result; then whether it was judged a victory.
    std::string hostEnd;
    bool endJudged = false;
    bool endWon = false;
    std::vector<Fighter> teamStrengths;  // the levels and blows of those who began it
    // A duel of the union war field (the land in the dungeon field, the challenger leading and
    // hosting): the duellists' battles and when it began (both scenes loaded).
    bool duel = false;
    std::array<int64_t, 2> duelBattles{};
    int64_t duelGoMs = 0;

    int Members() const;
    int Capacity() const;  // the places not locked
    int PlaceOf(int64_t role) const;  // -1 when not in the room
    int FirstOpenPlace() const;       // -1 when full
    std::vector<int64_t> MemberRoles() const;
    bool AllReady() const;  // every member but the leader
};

class DungeonRooms
{
public:
    DungeonRoom& Create(int32_t dungeon, int64_t leader);
    DungeonRoom* Find(int32_t id);
    void Remove(int32_t id);
    const std::map<int32_t, DungeonRoom>& All() const { return m_Rooms; }

private:
    std::map<int32_t, DungeonRoom> m_Rooms;
    int32_t m_NextId = 1;
};

} // namespace gameserver
