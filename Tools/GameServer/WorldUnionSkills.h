#pragma once
// Union skills: every union has the skills of the union skill table, and each member raises its own
// level of them with contribution, one level at a time up to the table's highest level. A skill's
// level is the count of its upgrades. The levels travel as the slot table's entries (10203 those
// learned, 10204 one upgraded), the union's skill ids as 10427. Asked for the learned skills, the
// server also tells each as one of the role's levelled entries (10226), which the client keeps in
// its entry list.

#include "Tools/GameServer/UnionSkills.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldUnionSkills : public WorldFamily, public UnionSkills
{
public:
    explicit WorldUnionSkills(WorldContext& context);

    void SendUnionSkills(Session& to) override;

private:
    // The slot entries the client asks for after entering: the role's union skill levels
    //.
    void OnRosterSlots(Request& r);
    int32_t UnionSkillLevel(int64_t roleId, int32_t skill);
    void OnUnionSkillUpgrade(Request& r);
};

} // namespace gameserver
