#pragma once
// Copies: the chapter map's state in the enter-game snapshot, entering a copy's battle (its level,
// the copy opened by the ones passed, the day's entries, told as the stage's record), and the
// result the client reports, checked before anything is rewarded.

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldCopies : public WorldFamily, public CopyBattles
{
public:
    WorldCopies(WorldContext& context, BattleStore& battles, std::mt19937& draws);

    void FillCopyProgress(const RoleRecord& role, socket_struct::SocketStruct204& out) override;
    bool CopyOpen(const std::map<int32_t, int32_t>& passed, const CopyRule& copy) const override;
    std::vector<Reward> CopyRewards(const CopyRule& copy) override;
    bool GrantRewards(RoleRecord& role, const std::vector<Reward>& rewards, socket_struct::SocketStruct293& reply,
                      std::vector<ItemChange>& changes) override;
    void SendRewarded(Session& to, const RoleRecord& before, const RoleRecord& after, const std::vector<ItemChange>& changes) override;
    bool SettleOpenBattle(Session& session, BattleKind kind, BattleOutcome outcome, BattleRecord& battle) override;
    bool LoadReportingRole(Request& r, BattleKind kind, const std::string& battleName, RoleRecord& role, BattleRecord& battle) override;
    void LeaveBattles(Session& session) override;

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
    std::mt19937& m_Draws;  // the reward draws
};

} // namespace gameserver
