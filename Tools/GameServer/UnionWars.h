#pragma once
// The union war fields as the other families reach them: a land's field with a union on one side,
// its players filled and told, and the wars' phases advanced.

#include <cstdint>
#include <vector>

#include <google/protobuf/message.h>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/UnionWarFields.h"

namespace socket_struct
{
class StructNewLand;
class StructUnionWarPlayer;
}

namespace gameserver
{

struct Request;
class Session;

class UnionWars
{
public:
    // The land's field (a new one when its last war ended and its field emptied) with the union on one
    // of its sides, not yet stored; false (refused) when the war is over or two other unions fight it.
    virtual bool FieldWithSide(Request& r, int32_t land, int64_t unionId, WarField& field) = 0;
    // The role leaves the field it stands on (a duel it fights is forfeited); the others hear it.
    virtual void LeaveWarField(Session& session) = 0;
    // The war fields' phases at the time now: preparation to fight (20104), fight to the end (20107).
    virtual void AdvanceWars(int64_t now) = 0;
    virtual int32_t FightSeconds(const UnionWarLand& land) const = 0;
    virtual void FillLand(const UnionWarLand& land, const WarField* field, int64_t now, socket_struct::StructNewLand& out) = 0;
    virtual void FillWarPlayer(const WarField& field, const WarFieldPlayer& player, socket_struct::StructUnionWarPlayer& out) = 0;
    virtual void SendToField(const WarField& field, int32_t id, const google::protobuf::Message& body, int64_t except = 0) = 0;
    // The roles go from the field: its players hear them out (20109 with state 5).
    virtual void TakeFromField(WarField& field, const std::vector<int64_t>& roles) = 0;

protected:
    ~UnionWars() = default;
};

} // namespace gameserver
