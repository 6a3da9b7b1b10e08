#pragma once
// What the game server is started with: its address, the clocks of its rules, the draws' seed, the
// start of a new role and the sign-in's keys and limits.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Tools/GameServer/ChannelProof.h"
#include "Tools/GameServer/Credentials.h"
#include "Tools/GameServer/SignInLimits.h"

namespace gameserver
{

struct WorldSettings
{
    uint16_t port = 0;             // the address the gateway hands out
    int64_t tokenSeconds = 3600;   // how long a sign-in token stays valid
    int32_t clockSlackSeconds = 2; // how far a client's battle clock may run ahead of the server's
    int32_t teamMinSeconds = 20;   // the least a room's or a challenge's battle takes
    int32_t energySeconds = 360;   // the time one point of energy takes to refill
    int32_t timedTaskSeconds = 600; // the time a timed task runs; 0: no timed tasks
    // The union wars' preparation and fight seconds for every land; -1: each land's own.
    int32_t warPreparationSeconds = -1;
    int32_t warFightSeconds = -1;
    uint32_t drawSeed = 0;         // the seed of the reward draws; 0 seeds from the system's random source
    int64_t startDiamonds = 0;     // the diamonds a new role starts with
    std::string channelKey;        // the key of the channel login's proofs; empty: channel sign-ins are refused
    int64_t channelProofSeconds = kChannelProofSeconds;  // the farthest ahead a proof may expire
    std::string accountTokenKey;   // the account service's token key; empty: its sign-ins are refused
    int32_t startLevel = 2;        // the level and gold a new role starts with
    int64_t startGold = 1000;
    bool firstQuestsDone = false;  // new roles start with their first quests handed in, unrewarded
    uint32_t passwordIterations = kPasswordIterations;  // the cost of a new password hash
    SignInLimitSettings signInLimits;
    int32_t connectionsPerAccount = 3;  // live connections of one account
    size_t signedInConnections = 0;     // signed-in connections together; 0: no limit
};

} // namespace gameserver
