#pragma once
// The union war fields: the lands and their wars (20000, 20107), entering a land's field (20100)
// for a role of one of the two unions that took its sides, the field's players and their states
// (20101, 20102, 20109, 20103), the challenge that begins a duel (20103, 20105), and the war's
// phases kept by the server's clock: preparation, fight (20104) and the end with its winner (20107),
// who then holds the land; a land held and at peace shows the end phase with its holder.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/DungeonRooms.h"
#include "Tools/GameServer/UnionWarFields.h"
#include "Tools/GameServer/UnionWars.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldUnionWar : public WorldFamily, public UnionWars
{
public:
    WorldUnionWar(WorldContext& context, BattleStore& battles, DungeonRooms& rooms, std::map<int32_t, WarField>& warFields);

    bool FieldWithSide(Request& r, int32_t land, int64_t unionId, WarField& field) override;
    void LeaveWarField(Session& session) override;
    void AdvanceWars(int64_t now) override;
    int32_t FightSeconds(const UnionWarLand& land) const override;
    void FillLand(const UnionWarLand& land, const WarField* field, int64_t now, socket_struct::StructNewLand& out) override;
    void FillWarPlayer(const WarField& field, const WarFieldPlayer& player, socket_struct::StructUnionWarPlayer& out) override;
    void SendToField(const WarField& field, int32_t id, const google::protobuf::Message& body, int64_t except = 0) override;
    void TakeFromField(WarField& field, const std::vector<int64_t>& roles) override;

private:
    // The union war fields: the lands, entering and leaving a field, its players, the war's phases.
    void OnWarLandList(Request& r);
    void OnWarFieldEnter(Request& r);
    void OnWarFieldShown(Request& r);
    void OnWarFieldLeave(Request& r);
    void OnWarChallenge(Request& r);
    void OnWarResult(Request& r);

    // The field the request's first field names, with the role on it; nullptr (refused) if not.
    WarField* RequestedField(Request& r, int32_t land);
    int32_t PreparationSeconds(const UnionWarLand& land) const;

    BattleStore& m_Battles;
    DungeonRooms& m_Rooms;
    std::map<int32_t, WarField>& m_WarFields;  // land -> its field

    void EndWar(WarField& field);
};

} // namespace gameserver
