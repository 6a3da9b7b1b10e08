#pragma once
// The copies' stage entries of the day as the other families reach them: the entries left and
// bought, and the stage records the copy screens keep.

#include <cstdint>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct255;
}

namespace gameserver
{

// A stage's entries of the day (a copy is entered as its stage): the privilege's entries, and as
// many again for each purchase, less those used.
struct StageEntries
{
    int64_t left = 0;
    int64_t bought = 0;
};

class CopyStageEntries
{
public:
    virtual StageEntries StageEntriesOf(int64_t roleId, const CopyRule& copy) = 0;
    // The stage records the copy screens keep among the keyed counters: (stage, entries left,
    // entries bought), of every stage or of one.
    virtual void FillStageRecords(int64_t roleId, socket_struct::SocketStruct255& out) = 0;
    virtual void AddStageRecord(int64_t roleId, const CopyRule& copy, socket_struct::SocketStruct255& out) = 0;

protected:
    ~CopyStageEntries() = default;
};

} // namespace gameserver
