#pragma once
// Battle events as the relay request 11101 carries them: a little-endian int32 event kind, then the
// event's fixed-layout structure. The server checks who may send each event before relaying it.

#include <cstdint>
#include <string>

namespace serverkit
{

constexpr int32_t kBattleRelayId = 11101;
// The event that tells an actor's fall.
constexpr int32_t kBattleEventDead = 1009;
// The event that tells a hit, the attacker's id after the struck actor's.
constexpr int32_t kBattleEventHit = 1003;
// The event that tells a fallen actor's revival.
constexpr int32_t kBattleEventRelive = 1014;
// The end of a room battle, as its host tells it.
constexpr int32_t kBattleEventRoomEnd = 11311;

// The structure's size on the wire; 0 for a kind that is no battle event.
int BattleEventWireSize(int32_t kind);
// Whether bytes 0-7 of the structure name the actor the event is about (the actor events).
bool BattleEventNamesActor(int32_t kind);

struct BattleEvent
{
    int32_t kind = 0;
    int64_t actorId = 0;     // when the kind names an actor
    int64_t attackerId = 0;  // of a hit
};

// Reads kind, actor id and a hit's attacker; false (with the reason) for a body too short for its kind or an unknown kind.
bool ReadBattleEvent(const std::string& body, BattleEvent& event, std::string& reason);

} // namespace serverkit
