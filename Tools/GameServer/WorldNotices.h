#pragma once
// The pending notices: a notice for a role reaches its client at once when it plays (11209), and
// otherwise waits in the world file until the role next enters the game.

#include "Tools/GameServer/RoleNotices.h"
#include "Tools/GameServer/WorldFamily.h"

namespace gameserver
{

class WorldNotices : public WorldFamily, public RoleNotices
{
public:
    explicit WorldNotices(WorldContext& context);

    bool PostNotice(int64_t roleId, const NoticeRecord& notice) override;
    void DeliverNotices(Session& to) override;

private:
    void SendNotice(Session& to, const NoticeRecord& notice);
};

} // namespace gameserver
