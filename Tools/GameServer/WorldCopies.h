#pragma once
// Copies: the chapter map's state in the enter-game snapshot, entering a copy's battle (its level,
// the copy opened by the ones passed, the day's entries, told as the stage's record), and the
// result the client reports, checked before anything is rewarded.

#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldCopies : public WorldFamily
{
public:
    WorldCopies(WorldContext& context, World& world, BattleStore& battles);

private:
    void OnEnterStage(Request& r);
    void OnStageResult(Request& r);

    // A rewarded copy counts for the role's quests (the stage cleared, the monsters defeated) and
    // its activity tasks; after the reward's own transaction.
    void CountClearedStage(int64_t roleId, int32_t stage, const std::map<int32_t, int32_t>& kills);
    void OnRevive(Request& r);

    // Whether the role may enter the copy now; refuses (and false) when not.
    bool MayEnterCopy(Session& session, const RoleRecord& role, const CopyRule& copy);

    BattleStore& m_Battles;
};

} // namespace gameserver
