#pragma once
// A mixed load on a running game server from many loopback clients, in pairs that share a started
// dungeon room: each client keeps asking the town's clock, sends its partner battle events through
// the room's relay and whispers to it; every relayed event and whisper must reach the partner, in
// order, from the partner. Used by the load test (briefly) and the benchmark (a minute).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Tools/GameServer/GameServer.h"

struct MixedLoadReport
{
    int64_t requests = 0;   // town requests answered
    int64_t relayed = 0;    // battle events sent through the relay
    int64_t whispers = 0;
    int64_t lost = 0;       // events or whispers that never arrived
    int64_t misrouted = 0;  // from another than the partner, or out of order
    int64_t errors = 0;     // refusals, closed connections, answers that never came
    std::string firstError;
    double p50Ms = 0, p99Ms = 0;  // the town requests' round trips in this run
    // This process's memory before and after the run: its resident size, or under the address
    // sanitizer its allocator's live bytes.
    long memoryBeforeKib = 0, memoryAfterKib = 0;
};

// The world file holds the load's roles afterwards; the server is started, stopped and restarted
// by the run (the roles are raised to the room's level between), then left running.
class MixedLoad
{
public:
    MixedLoad(std::string databasePath, std::string tablesFolder, int clients);

    // Signs the clients in, makes their roles and pairs them in started rooms.
    bool Prepare(std::string& error);
    // Another run carries on where the last one ended; the counts are those of every run so far.
    // Without battles the clients only ask the town's clock.
    MixedLoadReport Run(std::chrono::milliseconds duration, bool withBattles = true);
    gameserver::GameServer& Server();

private:
    struct Impl;
    std::shared_ptr<Impl> m_Impl;
};
