#include "Tools/ServerKit/BattleEvents.h"

#include <cstring>

namespace serverkit
{

int BattleEventWireSize(int32_t kind)
{
    switch (kind)
    {
    case 1000: return 48;  // move
    case 1001: return 32;  // move stop
    case 1002: return 32;  // start attack
    case 1003: return 48;  // be attacked
    case 1004: return 8;   // hit colour
    case 1005: return 36;  // pushed back
    case 1006: return 40;  // knocked up
    case 1007: return 32;  // start skill
    case 1008: return 112; // stop attack
    case 1009: return 36;  // dead
    case 1010: return 8;   // clear bullet
    case 1011: return 36;  // skill move
    case 1012: return 32;  // skill stop move
    case 1013: return 28;  // change to wait
    case 1014: return 24;  // relive
    case 1015: return 16;  // scene effect
    case 1016: return 32;  // knocked-up move
    case 1017: return 120; // load scene
    case 1018: return 44;  // add monster
    case 1019: return 48;  // init scene
    case 1020: return 4;   // go
    case 1021: return 44;  // add cross
    case 1023: return 4;   // init game
    case 1024: return 20;  // cross clear
    case 1026: return 12;  // set area
    case 1027: return 24;  // player position
    case 1028: return 80;  // status effects
    case 11311: return 16; // multi-player battle end
    default: return 0;
    }
}

bool BattleEventNamesActor(int32_t kind)
{
    // 1015 starts with the effect kind, not an id; 1010 names a bullet, an object like any monster's.
    return kind >= 1000 && kind <= 1016 && kind != 1015;
}

static uint64_t ReadLittleEndian(const std::string& bytes, size_t at, size_t size)
{
    uint64_t v = 0;
    for (size_t i = 0; i < size; ++i)
        v |= uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

bool ReadBattleEvent(const std::string& body, BattleEvent& event, std::string& reason)
{
    if (body.size() < 4)
    {
        reason = "event body of " + std::to_string(body.size()) + " bytes has no kind";
        return false;
    }
    event.kind = static_cast<int32_t>(ReadLittleEndian(body, 0, 4));
    int size = BattleEventWireSize(event.kind);
    if (size == 0)
    {
        reason = "unknown event kind " + std::to_string(event.kind);
        return false;
    }
    if (body.size() < 4 + static_cast<size_t>(size))
    {
        reason = "event " + std::to_string(event.kind) + " needs " + std::to_string(size) + " bytes, got " +
                 std::to_string(body.size() - 4);
        return false;
    }
    event.actorId = BattleEventNamesActor(event.kind) ? static_cast<int64_t>(ReadLittleEndian(body, 4, 8)) : 0;
    event.attackerId = event.kind == kBattleEventHit ? static_cast<int64_t>(ReadLittleEndian(body, 12, 8)) : 0;
    return true;
}

} // namespace serverkit
