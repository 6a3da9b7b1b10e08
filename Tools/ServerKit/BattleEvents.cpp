/*
 * Decodes the head of a relayed battle event. ReadBattleEvent takes the kind from the first four
 * bytes, looks up the structure's size by it, and reads ids only once the body is known to hold
 * that many bytes.
 */
#include "Tools/ServerKit/BattleEvents.h"

#include <cstring>

namespace serverkit
{

int BattleEventWireSize(int32_t kind)
{
    switch (kind)
    {
#include "BattleEventSizes.inc"
    default: return 0;
    }
}

bool BattleEventNamesActor(int32_t kind)
{
    // 1015 starts with the effect kind, not an id; 1010 names a bullet, an object like any monster's.
    return kind >= 1000 && kind <= 1016 && kind != 1015;
}

// The bytes pass through unsigned char so that one of 0x80 or more is not sign-extended over the
// higher ones. The caller checks the range first.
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
    // Only a shortfall is refused; bytes beyond the structure are ignored.
    if (body.size() < 4 + static_cast<size_t>(size))
    {
        reason = "event " + std::to_string(event.kind) + " needs " + std::to_string(size) + " bytes, got " +
                 std::to_string(body.size() - 4);
        return false;
    }
    // Body offsets 4 and 12 are structure offsets 0 and 8, after the kind word.
    event.actorId = BattleEventNamesActor(event.kind) ? static_cast<int64_t>(ReadLittleEndian(body, 4, 8)) : 0;
    event.attackerId = event.kind == kBattleEventHit ? static_cast<int64_t>(ReadLittleEndian(body, 12, 8)) : 0;
    return true;
}

} // namespace serverkit
