#pragma once
// One client of the game server: its connection and who it is: the signed-in account, the server
// it chose, the role it plays, and where that role stands in the town.

#include <cstdint>
#include <map>
#include <string>

#include "Tools/GameServer/RateBucket.h"
#include "Tools/ServerKit/ServerConnection.h"

namespace gameserver
{

class Session : public serverkit::ServerConnection
{
public:
    using ServerConnection::ServerConnection;

    bool SignedIn() const { return accountId != 0; }
    bool Playing() const { return roleId != 0; }

    int64_t accountId = 0;
    // The form route's sign-ins on this connection: one waiting for its key derivation, the wrong
    // passwords and the accounts made so far.
    bool signingIn = false;
    int32_t wrongPasswords = 0;
    int32_t accountsMade = 0;
    int32_t server = 0;
    int64_t roleId = 0;
    std::string roleName;
    int32_t roleClass = 0;
    int32_t roleLevel = 0;
    int64_t enteredAt = 0;  // when the role entered the game or its online time was last counted
    int32_t scene = 0;  // the shared scene the role stands in; 0 for none
    float x = 0, y = 0, z = 0;
    int64_t battleId = 0;    // the open battle the role fights, 0 for none
    int32_t roomId = 0;      // the dungeon or team room the role is in, 0 for none
    bool unionDrawOpen = false;  // the role has the union draw panel open and hears its seats
    int64_t energyTold = -1;     // the energy the client was last told
    int64_t energyCheckAt = 0;   // when its refill is looked at again
    int32_t teamCard = 0;    // the team reward granted for the last won team battle, not shown yet
    int64_t timedTaskValueAt = 0;  // when the running timed task's value is told next
    bool timedTaskFinishTold = false;
    int64_t giftsDay = -1;   // the day of the friend gift marks the client holds, -1 before the first look
    int32_t warLand = 0;           // the land whose war field the role stands on, 0 for none
    int32_t closedDuel = 0;        // the role's last duel, closed by the server, and its winner
    int64_t closedDuelWinner = 0;
    // What the client may do how often: chat lines and walks, and refusals written to the log.
    RateBucket chatRate{2, 5};
    RateBucket walkRate{10, 20};
    RateBucket refusalLines{2, 10};
    // The achievement states the client was last told (reached, claimed, progress), by
    // achievement; told only once the entry's list went out.
    struct AchievementTold
    {
        bool reached = false, claimed = false;
        int32_t progress = 0;
        bool operator==(const AchievementTold& o) const { return reached == o.reached && claimed == o.claimed && progress == o.progress; }
    };
    bool achievementsListed = false;
    std::map<int32_t, AchievementTold> achievementsTold;
};

} // namespace gameserver
