#pragma once
// The copies and their battles as the other families reach them: which copies are open, the
// rewards of a win granted and told, and a role's open battle settled or left.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Tools/GameServer/BattleStore.h"
#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/Reward.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/WorldStore.h"

namespace socket_struct
{
class SocketStruct204;
class SocketStruct293;
}

namespace gameserver
{

struct Request;
class Session;

class CopyBattles
{
public:
    virtual void FillCopyProgress(const RoleRecord& role, socket_struct::SocketStruct204& out) = 0;
    virtual bool CopyOpen(const std::map<int32_t, int32_t>& passed, const CopyRule& copy) const = 0;
    // The copy's win rewards with a server-side drop draw.
    virtual std::vector<Reward> CopyRewards(const CopyRule& copy) = 0;
    // Applies and stores the rewards (in the caller's transaction); the reply lists them (10602).
    virtual bool GrantRewards(RoleRecord& role, const std::vector<Reward>& rewards, socket_struct::SocketStruct293& reply,
                              std::vector<ItemChange>& changes) = 0;
    // After the commit: the role's changed values and items.
    virtual void SendRewarded(Session& to, const RoleRecord& before, const RoleRecord& after, const std::vector<ItemChange>& changes) = 0;
    // The battle the session fights, settled with the outcome; false when none is open.
    virtual bool SettleOpenBattle(Session& session, BattleKind kind, BattleOutcome outcome, BattleRecord& battle) = 0;
    // The playing role and its open battle of the kind that it reports; false (refused) without them.
    virtual bool LoadReportingRole(Request& r, BattleKind kind, const std::string& battleName, RoleRecord& role, BattleRecord& battle) = 0;
    // The role's open battle is lost and its room left (it leaves the game or the connection).
    virtual void LeaveBattles(Session& session) = 0;

protected:
    ~CopyBattles() = default;
};

} // namespace gameserver
